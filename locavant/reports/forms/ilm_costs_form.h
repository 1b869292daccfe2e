#pragma once
// "Summary of Location/Inventory Costs": the integrated model's costs of the held solution by
// category and by objective term, each panel ending with the algorithm's total and, when they
// differ, the difference; the print and the column file.
#include <QWidget>
#include <vector>
#include "ui/step_form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace locavant {

struct FormContext;

class TKovexReport final : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TKovexReport(FormContext& forms);

  QGroupBox* LeftPanel = nullptr;   // "Costs by category"
  QGroupBox* RightPanel = nullptr;  // "Costs by Objective Function Term"
  std::vector<QLabel*> LeftLabels, RightLabels;
  std::vector<QLineEdit*> LeftFields, RightFields;
  QPushButton* CancelButton = nullptr;
  QPushButton* NextReport = nullptr;
  QPushButton* LastReport = nullptr;
  QPushButton* PrintButton = nullptr;
  QPushButton* SaveColumns = nullptr;

  void FormActivate();
  void PrintClick();
  void SaveColumnsClick();

 protected:
  void On_Show() override;

 private:
  FormContext& forms_;
};

}  // namespace locavant
