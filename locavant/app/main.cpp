// The locavant program: every form created once, the splash, the message loop.
#include "locavant/app/form_registry.h"
#include "locavant/problem/problem.h"
#include "locavant/shell/forms/about_box.h"
#include "locavant/shell/forms/main_form.h"
#include "ui/gui_program.h"

int main(int argc, char** argv) {
  ui::GuiProgram program(argc, argv, "LOCAVANT", "locavant");
  locavant::Problem problem;
  locavant::LocavantForms forms(problem, program.dialogs, program.clock);
  return program.Run(*forms.LocavantMain);
}
