#include "locavant/shell/forms/locavant_forms.h"

#include "locavant/problem/forms/TLoadDataForm.h"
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
  LagProgForm = std::make_unique<TLagProgForm>(*this);
  HeuristicProgressForm = std::make_unique<THeuristicProgressForm>(*this);
  Running = std::make_unique<TRunning>(*this);

  progress.SetLineList(HeuristicProgressForm->ProgressBox);
  progress.SetLagrangianView(
      [this](const suite::LagrangianDisplay& d) { LagProgForm->ShowDisplay(d); });
  progress.SetGaugeWidget(LagProgForm->Gauge);
}

LocavantForms::~LocavantForms() {
  progress.SetLagrangianView(nullptr);
  Running.reset();
  HeuristicProgressForm.reset();
  LagProgForm.reset();
  ParameterForm.reset();
  AboutBox.reset();
  LoadDataForm.reset();
  LocavantMain.reset();
}

}  // namespace locavant
