/*
 * Dialogs for runs without a user: each message is logged first and then shown or not according to
 * the Show mode, and both questions return false.
 */
#include "common/cli/tool_dialogs.h"

#include "common/cli/command_line.h"

namespace suite::cli {

void ToolDialogs::Keep(MessageKind kind, const std::string& text, const char* answer) {
  log.push_back({kind, text});
  // The message is already in `log` whatever the mode, so Show::Nothing loses nothing.
  switch (show_) {
    case Show::Nothing:
      return;
    case Show::Tagged:
      err_ << Message_Kind_Name(kind) << ": " << Terminal_Text(text);
      // Only questions pass an answer; plain messages pass nullptr.
      if (answer) err_ << " -> " << answer;
      err_ << '\n';
      return;
    case Show::Text: {
      const bool failure = kind == MessageKind::Error || kind == MessageKind::Warning;
      (failure ? err_ : out_) << Terminal_Text(text) << '\n';
      return;
    }
  }
}

void ToolDialogs::Message(MessageKind kind, const std::string& text) {
  Keep(kind, text, nullptr);
}

bool ToolDialogs::Ask_Yes_No(MessageKind kind, const std::string& text) {
  Keep(kind, text, "No");
  // No is the answer that changes nothing, so the caller goes on as if the user had declined.
  return false;
}

bool ToolDialogs::Ask_Ok_Cancel(MessageKind kind, const std::string& text) {
  Keep(kind, text, "Cancel");
  return false;
}

void ToolDialogs::Write_Log() const {
  for (const auto& m : log)
    err_ << Message_Kind_Name(m.kind) << ": " << Terminal_Text(m.text) << '\n';
}

}  // namespace suite::cli
