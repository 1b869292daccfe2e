#pragma once
// Every form of flowbench, created once at program start (the main form first) and kept until
// the program ends, with what they share; it is also the navigation the forms go through.
#include <memory>

#include "common/interaction.h"
#include "flowbench/forms/form_context.h"
#include "flowbench/network.h"
#include "ui/hints.h"
#include "ui/qt_progress.h"
#include "ui/text_printer.h"

namespace flowbench {

class TFlowBenchForm;
class TAboutBox;
class TAddMenuForm;
class TLinkAdditionForm;
class TNodeAdditionForm;
class TChangeForm;
class TConnectivityErrorForm;
class TResultsForm;
class TPercentCompleteForm;

class FlowbenchForms final : public Navigation {
 public:
  FlowbenchForms(Network& network, suite::Dialogs& dialogs, suite::Clock& clock);
  ~FlowbenchForms() override;
  FlowbenchForms(const FlowbenchForms&) = delete;
  FlowbenchForms& operator=(const FlowbenchForms&) = delete;

  ui::QtProgress progress;
  ui::QtPrinter printer;
  ui::Hints hints;
  FormContext context;

  std::unique_ptr<TFlowBenchForm> FlowBenchForm;
  std::unique_ptr<TAboutBox> AboutBox;
  std::unique_ptr<TAddMenuForm> AddMenuForm;
  std::unique_ptr<TLinkAdditionForm> LinkAdditionForm;
  std::unique_ptr<TNodeAdditionForm> NodeAdditionForm;
  std::unique_ptr<TChangeForm> ChangeForm;
  std::unique_ptr<TConnectivityErrorForm> ConnectivityErrorForm;
  std::unique_ptr<TResultsForm> ResultsForm;
  std::unique_ptr<TPercentCompleteForm> PercentCompleteForm;

  void ShowMainMenu() override;
  void ShowAboutBox() override;
  void ShowAddMenu() override;
  void ShowNodeAddition() override;
  void ShowLinkAddition() override;
  void ShowChangeForm() override;
  void ShowConnectivityErrors(const std::vector<std::string>& messages) override;
  void ShowResults() override;
  void ShowPercentComplete(bool shown) override;
  void EnableNetworkButtons(bool enabled) override;
  void UpdateAddLink() override;
};

}  // namespace flowbench
