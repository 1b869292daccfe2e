/*
 * Owns the shared services, the form context built over them and every form, and implements the
 * Navigation calls by showing or updating those forms. Copies are forbidden because the context
 * holds a reference to this object.
 */
#pragma once
// Every form of flowbench, created once at program start (the main form first) and kept until
// the program ends, with what they share; it is also the navigation the forms go through.
#include <memory>

#include "common/interaction.h"
#include "flowbench/forms/form_context.h"
#include "flowbench/network.h"
#include "ui/hints.h"
#include "ui/placement.h"
#include "ui/qt_progress.h"
#include "ui/text_printer.h"

namespace flowbench {

// Only declared here; the full types are needed only in the source file, where the forms are made
// and destroyed.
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
  // Built from the members declared above it, so this declaration order must stay.
  FormContext context;
  ui::FormPlacement placement;

  // Members are destroyed in reverse order, so every form goes before the placement, context and
  // services it refers to.
  std::unique_ptr<TFlowBenchForm> FlowBenchForm;
  std::unique_ptr<TAboutBox> AboutBox;
  std::unique_ptr<TAddMenuForm> AddMenuForm;
  std::unique_ptr<TLinkAdditionForm> LinkAdditionForm;
  std::unique_ptr<TNodeAdditionForm> NodeAdditionForm;
  std::unique_ptr<TChangeForm> ChangeForm;
  std::unique_ptr<TConnectivityErrorForm> ConnectivityErrorForm;
  std::unique_ptr<TResultsForm> ResultsForm;
  std::unique_ptr<TPercentCompleteForm> PercentCompleteForm;

  void Show_Main_Menu() override;
  void Show_About_Box() override;
  void Show_Add_Menu() override;
  void Show_Node_Addition() override;
  void Show_Link_Addition() override;
  void Show_Change_Form() override;
  void Show_Connectivity_Errors(const std::vector<std::string>& messages) override;
  void Show_Results() override;
  void Show_Percent_Complete(bool shown) override;
  void Enable_Network_Buttons(bool enabled) override;
  void Update_Add_Link() override;
};

}  // namespace flowbench
