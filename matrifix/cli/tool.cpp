#include "matrifix/cli/tool.h"

namespace matrifix::cli {

void TextDialogs::Message(suite::MessageKind kind, const std::string& text) {
  log.push_back({kind, text});
  if (quiet_) return;
  const std::string t = suite::cli::Terminal_Text(text);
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
    : suite::cli::Tool("matrifix-cli: transforms a distance matrix without windows", "matrifix-cli",
                       o, e) {}

}  // namespace matrifix::cli
