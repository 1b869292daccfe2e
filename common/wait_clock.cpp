/*
 * Subtracts from a base clock the time spent waiting on dialogs, and wraps each dialog call so
 * that the clock is held while the dialog is open.
 */
#include "common/wait_clock.h"

#include <cmath>

namespace suite {

namespace {

constexpr double kDay = 86400.0;

// The difference of two times of day, a day added when it went past midnight.
double Since(double from, double to) {
  return Elapsed_Fix(to - from);
}

}  // namespace

double WaitExcludingClock::Seconds() {
  // While any wait is open, the reading stays at the moment the outermost wait began, so the clock
  // stands still.
  const double now = depth_ > 0 ? wait_start_ : base_.Seconds();
  // Both terms lie within one day, so adding kDay keeps the fmod argument positive. For example,
  // now 100 with 200 waited gives 86300, the evening before.
  const double t = std::fmod(now - std::fmod(waited_, kDay) + kDay, kDay);
  return t;
}

void WaitExcludingClock::Begin_Wait() {
  if (depth_++ == 0) wait_start_ = base_.Seconds();
}

void WaitExcludingClock::End_Wait() {
  if (depth_ == 0) return;
  // Only the outermost wait records its start, and only its end adds the span, so nested messages
  // count once. An unmatched End_Wait is ignored.
  if (--depth_ == 0) waited_ += Since(wait_start_, base_.Seconds());
}

void WaitTimingDialogs::Message(MessageKind kind, const std::string& text) {
  Held([&] {
    inner_.Message(kind, text);
    return 0;
  });
}

bool WaitTimingDialogs::Ask_Yes_No(MessageKind kind, const std::string& text) {
  return Held([&] { return inner_.Ask_Yes_No(kind, text); });
}

bool WaitTimingDialogs::Ask_Ok_Cancel(MessageKind kind, const std::string& text) {
  return Held([&] { return inner_.Ask_Ok_Cancel(kind, text); });
}

std::optional<std::string> WaitTimingDialogs::Open_File_Name(const FileDialogRequest& request) {
  return Held([&] { return inner_.Open_File_Name(request); });
}

std::optional<std::string> WaitTimingDialogs::Save_File_Name(const FileDialogRequest& request) {
  return Held([&] { return inner_.Save_File_Name(request); });
}

}  // namespace suite
