#include "common/recording.h"

namespace suite {

void RecordingDialogs::Message(MessageKind kind, const std::string& text) {
  log.push_back({kind, text});
  if (echo) *echo << MessageKindName(kind) << ": " << text << '\n';
}

bool RecordingDialogs::NextAnswer() {
  if (answers.empty()) return default_answer;
  const bool a = answers.front();
  answers.pop_front();
  return a;
}

bool RecordingDialogs::AskYesNo(MessageKind kind, const std::string& text) {
  log.push_back({kind, text});
  const bool a = NextAnswer();
  if (echo) *echo << MessageKindName(kind) << ": " << text << " -> " << (a ? "Yes" : "No") << '\n';
  return a;
}

bool RecordingDialogs::AskOkCancel(MessageKind kind, const std::string& text) {
  log.push_back({kind, text});
  const bool a = NextAnswer();
  if (echo)
    *echo << MessageKindName(kind) << ": " << text << " -> " << (a ? "OK" : "Cancel") << '\n';
  return a;
}

std::optional<std::string> RecordingDialogs::NextName(const FileDialogRequest& request) {
  file_requests.push_back(request);
  if (file_names.empty()) return std::nullopt;
  auto n = file_names.front();
  file_names.pop_front();
  return n;
}

std::optional<std::string> RecordingDialogs::OpenFileName(const FileDialogRequest& request) {
  return NextName(request);
}

std::optional<std::string> RecordingDialogs::SaveFileName(const FileDialogRequest& request) {
  return NextName(request);
}

std::vector<std::string> RecordingDialogs::Texts() const {
  std::vector<std::string> t;
  t.reserve(log.size());
  for (const auto& m : log) t.push_back(m.text);
  return t;
}

bool RecordingDialogs::Saw(const std::string& part) const {
  for (const auto& m : log)
    if (m.text.find(part) != std::string::npos) return true;
  return false;
}

void RecordingProgress::AddLine(const std::string& text) {
  lines.push_back(text);
  if (echo) *echo << text << '\n';
}

void RecordingProgress::Pause(int seconds, int milliseconds) {
  ++pauses;
  paused_ms += seconds * 1000LL + milliseconds;
}

bool RecordingProgress::AbortRequested() {
  ++polls;
  if (abort_after_polls >= 0 && polls > abort_after_polls) abort = true;
  return abort;
}

bool RecordingPrinter::Print(const PrintDocument& document) {
  if (fail) return false;
  printed.push_back(document);
  return true;
}

}  // namespace suite
