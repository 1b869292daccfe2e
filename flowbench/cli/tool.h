#pragma once
// flowbench-cli: the network check and the out-of-kilter solve without windows. The commands
// share the loading of the two files and the exit codes.
#include <ostream>
#include <string>
#include <vector>

#include "common/cli/command_line.h"
#include "common/cli/tool_dialogs.h"
#include "flowbench/network.h"

namespace flowbench::cli {

using suite::cli::ExitCode;
using suite::cli::kExitFatal;  // the solve found no feasible circulation
using suite::cli::kExitOk;
using suite::cli::kExitUnusableFile;  // an input file (or network) that cannot be used
using suite::cli::kExitUsage;
using suite::cli::ToolDialogs;

// Runs the tool on its arguments (without the program name); the exit code.
int Run_Tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Loads the node file and the link file (given, or the one beside the node file as the
// program finds it); false after writing why to `err`. Messages of the load stay in `dialogs`.
bool Load_Files(Network& net, const std::string& node_file, const std::string& link_file,
                ToolDialogs& dialogs, std::ostream& err);

}  // namespace flowbench::cli
