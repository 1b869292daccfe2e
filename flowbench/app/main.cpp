// The flowbench program: every form created once, the splash, the message loop.
#include "flowbench/app/flowbench_forms.h"
#include "flowbench/forms/about_box.h"
#include "flowbench/forms/main_form.h"
#include "flowbench/network.h"
#include "ui/gui_program.h"

int main(int argc, char** argv) {
  ui::GuiProgram program(argc, argv, "FlowBench", "flowbench");
  flowbench::Network network;
  flowbench::FlowbenchForms forms(network, program.dialogs, program.clock);
  return program.Run(*forms.FlowBenchForm);
}
