#pragma once
// What every form of flowbench shares: the network, the interaction services, the hints switch
// and the navigation between forms. The registry of the forms (app/) implements the navigation,
// so a form reaches another only through it.
#include <string>
#include <vector>

#include "common/interaction.h"
#include "flowbench/network.h"

namespace ui {
class Hints;
class QtPrinter;
class QtProgress;
}  // namespace ui

namespace flowbench {

class FlowbenchNavigation {
 public:
  virtual ~FlowbenchNavigation() = default;
  virtual void ShowMainMenu() = 0;
  virtual void ShowAboutBox() = 0;
  virtual void ShowAddMenu() = 0;
  virtual void ShowNodeAddition() = 0;
  virtual void ShowLinkAddition() = 0;
  virtual void ShowChangeForm() = 0;
  virtual void ShowConnectivityErrors(const std::vector<std::string>& messages) = 0;
  virtual void ShowResults() = 0;
  virtual void ShowPercentComplete(bool shown) = 0;
  // The main menu's Change, Run, Display and Save buttons, enabled or disabled together.
  virtual void EnableNetworkButtons(bool enabled) = 0;
  // The add menu's "Add &Link": enabled exactly when the network has two nodes or more.
  virtual void UpdateAddLink() = 0;
};

struct FlowbenchContext {
  Network& network;
  suite::Dialogs& dialogs;
  ui::QtProgress& progress;
  ui::QtPrinter& printer;
  suite::Clock& clock;
  ui::Hints& hints;
  FlowbenchNavigation& navigation;
};

}  // namespace flowbench
