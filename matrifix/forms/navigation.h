#pragma once
// How a matrifix form reaches the others: a small interface that app/ implements.
#include <QWidget>

namespace matrifix {

class Navigation {
 public:
  virtual ~Navigation() = default;
  // Shows the main menu again when a step form closes.
  virtual void Show_Main_Menu() = 0;
  virtual void Show_About_Box() = 0;
  virtual void Show_Load_Form() = 0;
  virtual void Show_Equation_Form() = 0;
  virtual void Show_Cell_Form() = 0;
  // "&Matrix Modifications" and "Modify &Individual Cells" of the main menu: enabled while a
  // matrix is held.
  virtual void Enable_Matrix_Steps(bool enabled) = 0;
};

// A step form closes: it hides and the main menu comes back.
inline void Back_To_Menu(QWidget* form, Navigation& navigation) {
  form->hide();
  navigation.Show_Main_Menu();
}

}  // namespace matrifix
