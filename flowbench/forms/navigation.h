#pragma once
// How a flowbench form reaches the others: the registry of the forms (app/) implements this
// interface, so a form reaches another only through it.
#include <string>
#include <vector>

namespace flowbench {

class Navigation {
 public:
  virtual ~Navigation() = default;
  virtual void Show_Main_Menu() = 0;
  virtual void Show_About_Box() = 0;
  virtual void Show_Add_Menu() = 0;
  virtual void Show_Node_Addition() = 0;
  virtual void Show_Link_Addition() = 0;
  virtual void Show_Change_Form() = 0;
  virtual void Show_Connectivity_Errors(const std::vector<std::string>& messages) = 0;
  virtual void Show_Results() = 0;
  virtual void Show_Percent_Complete(bool shown) = 0;
  // The main menu's Change, Run, Display and Save buttons, enabled or disabled together.
  virtual void Enable_Network_Buttons(bool enabled) = 0;
  // The add menu's "Add &Link": enabled exactly when the network has two nodes or more.
  virtual void Update_Add_Link() = 0;
};

}  // namespace flowbench
