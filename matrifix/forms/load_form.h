#pragma once
// The load form of matrifix: distance metric, demand file, extra candidate sites, computed or
// read distances. Every step is a call of the shared load steps (common/load_steps.h) with
// the 700-node limit; the form only enables and shows.
#include <QWidget>
#include "ui/step_form.h"

#include "matrifix/matrix_loading.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace matrifix {

struct FormContext;

class TLoadDataForm : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TLoadDataForm(FormContext& context);

  QGroupBox* DistanceMetric;
  QButtonGroup* MetricButtons;  // ids are indexes into suite::File_Kinds()
  QPushButton* SpecifyDemand;
  QScrollBar* PercentDem1;
  QLabel* WeightLabel;
  QPushButton* ExtraSites;
  QGroupBox* DistFileCreation;
  QButtonGroup* DistFileButtons;  // 0 compute, 1 read
  QRadioButton* ComputeDistances;
  QRadioButton* ReadDistanceFile;
  QPushButton* SpecifyDistanceFile;
  QPushButton* ExitAndLoadData;
  QPushButton* CancelButton;
  QLabel* DemandFileLabel;
  QLabel* DemandCountLabel;
  QLabel* ExtraFileLabel;
  QLabel* ExtraCountLabel;
  QLabel* DistFileLabel;
  QPlainTextEdit* SampleDemandData;

  const LoadChoices& Choices() const { return choices_; }

  void FormShow();
  void DistanceMetricClick(int index);
  void SpecifyDemandClick();
  void PercentDem1Change(int position);
  void ExtraSitesClick();
  void DistFileCreationClick(int index);
  void SpecifyDistanceFileClick();
  void ExitAndLoadDataClick();
  void CancelButtonClick();

 protected:
  void On_Show() override;
  bool On_Close_Box() override;

 private:
  void ClearDistanceSource();
  // The first lines of the node files in the memo: the demand file's, and the extra file's.
  void ShowFirstLines();
  // Network data read their distances: the source is fixed to "&Read Distance File".
  void EnableDistanceSource();

  FormContext& context_;
  LoadChoices choices_;
};

}  // namespace matrifix
