#pragma once
// matrifix-cli: the parser, the output streams, the exit codes and the tools' dialogs.
#include <CLI/CLI.hpp>

#include <ostream>
#include <string>
#include <vector>

#include "common/cli/command_line.h"
#include "common/cli/tool_dialogs.h"

namespace matrifix::cli {

using suite::cli::ExitCode;
using suite::cli::kExitFatal;  // the matrix could not be transformed or written
using suite::cli::kExitOk;
using suite::cli::kExitUnusableFile;
using suite::cli::kExitUsage;
using suite::cli::ToolDialogs;

// The parser and the streams of one run of matrifix-cli. Commands register with a Register_...
// call and set exit_code from their callback.
class Tool : public suite::cli::Tool {
 public:
  Tool(std::ostream& out, std::ostream& err);
};

}  // namespace matrifix::cli
