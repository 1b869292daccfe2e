// matrifix-cli: the headless companion of matrifix.
#include <iostream>

#include "matrifix/cli/commands.h"

int main(int argc, char** argv) {
  matrifix::cli::Tool tool(std::cout, std::cerr);
  // Both subcommands are registered before Run, which gets the arguments without the program name.
  matrifix::cli::Register_Transform(tool);
  matrifix::cli::Register_Set(tool);
  return tool.Run(std::vector<std::string>(argv + 1, argv + argc));
}
