#pragma once
// Pieces every subcommand of locavant-cli shares: the exit codes, the tool object that owns the
// parser and the output streams, and the dialogs that answer questions without asking.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

#include "common/cli/command_line.h"
#include "common/interaction.h"
#include "common/recording.h"

namespace locavant::cli {

using suite::cli::ExitCode;
using suite::cli::kExitFatal;  // the run ended with a fatal error of the algorithm
using suite::cli::kExitOk;
using suite::cli::kExitUnusableFile;
using suite::cli::kExitUsage;
using suite::cli::Terminal_Text;

// The parser and the streams of one run of locavant-cli. Subcommands register themselves with a
// Register_... call and set exit_code from their callback.
class Tool : public suite::cli::Tool {
 public:
  Tool(std::ostream& out, std::ostream& err);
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

}  // namespace locavant::cli
