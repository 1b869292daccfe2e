#pragma once
// Non-interactive implementations of the interaction interfaces: they never wait and never
// block. Tests script their answers and read back the log; the command-line tools use them with
// an echo stream and fixed answers.
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/interaction.h"

namespace suite {

struct LoggedMessage {
  MessageKind kind;
  std::string text;
  bool operator==(const LoggedMessage&) const = default;
};

class RecordingDialogs final : public Dialogs {
 public:
  // Answers to questions (Yes/No and OK/Cancel alike), used in order; when none is queued the
  // default answer is given.
  std::deque<bool> answers;
  bool default_answer = false;
  // Names returned by file dialogs in order; nothing queued means "cancelled".
  std::deque<std::optional<std::string>> file_names;

  std::vector<LoggedMessage> log;  // every message and question shown, in order
  std::vector<FileDialogRequest> file_requests;
  int beeps = 0;
  std::ostream* echo = nullptr;  // when set, each message is also written here

  void Message(MessageKind kind, const std::string& text) override;
  bool Ask_Yes_No(MessageKind kind, const std::string& text) override;
  bool Ask_Ok_Cancel(MessageKind kind, const std::string& text) override;
  void Beep() override { ++beeps; }
  std::optional<std::string> Open_File_Name(const FileDialogRequest& request) override;
  std::optional<std::string> Save_File_Name(const FileDialogRequest& request) override;

  // Texts of the logged messages only.
  std::vector<std::string> Texts() const;
  // True when some logged message contains `part`.
  bool Saw(const std::string& part) const;

 private:
  bool Next_Answer();
  std::optional<std::string> Next_Name(const FileDialogRequest& request);
};

class RecordingProgress final : public Progress {
 public:
  std::vector<std::string> lines;
  std::vector<LagrangianDisplay> lagrangian;  // every refresh, in order
  std::vector<int> gauges;
  std::vector<std::string> gauge_texts;
  std::vector<ExchangeDisplay> exchange;  // every exchange display, in order
  std::vector<SearchDisplay> search;      // every search display, in order
  int selection_moves = 0;
  long long paused_ms = 0;  // total requested, never waited
  int pauses = 0;
  // Abort once Abort_Requested has been asked this many times (negative: never).
  int abort_after_polls = -1;
  int polls = 0;
  bool abort = false;
  std::ostream* echo = nullptr;  // when set, each progress line is also written here

  void Clear_Lines() override { lines.clear(); }
  void Add_Line(const std::string& text) override;
  void Move_Selection(int n) override { selection_moves += n; }
  void Show_Lagrangian(const LagrangianDisplay& display) override { lagrangian.push_back(display); }
  void Set_Gauge(int percent) override { gauges.push_back(percent); }
  void Set_Gauge_Text(const std::string& text) override { gauge_texts.push_back(text); }
  void Show_Exchange(const ExchangeDisplay& display) override { exchange.push_back(display); }
  void Show_Search(const SearchDisplay& display) override { search.push_back(display); }
  void Pause(int seconds, int milliseconds) override;
  bool Abort_Requested() override;
  void Clear_Abort() override { abort = false; }
};

class RecordingPrinter final : public Printer {
 public:
  std::vector<PrintDocument> printed;
  bool fail = false;
  bool Print(const PrintDocument& document) override;
};

// A clock the test sets by hand; each reading may advance it by `step`.
class FixedClock final : public Clock {
 public:
  double now = 0;
  double step = 0;
  double Seconds() override {
    const double t = now;
    now += step;
    return t;
  }
};

}  // namespace suite
