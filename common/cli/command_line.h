#pragma once
// What the three command-line tools share: the exit codes (exit_codes.h), the parser with its
// output streams, and message texts for a terminal.
#include <CLI/CLI.hpp>

#include <ostream>
#include <string>
#include <vector>

#include "common/cli/exit_codes.h"

namespace suite::cli {

// The parser and the streams of one run of a tool. Commands register on `app` and set
// `exit_code` from their callback.
class Tool {
 public:
  Tool(const std::string& description, const std::string& name, std::ostream& out,
       std::ostream& err);

  CLI::App app;
  std::ostream& out;
  std::ostream& err;
  int exit_code = kExitOk;

  // Parses the arguments and runs the chosen command. Help goes to `out` with kExitOk; a usage
  // error (a CLI::ParseError, which callbacks may throw too, e.g. CLI::ValidationError) to `err`
  // with kExitUsage; any other exception is reported on `err` with kExitFatal.
  int Run(int argc, const char* const* argv);     // argv[0] is the program name
  int Run(const std::vector<std::string>& args);  // without the program name

 private:
  std::string name_;
};

// A message text for a terminal: "\r" line breaks become "\n".
std::string Terminal_Text(const std::string& text);

}  // namespace suite::cli
