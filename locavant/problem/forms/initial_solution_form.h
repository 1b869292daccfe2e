#pragma once
// The initial-solution form: the nodes from which the heuristics start, read from a solution
// file or cleared, the held solution written to a file, and the forced-nodes report.
#include <QWidget>
#include "ui/step_form.h"

class QPushButton;

namespace locavant {

struct FormContext;

class TInitialSolutionForm : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TInitialSolutionForm(FormContext& forms);

  QPushButton* ShowStatusButton;
  QPushButton* ReadInitialSoln;
  QPushButton* ClearIntialSoln;
  QPushButton* WriteSolution;
  QPushButton* Close_Button;

  // The initial solution was changed, or no longer equals the held solution, in this visit.
  bool SOLUTION_CHANGED = false;

  void FormShow();
  void ShowStatusButtonClick();
  void ReadInitialSolnClick();
  void ClearIntialSolnClick();
  void WriteSolutionClick();
  void CloseButtonClick();

 protected:
  void On_Show() override;
  bool On_Close_Box() override;

 private:
  FormContext& forms_;
  // Set while the forced-nodes report opened from here is shown: coming back from it continues
  // the same visit.
  bool in_report_ = false;
};

}  // namespace locavant
