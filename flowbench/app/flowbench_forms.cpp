/*
 * Builds every flowbench form against one shared context and carries out the navigation calls the
 * forms make through it. The constructor makes the main form first, then the others, and hands
 * them all, the splash included, to the placement anchored on the main form. Each Show_ method
 * raises one form. The percent-complete form also resets its gauge and lets pending events run, so
 * it appears before the caller's work goes on.
 */
#include "flowbench/app/flowbench_forms.h"

#include <QCoreApplication>

#include "flowbench/forms/about_box.h"
#include "flowbench/forms/add_menu_form.h"
#include "flowbench/forms/change_form.h"
#include "flowbench/forms/connectivity_error_form.h"
#include "flowbench/forms/link_addition_form.h"
#include "flowbench/forms/main_form.h"
#include "flowbench/forms/node_addition_form.h"
#include "flowbench/forms/percent_complete_form.h"
#include "flowbench/forms/results_form.h"
#include "ui/gauge.h"
#include "ui/placement.h"

namespace flowbench {

namespace {

// Showing alone may leave a window behind others; raise and activateWindow bring it to the front
// with the focus.
void Raise(QWidget* w) {
  w->show();
  w->raise();
  w->activateWindow();
}

}  // namespace

// progress, printer and hints are declared before context, so they already exist when context
// takes references to them and to this object.
FlowbenchForms::FlowbenchForms(Network& network, suite::Dialogs& dialogs, suite::Clock& clock)
    : printer(dialogs), context{network, dialogs, progress, printer, clock, hints, *this} {
  FlowBenchForm = std::make_unique<TFlowBenchForm>(context);
  AboutBox = std::make_unique<TAboutBox>(context);
  AddMenuForm = std::make_unique<TAddMenuForm>(context);
  LinkAdditionForm = std::make_unique<TLinkAdditionForm>(context);
  NodeAdditionForm = std::make_unique<TNodeAdditionForm>(context);
  ChangeForm = std::make_unique<TChangeForm>(context);
  ConnectivityErrorForm = std::make_unique<TConnectivityErrorForm>(context);
  ResultsForm = std::make_unique<TResultsForm>(context);
  PercentCompleteForm = std::make_unique<TPercentCompleteForm>(context);
  placement.Set_Anchor(FlowBenchForm.get());
  placement.Manage_All(std::initializer_list<QWidget*>{
      FlowBenchForm.get(), FlowBenchForm->Splash.get(), AboutBox.get(), AddMenuForm.get(),
      LinkAdditionForm.get(), NodeAdditionForm.get(), ChangeForm.get(), ConnectivityErrorForm.get(),
      ResultsForm.get(), PercentCompleteForm.get()});
}

// Defined here, where the form types are complete, because destroying a unique_ptr needs the full
// type.
FlowbenchForms::~FlowbenchForms() = default;

void FlowbenchForms::Show_Main_Menu() {
  FlowBenchForm->Show_Menu();
}

void FlowbenchForms::Show_About_Box() {
  Raise(AboutBox.get());
}

void FlowbenchForms::Show_Add_Menu() {
  Raise(AddMenuForm.get());
}

void FlowbenchForms::Show_Node_Addition() {
  Raise(NodeAdditionForm.get());
}

void FlowbenchForms::Show_Link_Addition() {
  Raise(LinkAdditionForm.get());
}

void FlowbenchForms::Show_Change_Form() {
  Raise(ChangeForm.get());
}

void FlowbenchForms::Show_Connectivity_Errors(const std::vector<std::string>& messages) {
  ConnectivityErrorForm->Show_Messages(messages);
  Raise(ConnectivityErrorForm.get());
}

void FlowbenchForms::Show_Results() {
  Raise(ResultsForm.get());
}

void FlowbenchForms::Show_Percent_Complete(bool shown) {
  if (shown) {
    // Reset to 0 first so a new run does not start from the last run's percent.
    PercentCompleteForm->Gauge->Set_Percent(0);
    Raise(PercentCompleteForm.get());
    QCoreApplication::processEvents();
  } else {
    PercentCompleteForm->hide();
  }
}

void FlowbenchForms::Enable_Network_Buttons(bool enabled) {
  FlowBenchForm->Enable_Network_Buttons(enabled);
}

void FlowbenchForms::Update_Add_Link() {
  // Does nothing while the add menu form has not been made.
  if (AddMenuForm) AddMenuForm->Update_Link_Button();
}

}  // namespace flowbench
