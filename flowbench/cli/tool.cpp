/*
 * Loads the two input files for the subcommands and builds the command-line tool with both
 * subcommands registered.
 */
#include "flowbench/cli/tool.h"

#include <CLI/CLI.hpp>

#include "common/text_file.h"
#include "flowbench/cli/commands.h"
#include "flowbench/network_files.h"

namespace flowbench::cli {

bool Load_Files(Network& net, const std::string& node_file, const std::string& link_file,
                ToolDialogs& dialogs, std::ostream& err) {
  // Each path is checked before loading; a non-empty fault text is written with the tool's prefix.
  if (const std::string fault = suite::cli::Input_Path_Fault(node_file); !fault.empty()) {
    err << "flowbench-cli: " << fault << '\n';
    return false;
  }
  // An empty result means no link file was found beside the node file.
  const std::string links = link_file.empty() ? Existing_Link_File(node_file) : link_file;
  if (links.empty()) {
    err << "flowbench-cli: no link file beside [" << node_file << "]: give LINKFILE\n";
    return false;
  }
  if (const std::string fault = suite::cli::Input_Path_Fault(links); !fault.empty()) {
    err << "flowbench-cli: " << fault << '\n';
    return false;
  }
  if (Load_Network(net, node_file, links, dialogs) == LoadOutcome::Loaded) return true;
  // A failed load leaves its messages in the dialogs log, which is written out here before
  // returning false.
  dialogs.Write_Log();
  return false;
}

int Run_Tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  suite::cli::Tool tool("flowbench-cli: minimum-cost circulations by the out-of-kilter method",
                        "flowbench-cli", out, err);
  Register_Solve(tool.app, out, err, tool.exit_code);
  Register_Check(tool.app, out, err, tool.exit_code);
  return tool.Run(args);
}

}  // namespace flowbench::cli
