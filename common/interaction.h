#pragma once
// The small interfaces through which engine code talks to the user. The GUI implements them
// with Qt, the command-line tools with plain versions, the tests with scripted ones.
#include <optional>
#include <string>
#include <vector>

namespace suite {

enum class MessageKind { Warning, Error, Information, Confirmation, Plain };

const char* Message_Kind_Name(MessageKind kind);

// What a file dialog shows. `filter` is written as "Description|*.ext|Description|*.ext";
// `filter_index` is 1-based as in the filter list.
struct FileDialogRequest {
  std::string title;
  std::string filter;
  int filter_index = 1;
  std::string default_ext;  // without the dot, e.g. "SOL"
  std::string initial_name;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A modal message with an OK button. "\r" in the text is a line break.
  virtual void Message(MessageKind kind, const std::string& text) = 0;
  // Yes/No question; true for Yes.
  virtual bool Ask_Yes_No(MessageKind kind, const std::string& text) = 0;
  // OK/Cancel question; true for OK.
  virtual bool Ask_Ok_Cancel(MessageKind kind, const std::string& text) = 0;
  virtual void Beep() = 0;
  // File dialogs: the chosen name, or nothing when cancelled.
  virtual std::optional<std::string> Open_File_Name(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> Save_File_Name(const FileDialogRequest& request) = 0;

  void Warning(const std::string& text) { Message(MessageKind::Warning, text); }
  void Error(const std::string& text) { Message(MessageKind::Error, text); }
  void Information(const std::string& text) { Message(MessageKind::Information, text); }
};

// Display-ready fields of the Lagrangian progress form; the engine formats, the form shows.
struct LagrangianDisplay {
  std::string caption_suffix;
  bool abort_enabled = false;
  bool abort_visible = false;
  bool counters_visible = false;
  std::vector<std::string> force_box;
  std::string numb_in, numb_out, numb_unknown;
  std::string locations, iterations;
  std::string coverage_distance;  // empty: hidden
  std::string bb_nodes, bb_iterations, bb_level;
  std::string target, target_label;  // empty target: hidden
  std::string based_on_label;
  std::string upper_bound, upper_bound_label;
  bool upper_bound_bold = false;
  std::string best_lag_ub, lag_lb;  // empty: row hidden
  std::string lower_bound, percent, alpha, failures, step_size;
  std::string weight;  // empty: hidden
  std::string exchange;
  std::string tree_path;
  int gauge_percent = 0;
  std::string time_done;
};

// The fixed-charge exchange's display on the Lagrangian progress form: the candidate gauges and
// the last and total decreases ("Dec=...", "Tot=...").
struct ExchangeDisplay {
  bool visible = false;  // false hides the gauges and labels again
  int out_percent = 0, in_percent = 0;
  std::string decrease, total;
  bool operator==(const ExchangeDisplay&) const = default;
};

// The search progress form of the integrated model's end searches: the share of the open sites
// tried ("Nodes IN solution"), of the candidates tried for the current one ("Nodes OUT of
// solution") and whether the pass found a swap.
struct SearchDisplay {
  bool visible = false;  // false hides the form again
  int in_percent = 0, out_percent = 0;
  std::string found_swap;
  bool operator==(const SearchDisplay&) const = default;
};

// Progress of long runs. The GUI version processes window events while it pauses; the
// plain and scripted versions never wait.
class Progress {
 public:
  virtual ~Progress() = default;
  // Heuristic progress list.
  virtual void Clear_Lines() = 0;
  virtual void Add_Line(const std::string& text) = 0;
  // Moves the list selection down by `lines` (after a group of lines was added).
  virtual void Move_Selection(int lines) = 0;
  virtual void Show_Lagrangian(const LagrangianDisplay& display) = 0;
  // The display as the run ended, shown once after the last refresh and without a pause; a
  // progress that keeps no form ignores it.
  virtual void Show_Lagrangian_End(const LagrangianDisplay& display) { (void)display; }
  // Shows (or hides) the exchange display; a progress without that display ignores it.
  virtual void Show_Exchange(const ExchangeDisplay& display) { (void)display; }
  // Shows (or hides) the search progress form; a progress without it ignores it.
  virtual void Show_Search(const SearchDisplay& display) { (void)display; }
  // A whole percentage 0..100 on the active gauge.
  virtual void Set_Gauge(int percent) = 0;
  // The text beside the active gauge; a progress without such a label ignores it.
  virtual void Set_Gauge_Text(const std::string& text) { (void)text; }
  // Pause_With_Messages: wait while the user interface stays alive.
  virtual void Pause(int seconds, int milliseconds) = 0;
  // True once the user pressed an abort button; cleared by Clear_Abort.
  virtual bool Abort_Requested() = 0;
  virtual void Clear_Abort() = 0;

  // Show_Progress_Line for a group of lines: append them, move the selection, pause 100 ms.
  void Show_Lines(const std::vector<std::string>& lines);
};

// One line of a printed text document.
struct PrintLine {
  std::string text;
  int point_size = 10;
  bool bold = false;
  bool underline = false;
};

struct PrintDocument {
  std::string title;
  std::vector<PrintLine> lines;
};

class Printer {
 public:
  virtual ~Printer() = default;
  // Sends the document to the printer; false (after a message) when it could not be printed.
  virtual bool Print(const PrintDocument& document) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Time of day in seconds since midnight, with millisecond resolution.
  virtual double Seconds() = 0;
};

// The everyday clock of the machine.
class SystemClock final : public Clock {
 public:
  double Seconds() override;
};

// Elapsed_Fix: a negative difference (a run across midnight) gets a day added.
double Elapsed_Fix(double elapsed);

}  // namespace suite
