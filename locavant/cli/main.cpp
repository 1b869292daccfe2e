// locavant-cli: the headless companion of locavant. One registration call per subcommand.
#include <iostream>

#include "locavant/cli/cli_output.h"
#include "locavant/cli/convert_command.h"
#include "locavant/cli/info_command.h"
#include "locavant/cli/solve_command.h"
#include "locavant/cli/tradeoff_command.h"

int main(int argc, char** argv) {
  locavant::cli::Tool tool(std::cout, std::cerr);
  locavant::cli::Register_Info(tool);
  locavant::cli::Register_Solve(tool);
  locavant::cli::Register_Tradeoff(tool);
  locavant::cli::Register_Convert(tool);
  return tool.Run(argc, argv);
}
