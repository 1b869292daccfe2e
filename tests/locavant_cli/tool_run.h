#pragma once
// Runs locavant-cli in-process for the tool's tests.
#include <sstream>
#include <string>
#include <vector>

#include "locavant/cli/cli_output.h"
#include "locavant/cli/convert_command.h"
#include "locavant/cli/info_command.h"
#include "locavant/cli/solve_command.h"
#include "locavant/cli/tradeoff_command.h"

namespace locavant::cli::tool_test {

struct Result {
  int code;
  std::string out, err;
};

// `locavant-cli ARGS...` with every subcommand registered.
inline Result Run_Tool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  Tool tool(out, err);
  Register_Info(tool);
  Register_Solve(tool);
  Register_Tradeoff(tool);
  Register_Convert(tool);
  const int code = tool.Run(args);
  return {code, out.str(), err.str()};
}

}  // namespace locavant::cli::tool_test
