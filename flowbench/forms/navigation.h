#pragma once
// How a flowbench form reaches the others: the registry of the forms (app/) implements this
// interface, so a form reaches another only through it.
#include <string>
#include <vector>

namespace flowbench {

class Navigation {
 public:
  virtual ~Navigation() = default;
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

}  // namespace flowbench
