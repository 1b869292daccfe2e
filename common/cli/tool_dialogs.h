#pragma once
// The dialogs of the command-line tools: nobody is there to answer, so every message is kept
// (kind and text, for --json) and shown on a terminal as the tool prefers; questions get the
// answer that changes nothing (No, Cancel) and file dialogs are cancelled.
#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/interaction.h"
#include "common/recording.h"

namespace suite::cli {

class ToolDialogs final : public Dialogs {
 public:
  // How each message is shown as it comes.
  enum class Show {
    Nothing,  // only kept (--json, or written at the end with Write_Log)
    Tagged,   // "kind: text" on `err`, a question followed by " -> " and its answer
    Text,     // the text alone: errors and warnings on `err`, the others on `out`
  };
  ToolDialogs(std::ostream& out, std::ostream& err, Show show)
      : out_(out), err_(err), show_(show) {}

  std::vector<LoggedMessage> log;

  void Message(MessageKind kind, const std::string& text) override;
  bool Ask_Yes_No(MessageKind kind, const std::string& text) override;
  bool Ask_Ok_Cancel(MessageKind kind, const std::string& text) override;
  void Beep() override {}
  std::optional<std::string> Open_File_Name(const FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<std::string> Save_File_Name(const FileDialogRequest&) override {
    return std::nullopt;
  }

  // The kept messages as Tagged shows them (without answers), on `err`.
  void Write_Log() const;

 private:
  void Keep(MessageKind kind, const std::string& text, const char* answer);
  std::ostream& out_;
  std::ostream& err_;
  Show show_;
};

// The "messages" array of --json: [{"kind": "error", "text": "..."}, ...], texts as shown.
inline nlohmann::ordered_json Messages_Json(const std::vector<LoggedMessage>& log) {
  auto a = nlohmann::ordered_json::array();
  for (const auto& m : log) a.push_back({{"kind", Message_Kind_Name(m.kind)}, {"text", m.text}});
  return a;
}

}  // namespace suite::cli
