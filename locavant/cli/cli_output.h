#pragma once
// Pieces every subcommand of locavant-cli shares: the exit codes, the tool object that owns the
// parser and the output streams, and the tools' dialogs.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

#include "common/cli/command_line.h"
#include "common/cli/tool_dialogs.h"
#include "common/interaction.h"
#include "common/recording.h"

namespace locavant::cli {

using suite::cli::ExitCode;
using suite::cli::kExitFatal;  // the run ended with a fatal error of the algorithm
using suite::cli::kExitOk;
using suite::cli::kExitUnusableFile;
using suite::cli::kExitUsage;
using suite::cli::Messages_Json;
using suite::cli::Terminal_Text;
using suite::cli::ToolDialogs;

// The parser and the streams of one run of locavant-cli. Subcommands register themselves with a
// Register_... call and set exit_code from their callback.
class Tool : public suite::cli::Tool {
 public:
  Tool(std::ostream& out, std::ostream& err);
};

}  // namespace locavant::cli
