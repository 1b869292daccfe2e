#pragma once
// matrifix-cli: the parser, the output streams, the exit codes and the dialogs that print every
// message as text.
#include <CLI/CLI.hpp>

#include <ostream>
#include <string>
#include <vector>

#include "common/cli/command_line.h"
#include "common/interaction.h"
#include "common/recording.h"

namespace matrifix::cli {

using suite::cli::ExitCode;
using suite::cli::kExitFatal;  // the matrix could not be transformed or written
using suite::cli::kExitOk;
using suite::cli::kExitUnusableFile;
using suite::cli::kExitUsage;

// Messages are kept (for --json) and, unless quiet, printed as text, "\r" as a line break:
// errors and warnings to `err`, the others to `out`. Questions are answered No; file dialogs
// are cancelled.
class TextDialogs final : public suite::Dialogs {
 public:
  TextDialogs(std::ostream& out, std::ostream& err, bool quiet)
      : out_(out), err_(err), quiet_(quiet) {}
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
  std::ostream& out_;
  std::ostream& err_;
  bool quiet_;
};

// The parser and the streams of one run of matrifix-cli. Commands register with a Register_...
// call and set exit_code from their callback.
class Tool : public suite::cli::Tool {
 public:
  Tool(std::ostream& out, std::ostream& err);
};

}  // namespace matrifix::cli
