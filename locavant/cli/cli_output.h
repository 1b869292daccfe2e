#pragma once
// Pieces every subcommand of locavant-cli shares: the exit codes, the tool object that owns the
// parser and the output streams, and the dialogs that answer questions without asking.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

#include "common/interaction.h"
#include "common/recording.h"

namespace locavant::cli {

enum ExitCode : int {
  kExitOk = 0,
  kExitUsage = 1,         // bad options
  kExitUnusableFile = 2,  // an input file that cannot be used
  kExitFatal = 3,         // the run ended with a fatal error of the algorithm
};

// The parser and the streams of one run of the tool. Subcommands register themselves with a
// Register_... call and set exit_code from their callback.
class Tool {
 public:
  Tool(std::ostream& out, std::ostream& err);

  CLI::App app;
  std::ostream& out;
  std::ostream& err;
  int exit_code = kExitOk;

  // Parses the arguments (argv[0] is the program name) and runs the chosen subcommand.
  // Help goes to `out` with exit code 0; a usage error (a CLI::ParseError, which callbacks
  // may throw too, e.g. CLI::ValidationError) to `err` with kExitUsage.
  int Run(int argc, const char* const* argv);
  int Run(const std::vector<std::string>& args);  // args without the program name
};

// Dialogs of the tool: every message is kept (kind and text) for --json, and echoed to `echo`
// when set (text mode: standard error). Questions get the answer that changes nothing (No,
// Cancel); file dialogs are cancelled.
class ToolDialogs final : public suite::Dialogs {
 public:
  explicit ToolDialogs(std::ostream* echo) : echo_(echo) {}

  std::vector<suite::LoggedMessage> log;

  void Message(suite::MessageKind kind, const std::string& text) override;
  bool AskYesNo(suite::MessageKind kind, const std::string& text) override;
  bool AskOkCancel(suite::MessageKind kind, const std::string& text) override;
  void Beep() override {}
  std::optional<std::string> OpenFileName(const suite::FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<std::string> SaveFileName(const suite::FileDialogRequest&) override {
    return std::nullopt;
  }

 private:
  void Echo(suite::MessageKind kind, const std::string& text, const char* answer);
  std::ostream* echo_;
};

// The "messages" array of --json: [{"kind": "error", "text": "..."}, ...], texts as shown.
nlohmann::ordered_json Messages_Json(const std::vector<suite::LoggedMessage>& log);
// A message text for a terminal: "\r" line breaks become "\n".
std::string Terminal_Text(const std::string& text);

}  // namespace locavant::cli
