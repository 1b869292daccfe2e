#pragma once
// How a matrifix form reaches the others: a small interface that app/ implements.
#include <QWidget>

namespace matrifix {

class Navigation {
 public:
  virtual ~Navigation() = default;
  // Shows the main menu again when a step form closes.
  virtual void ShowMainMenu() = 0;
  virtual void ShowAboutBox() = 0;
  virtual void ShowLoadForm() = 0;
  virtual void ShowEquationForm() = 0;
  virtual void ShowCellForm() = 0;
  // "&Matrix Modifications" and "Modify &Individual Cells" of the main menu: enabled while a
  // matrix is held.
  virtual void EnableMatrixSteps(bool enabled) = 0;
};

// A step form closes: it hides and the main menu comes back.
inline void Back_To_Menu(QWidget* form, Navigation& navigation) {
  form->hide();
  navigation.ShowMainMenu();
}

}  // namespace matrifix
