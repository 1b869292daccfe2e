// The matrifix program: every form created once, the splash, the message loop.
#include "matrifix/app/matrifix_forms.h"
#include "matrifix/forms/about_box.h"
#include "matrifix/forms/main_form.h"
#include "matrifix/main_menu.h"
#include "ui/gui_program.h"

int main(int argc, char** argv) {
  ui::GuiProgram program(argc, argv, matrifix::kProgramTitle, "matrifix");
  matrifix::MatrixState state;
  matrifix::MatrifixForms forms(state, program.dialogs);
  return program.Run(*forms.MatrifixMain);
}
