#include "flowbench/cli/tool.h"

#include <CLI/CLI.hpp>

#include "common/text_file.h"
#include "flowbench/cli/commands.h"
#include "flowbench/network_files.h"

namespace flowbench::cli {

bool Load_Files(Network& net, const std::string& node_file, const std::string& link_file,
                suite::RecordingDialogs& dialogs, std::ostream& err) {
  if (!suite::FileExists(node_file)) {
    err << "flowbench-cli: File [" << node_file << "] does not exist...\n";
    return false;
  }
  const std::string links = link_file.empty() ? Existing_Link_File(node_file) : link_file;
  if (links.empty()) {
    err << "flowbench-cli: no link file beside [" << node_file << "]: give LINKFILE\n";
    return false;
  }
  if (!suite::FileExists(links)) {
    err << "flowbench-cli: File [" << links << "] does not exist...\n";
    return false;
  }
  if (Load_Network(net, node_file, links, dialogs) == LoadOutcome::Loaded) return true;
  Write_Messages(dialogs.log, err);
  return false;
}

void Write_Messages(const std::vector<suite::LoggedMessage>& log, std::ostream& err) {
  for (const auto& m : log) {
    std::string text = m.text;
    for (char& c : text)
      if (c == '\r') c = '\n';
    err << suite::MessageKindName(m.kind) << ": " << text << '\n';
  }
}

int Run_Tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app("flowbench-cli: minimum-cost circulations by the out-of-kilter method",
               "flowbench-cli");
  app.require_subcommand(1);
  int exit_code = kExitOk;
  Register_Solve(app, out, err, exit_code);
  Register_Check(app, out, err, exit_code);
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them reversed
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    return app.exit(e, out, err) == 0 ? kExitOk : kExitUsage;
  }
  return exit_code;
}

}  // namespace flowbench::cli
