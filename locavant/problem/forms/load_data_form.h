#pragma once
// The load form: distance metric, demand file, extra candidate sites or circle points, and
// computed or read distances; "E&xit and Load Data" builds the problem. Every step is an
// engine call of locavant/problem/loading.h; the form only enables and shows.
#include <QWidget>
#include "ui/step_form.h"

#include "locavant/problem/loading.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace locavant {

struct FormContext;

class TLoadDataForm : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TLoadDataForm(FormContext& forms);

  QGroupBox* DistanceMetric;
  QButtonGroup* MetricButtons;  // ids are indexes into File_Kinds()
  QPushButton* SpecifyDemand;
  QScrollBar* PercentDem1;
  QLabel* WeightLabel;
  QPushButton* ExtraSites;
  QCheckBox* CycloneButton;
  QGroupBox* DistFileCreation;
  QButtonGroup* DistFileButtons;  // 0 compute, 1 read
  QRadioButton* ComputeDistances;
  QRadioButton* ReadDistanceFile;
  QCheckBox* KMBox;
  QPushButton* SpecifyDistanceFile;
  QPushButton* ExitAndLoadData;
  QPushButton* CancelButton;
  QLabel* DemandFileLabel;
  QLabel* DemandCountLabel;
  QLabel* ExtraFileLabel;
  QLabel* ExtraCountLabel;
  QLabel* DistFileLabel;
  QPlainTextEdit* SampleDemandData;

  // The choices made so far in this visit.
  const LoadChoices& Choices() const { return choices_; }

  void FormShow();
  void DistanceMetricClick(int index);
  void SpecifyDemandClick();
  void PercentDem1Change(int position);
  void ExtraSitesClick();
  void CycloneButtonClick();
  void DistFileCreationClick(int index);
  void KMBoxClick();
  void SpecifyDistanceFileClick();
  void ExitAndLoadDataClick();
  void CancelButtonClick();

 protected:
  void On_Show() override;
  bool On_Close_Box() override;

 private:
  void ClearDistanceSource();
  void SetMemoLines(const QStringList& lines);

  FormContext& forms_;
  LoadChoices choices_;
};

}  // namespace locavant
