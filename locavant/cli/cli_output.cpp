#include "locavant/cli/cli_output.h"

namespace locavant::cli {

Tool::Tool(std::ostream& o, std::ostream& e)
    : suite::cli::Tool("locavant-cli: facility-location models without windows", "locavant-cli", o,
                       e) {}

void ToolDialogs::Echo(suite::MessageKind kind, const std::string& text, const char* answer) {
  if (!echo_) return;
  *echo_ << suite::MessageKindName(kind) << ": " << Terminal_Text(text);
  if (answer) *echo_ << " -> " << answer;
  *echo_ << '\n';
}

void ToolDialogs::Message(suite::MessageKind kind, const std::string& text) {
  log.push_back({kind, text});
  Echo(kind, text, nullptr);
}

bool ToolDialogs::AskYesNo(suite::MessageKind kind, const std::string& text) {
  log.push_back({kind, text});
  Echo(kind, text, "No");
  return false;
}

bool ToolDialogs::AskOkCancel(suite::MessageKind kind, const std::string& text) {
  log.push_back({kind, text});
  Echo(kind, text, "Cancel");
  return false;
}

nlohmann::ordered_json Messages_Json(const std::vector<suite::LoggedMessage>& log) {
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (const auto& m : log)
    a.push_back({{"kind", suite::MessageKindName(m.kind)}, {"text", m.text}});
  return a;
}

}  // namespace locavant::cli
