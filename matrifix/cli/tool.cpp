#include "matrifix/cli/tool.h"

namespace matrifix::cli {

void TextDialogs::Message(suite::MessageKind kind, const std::string& text) {
  log.push_back({kind, text});
  if (quiet_) return;
  std::string t = text;
  for (char& c : t)
    if (c == '\r') c = '\n';
  const bool failure = kind == suite::MessageKind::Error || kind == suite::MessageKind::Warning;
  (failure ? err_ : out_) << t << '\n';
}

bool TextDialogs::AskYesNo(suite::MessageKind kind, const std::string& text) {
  Message(kind, text);
  return false;
}

bool TextDialogs::AskOkCancel(suite::MessageKind kind, const std::string& text) {
  Message(kind, text);
  return false;
}

Tool::Tool(std::ostream& o, std::ostream& e)
    : app("matrifix-cli: transforms a distance matrix without windows", "matrifix-cli"),
      out(o),
      err(e) {
  app.require_subcommand(1);
}

int Tool::Run(const std::vector<std::string>& args) {
  exit_code = kExitOk;
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them reversed
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    return app.exit(e, out, err) == 0 ? kExitOk : kExitUsage;
  }
  return exit_code;
}

}  // namespace matrifix::cli
