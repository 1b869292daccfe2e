#pragma once
// The parameter form: the coverage distance and the cost per mile every model needs, and the
// rebuild of the coverage lists that enables runs.
#include <QWidget>
#include <optional>
#include <string>
#include "ui/step_form.h"

#include "common/types.h"

class QLabel;
class QPushButton;

namespace ui {
class NumericEdit;
}

namespace locavant {

struct FormContext;

// The coverage field's text as COVERAGE_DISTANCE: the number times 10000 rounded half to even.
// Nothing when the text is no number or the result does not fit 64 bits.
std::optional<suite::Int64> Coverage_From_Text(const std::string& text);

inline constexpr const char* kCoverageConvertError = "Error converting data.";

class TParameterForm : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TParameterForm(FormContext& forms);

  QLabel* Instructions;
  ui::NumericEdit* CovDist;
  ui::NumericEdit* CostPerMile;
  QLabel* DemWeighted;
  QPushButton* DoneAndRun;
  QPushButton* Cancel;
  QPushButton* ForceNodes;
  QPushButton* InitializeNodes;

  // Flags of this form (the cost flag is the problem's COST_PER_MILE_SET).
  bool CoverageEntered = false;
  bool Changed = false;

  void FormActivate();
  void CovDistKeyPress();
  void CovDistChange();
  void CostPerMileKeyPress();
  void CostPerMileExit();
  void DoneAndRunClick();
  void CancelClick();
  void ForceNodesClick();
  void InitializeNodesClick();

 protected:
  void On_Show() override;
  bool On_Close_Box() override;

 private:
  FormContext& forms_;
};

}  // namespace locavant
