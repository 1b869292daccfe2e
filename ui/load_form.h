#pragma once
// The load form the programs share: distance metric, demand file, extra candidate sites and
// computed or read distances, then "E&xit and Load Data". Every step is a call of the shared
// load steps (common/load_steps.h); a program gives its node limit, its own checks of a chosen
// file, the load itself and where the form goes afterwards, and may add its own options in the
// two slots of the layout.
#include <QStringList>
#include <string>

#include "common/interaction.h"
#include "common/load_steps.h"
#include "ui/step_form.h"

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QVBoxLayout;

namespace ui {

// What differs between the programs' load forms besides their steps.
struct LoadFormLook {
  const char* title;              // window title
  const char* instruction_color;  // colour of the instructions on the right
  int minimum_width;
  bool weight_label_waits;  // the weight label appears with the demand file (else shown greyed)
};

class LoadForm : public StepForm {
  Q_OBJECT

 public:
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

  // The choices made so far in this visit.
  const suite::LoadChoices& Choices() const { return choices_; }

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
  LoadForm(const LoadFormLook& look, suite::Dialogs& dialogs);

  // The program's node limit (demand nodes and extra sites together).
  virtual long Node_Limit() const = 0;
  // The program's load steps of a chosen file.
  virtual suite::SelectStatus Select_Demand(const std::string& path) = 0;
  virtual suite::SelectStatus Select_Extra(const std::string& path) = 0;
  virtual suite::SelectStatus Select_Distance(const std::string& path) = 0;
  // Reads everything chosen; false when the load failed (its message shown): the form stays
  // open so that another file may be chosen.
  virtual bool Load() = 0;
  // Where the form goes after a load, and after Cancel (or too many nodes).
  virtual void Loaded() = 0;
  virtual void Cancelled() = 0;

  // The file dialogs of the three choices; a program may offer further formats.
  virtual suite::FileDialogRequest Demand_Request() const;
  virtual suite::FileDialogRequest Extra_Request() const;

  // Called at the end of the shared step of the same name, for the program's own state and
  // controls.
  virtual void Form_Cleared() {}
  virtual void Metric_Chosen(const suite::FileKind&) {}
  virtual void Demand_Accepted() {}
  virtual void Weight_Changed() {}
  virtual void Extra_Chosen(bool accepted) { (void)accepted; }
  virtual void Distance_Source_Chosen(bool compute) { (void)compute; }
  virtual void Distance_File_Accepted(const std::string&) {}

  void On_Show() override;
  bool On_Close_Box() override;

  // Rows for the program's own options: below the extra-site file, and below the distance
  // source.
  QVBoxLayout* ExtraOptions;
  QVBoxLayout* DistanceOptions;

  suite::LoadChoices choices_;
  suite::Dialogs& dialogs_;

 private:
  void Clear_Distance_Source();
  void Show_First_Lines();
  // Network data read their distances: the source is fixed to "&Read Distance File".
  void Enable_Distance_Source();

  bool weight_label_waits_;
};

}  // namespace ui
