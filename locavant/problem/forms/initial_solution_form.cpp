/*
 * Offers reading, clearing and writing the initial solution, plus a jump to the forced-nodes
 * report. FormShow starts a visit: it clears SOLUTION_CHANGED and enables writing only while the
 * results step is enabled. in_report_ makes the return from the report skip that reset, so changes
 * made before opening the report still count. Closing recounts the statuses and, if the solution
 * changed during the visit, disables the results step.
 */
#include "locavant/problem/forms/initial_solution_form.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "locavant/forms/form_context.h"
#include "locavant/problem/node_status.h"

namespace locavant {

TInitialSolutionForm::TInitialSolutionForm(FormContext& forms) : StepForm(nullptr), forms_(forms) {
  setObjectName(QStringLiteral("InitialSolutionForm"));
  setWindowTitle(QStringLiteral("Initial Solution Form"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(22, 18, 22, 18);
  column->setSpacing(8);
  auto make = [this, column](QPushButton*& b, const char* name, const char* caption,
                             const char* hint) {
    b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromUtf8(hint));
    b->setMinimumWidth(300);
    column->addWidget(b);
  };
  make(ShowStatusButton, "ShowStatusButton", "&Show Status of Nodes",
       "Display the status (forced, excluded, ...) of the nodes");
  column->addSpacing(8);
  make(ReadInitialSoln, "ReadInitialSoln", "&Read Initial Solution",
       "Read an initial solution from the disk");
  make(ClearIntialSoln, "ClearIntialSoln", "C&Lear Initial Solution", "Clear the initial solution");
  make(WriteSolution, "WriteSolution", "&Write Solution to Disk", "Write a solution to the disk");
  column->addSpacing(8);
  make(Close_Button, "CloseButton", "&Close", "Close and return to the Parameter Setting Menu");

  connect(ShowStatusButton, &QPushButton::clicked, this,
          &TInitialSolutionForm::ShowStatusButtonClick);
  connect(ReadInitialSoln, &QPushButton::clicked, this,
          &TInitialSolutionForm::ReadInitialSolnClick);
  connect(ClearIntialSoln, &QPushButton::clicked, this,
          &TInitialSolutionForm::ClearIntialSolnClick);
  connect(WriteSolution, &QPushButton::clicked, this, &TInitialSolutionForm::WriteSolutionClick);
  connect(Close_Button, &QPushButton::clicked, this, &TInitialSolutionForm::CloseButtonClick);
}

void TInitialSolutionForm::On_Show() {
  FormShow();
}

bool TInitialSolutionForm::On_Close_Box() {
  CloseButtonClick();
  return false;
}

void TInitialSolutionForm::FormShow() {
  // in_report_ is set just before the report opens, so the next show is the return from it: the
  // flag is cleared and SOLUTION_CHANGED is kept.
  if (in_report_) {
    in_report_ = false;
    return;
  }
  SOLUTION_CHANGED = false;
  // A solution can only be written while the results step is enabled.
  WriteSolution->setEnabled(forms_.navigation.Results_Enabled());
}

void TInitialSolutionForm::ShowStatusButtonClick() {
  // Must be set before hide and the report opens, so the show that follows sees it.
  in_report_ = true;
  hide();
  forms_.navigation.Open(Step::ForcedNodesReport);
}

void TInitialSolutionForm::ReadInitialSolnClick() {
  const InitialReadResult r = Read_Initial_Solution(forms_.problem, forms_.dialogs);
  // Any read that succeeds marks domination stale, even one equal to the held solution; only a
  // difference counts as a change.
  if (r.read) forms_.problem.DOMINATION_STALE = true;
  if (r.differs_from_held) SOLUTION_CHANGED = true;
}

void TInitialSolutionForm::ClearIntialSolnClick() {
  Clear_Initial_Solution(forms_.problem);
  // Clearing counts as a change even when no initial solution was set.
  SOLUTION_CHANGED = true;
}

void TInitialSolutionForm::WriteSolutionClick() {
  Write_Solution_To_Disk(forms_.problem, forms_.dialogs);
}

void TInitialSolutionForm::CloseButtonClick() {
  // Count_Status recounts NUMB_INITIAL and NUMB_FORCED_OR_INITIAL with the other counts.
  Count_Status(forms_.problem);
  hide();
  // Results become unavailable only when the initial solution changed during this visit.
  if (SOLUTION_CHANGED) forms_.navigation.Enable_Results(false);
}

}  // namespace locavant
