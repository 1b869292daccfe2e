#include "locavant/cli/cli_output.h"

#include <exception>

namespace locavant::cli {

Tool::Tool(std::ostream& o, std::ostream& e)
    : app("locavant-cli: facility-location models without windows", "locavant-cli"),
      out(o),
      err(e) {
  app.require_subcommand(1);
}

int Tool::Run(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int k = 1; k < argc; ++k) args.emplace_back(argv[k]);
  return Run(args);
}

int Tool::Run(const std::vector<std::string>& args) {
  exit_code = kExitOk;
  // CLI11 takes the arguments in reverse order.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e, out, err);
    return code == 0 ? kExitOk : kExitUsage;
  } catch (const std::exception& e) {
    err << "locavant-cli: " << e.what() << '\n';
    return kExitFatal;
  }
  return exit_code;
}

std::string Terminal_Text(const std::string& text) {
  std::string t = text;
  for (char& c : t)
    if (c == '\r') c = '\n';
  return t;
}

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
