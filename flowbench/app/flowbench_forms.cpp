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

namespace flowbench {

namespace {

void Raise(QWidget* w) {
  w->show();
  w->raise();
  w->activateWindow();
}

}  // namespace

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
}

FlowbenchForms::~FlowbenchForms() = default;

void FlowbenchForms::ShowMainMenu() {
  FlowBenchForm->ShowMenu();
}

void FlowbenchForms::ShowAboutBox() {
  Raise(AboutBox.get());
}

void FlowbenchForms::ShowAddMenu() {
  Raise(AddMenuForm.get());
}

void FlowbenchForms::ShowNodeAddition() {
  Raise(NodeAdditionForm.get());
}

void FlowbenchForms::ShowLinkAddition() {
  Raise(LinkAdditionForm.get());
}

void FlowbenchForms::ShowChangeForm() {
  Raise(ChangeForm.get());
}

void FlowbenchForms::ShowConnectivityErrors(const std::vector<std::string>& messages) {
  ConnectivityErrorForm->ShowMessages(messages);
  Raise(ConnectivityErrorForm.get());
}

void FlowbenchForms::ShowResults() {
  Raise(ResultsForm.get());
}

void FlowbenchForms::ShowPercentComplete(bool shown) {
  if (shown) {
    PercentCompleteForm->Gauge->SetPercent(0);
    Raise(PercentCompleteForm.get());
    QCoreApplication::processEvents();
  } else {
    PercentCompleteForm->hide();
  }
}

void FlowbenchForms::EnableNetworkButtons(bool enabled) {
  FlowBenchForm->EnableNetworkButtons(enabled);
}

void FlowbenchForms::UpdateAddLink() {
  if (AddMenuForm) AddMenuForm->UpdateLinkButton();
}

}  // namespace flowbench
