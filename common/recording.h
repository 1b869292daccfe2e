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
  bool AskYesNo(MessageKind kind, const std::string& text) override;
  bool AskOkCancel(MessageKind kind, const std::string& text) override;
  void Beep() override { ++beeps; }
  std::optional<std::string> OpenFileName(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFileName(const FileDialogRequest& request) override;

  // Texts of the logged messages only.
  std::vector<std::string> Texts() const;
  // True when some logged message contains `part`.
  bool Saw(const std::string& part) const;

 private:
  bool NextAnswer();
  std::optional<std::string> NextName(const FileDialogRequest& request);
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
  // Abort once AbortRequested has been asked this many times (negative: never).
  int abort_after_polls = -1;
  int polls = 0;
  bool abort = false;
  std::ostream* echo = nullptr;  // when set, each progress line is also written here

  void ClearLines() override { lines.clear(); }
  void AddLine(const std::string& text) override;
  void MoveSelection(int n) override { selection_moves += n; }
  void ShowLagrangian(const LagrangianDisplay& display) override { lagrangian.push_back(display); }
  void SetGauge(int percent) override { gauges.push_back(percent); }
  void SetGaugeText(const std::string& text) override { gauge_texts.push_back(text); }
  void ShowExchange(const ExchangeDisplay& display) override { exchange.push_back(display); }
  void ShowSearch(const SearchDisplay& display) override { search.push_back(display); }
  void Pause(int seconds, int milliseconds) override;
  bool AbortRequested() override;
  void ClearAbort() override { abort = false; }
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
