/*
 * Records every dialog and progress call instead of showing it, answering questions and file
 * dialogs from queues the test fills beforehand. Messages and questions share one log in call
 * order, so Texts and Saw see both.
 */
#include "common/recording.h"

namespace suite {

void RecordingDialogs::Message(MessageKind kind, const std::string& text) {
  log.push_back({kind, text});
  if (echo) *echo << Message_Kind_Name(kind) << ": " << text << '\n';
}

bool RecordingDialogs::Next_Answer() {
  // An empty queue is not an error: every later question gets default_answer.
  if (answers.empty()) return default_answer;
  const bool a = answers.front();
  answers.pop_front();
  return a;
}

bool RecordingDialogs::Ask_Yes_No(MessageKind kind, const std::string& text) {
  log.push_back({kind, text});
  const bool a = Next_Answer();
  if (echo)
    *echo << Message_Kind_Name(kind) << ": " << text << " -> " << (a ? "Yes" : "No") << '\n';
  return a;
}

bool RecordingDialogs::Ask_Ok_Cancel(MessageKind kind, const std::string& text) {
  log.push_back({kind, text});
  const bool a = Next_Answer();
  if (echo)
    *echo << Message_Kind_Name(kind) << ": " << text << " -> " << (a ? "OK" : "Cancel") << '\n';
  return a;
}

std::optional<std::string> RecordingDialogs::Next_Name(const FileDialogRequest& request) {
  // The request is kept before the queue is checked, so a cancelled dialog still shows up in
  // file_requests.
  file_requests.push_back(request);
  if (file_names.empty()) return std::nullopt;
  auto n = file_names.front();
  file_names.pop_front();
  return n;
}

std::optional<std::string> RecordingDialogs::Open_File_Name(const FileDialogRequest& request) {
  return Next_Name(request);
}

std::optional<std::string> RecordingDialogs::Save_File_Name(const FileDialogRequest& request) {
  return Next_Name(request);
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

void RecordingProgress::Add_Line(const std::string& text) {
  lines.push_back(text);
  if (echo) *echo << text << '\n';
}

void RecordingProgress::Pause(int seconds, int milliseconds) {
  ++pauses;
  // Converted to milliseconds in 64 bits: Pause(2, 500) adds 2500.
  paused_ms += seconds * 1000LL + milliseconds;
}

bool RecordingProgress::Abort_Requested() {
  ++polls;
  // With abort_after_polls = 2 the third poll sets abort, and every later poll sets it again even
  // after Clear_Abort.
  if (abort_after_polls >= 0 && polls > abort_after_polls) abort = true;
  return abort;
}

bool RecordingPrinter::Print(const PrintDocument& document) {
  // A failing printer keeps nothing, so printed holds only documents reported as printed.
  if (fail) return false;
  printed.push_back(document);
  return true;
}

}  // namespace suite
