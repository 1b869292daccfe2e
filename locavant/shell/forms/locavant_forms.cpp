/*
 * Owns and wires every form of locavant. The constructor creates the main form first and the rest
 * after it, each given this object so it can reach the others. It then fills steps with the
 * callbacks that open forms and connects the progress object to the heuristic list and to the
 * Lagrangian form's display, gauge and exchange row. The destructor detaches the progress views
 * before any form goes, then destroys the forms one at a time, with the main form last.
 */
#include "locavant/shell/forms/locavant_forms.h"

#include "locavant/problem/forms/TEditorForm.h"
#include "locavant/problem/forms/TForceNodesMenu.h"
#include "locavant/problem/forms/TInitialSolutionForm.h"
#include "locavant/problem/forms/TLoadDataForm.h"
#include "locavant/problem/forms/TShowForcedNodes.h"
#include "locavant/shell/forms/TRunModelsForm.h"
#include "locavant/shell/forms/about_box.h"
#include "locavant/shell/forms/main_form.h"
#include "locavant/shell/forms/parameter_form.h"
#include "locavant/shell/forms/progress_forms.h"

namespace locavant {

LocavantForms::LocavantForms(Problem& problem_in, suite::Dialogs& dialogs_in,
                             suite::Clock& clock_in)
    : problem(problem_in), dialogs(dialogs_in), clock(clock_in), printer(dialogs_in) {
  // Main form first, then the others in the order of program start.
  LocavantMain = std::make_unique<TLocavantMain>(*this);
  LoadDataForm = std::make_unique<TLoadDataForm>(*this);
  AboutBox = std::make_unique<TAboutBox>(*this);
  ParameterForm = std::make_unique<TParameterForm>(*this);
  RunModelsForm = std::make_unique<TRunModelsForm>(*this);
  LagProgForm = std::make_unique<TLagProgForm>(*this);
  ShowForcedNodes = std::make_unique<TShowForcedNodes>(*this);
  ForceNodesMenu = std::make_unique<TForceNodesMenu>(*this);
  HeuristicProgressForm = std::make_unique<THeuristicProgressForm>(*this);
  InitialSolutionForm = std::make_unique<TInitialSolutionForm>(*this);
  Running = std::make_unique<TRunning>(*this);
  EditorForm = std::make_unique<TEditorForm>(*this);

  // Only these four steps are set here; every other entry in steps stays empty.
  steps.ShowRunModels = [this] { RunModelsForm->show(); };
  steps.ShowEditor = [this](bool edit) { EditorForm->ShowEditor(edit); };
  // raise brings the menu above the parameter form it opens over.
  steps.ShowForceNodes = [this] {
    ForceNodesMenu->show();
    ForceNodesMenu->raise();
  };
  steps.ShowInitialSolution = [this] {
    InitialSolutionForm->show();
    InitialSolutionForm->raise();
  };

  // Heuristic runs write their lines straight into ProgressBox.
  progress.SetLineList(HeuristicProgressForm->ProgressBox);
  progress.SetLagrangianView(
      [this](const suite::LagrangianDisplay& d) { LagProgForm->ShowDisplay(d); });
  progress.SetGaugeWidget(LagProgForm->Gauge);
  progress.SetExchangeView(
      [this](const suite::ExchangeDisplay& d) { LagProgForm->ShowExchange(d); });
}

LocavantForms::~LocavantForms() {
  // The views are cleared first, so the progress object holds no callback into LagProgForm once
  // that form is destroyed.
  progress.SetLagrangianView(nullptr);
  progress.SetExchangeView(nullptr);
  EditorForm.reset();
  InitialSolutionForm.reset();
  ForceNodesMenu.reset();
  ShowForcedNodes.reset();
  RunModelsForm.reset();
  Running.reset();
  HeuristicProgressForm.reset();
  LagProgForm.reset();
  ParameterForm.reset();
  AboutBox.reset();
  LoadDataForm.reset();
  LocavantMain.reset();
}

}  // namespace locavant
