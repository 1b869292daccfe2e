#pragma once
// The subcommands of flowbench-cli. Each adds itself to the parser and sets the exit code from
// its callback.
#include <CLI/CLI.hpp>
#include <ostream>

namespace flowbench::cli {

// solve NODEFILE [LINKFILE] [--json] [--print] [--nonzero] [--order input|origin|destination]
//       [--progress]: checks, solves and prints the results lists (or JSON).
void Register_Solve(CLI::App& app, std::ostream& out, std::ostream& err, int& exit_code);
// check NODEFILE [LINKFILE] [--json]: prints the network check's messages.
void Register_Check(CLI::App& app, std::ostream& out, std::ostream& err, int& exit_code);

}  // namespace flowbench::cli
