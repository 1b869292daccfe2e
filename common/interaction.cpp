/*
 * Implements the shared parts of the user-interaction interfaces: a word for each message kind,
 * showing a group of progress lines, and the machine's time of day with a correction for runs
 * across midnight.
 */
#include "common/interaction.h"

#include <chrono>
#include <ctime>

namespace suite {

const char* Message_Kind_Name(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning:
      return "warning";
    case MessageKind::Error:
      return "error";
    case MessageKind::Information:
      return "information";
    case MessageKind::Confirmation:
      return "confirmation";
    case MessageKind::Plain:
      return "message";
  }
  // Reached only for a value outside the named kinds.
  return "message";
}

void Progress::Show_Lines(const std::vector<std::string>& lines) {
  for (const auto& l : lines) Add_Line(l);
  // The selection moves once for the whole group, and the 100 ms pause gives a GUI progress time
  // to process window events.
  Move_Selection(static_cast<int>(lines.size()));
  Pause(0, 100);
}

double SystemClock::Seconds() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // std::tm holds whole seconds, so the milliseconds come from the epoch count; 13:05:07.250 gives
  // 46800 + 300 + 7 + 0.25 = 47107.25.
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + ms * 0.001;
}

double Elapsed_Fix(double elapsed) {
  // Started at 86390 and read at 10 gives -86380, corrected to 20 seconds.
  return elapsed < 0 ? elapsed + 86400.0 : elapsed;
}

}  // namespace suite
