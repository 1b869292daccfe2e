#pragma once
// Timing runs without the user's reading time: a clock that stands still while a message waits
// for an answer, and the dialogs that tell it so. A question left open in the middle of a run
// (the abort question, a warning) is not part of the run's time.
#include "common/interaction.h"

namespace suite {

class WaitExcludingClock final : public Clock {
 public:
  explicit WaitExcludingClock(Clock& base) : base_(base) {}
  // The base clock's time of day less every wait so far (within one day, as the base is).
  double Seconds() override;
  // A message opens and closes; waits may nest (a message over a message).
  void Begin_Wait();
  void End_Wait();
  double Waited() const { return waited_; }

 private:
  Clock& base_;
  double waited_ = 0;
  double wait_start_ = 0;
  int depth_ = 0;
};

// Passes every call on to `inner`, holding `clock` while the call waits for the user.
class WaitTimingDialogs final : public Dialogs {
 public:
  WaitTimingDialogs(Dialogs& inner, WaitExcludingClock& clock) : inner_(inner), clock_(clock) {}
  void Message(MessageKind kind, const std::string& text) override;
  bool Ask_Yes_No(MessageKind kind, const std::string& text) override;
  bool Ask_Ok_Cancel(MessageKind kind, const std::string& text) override;
  void Beep() override { inner_.Beep(); }
  std::optional<std::string> Open_File_Name(const FileDialogRequest& request) override;
  std::optional<std::string> Save_File_Name(const FileDialogRequest& request) override;

 private:
  template <typename Call>
  auto Held(Call call) {
    clock_.Begin_Wait();
    struct End {
      WaitExcludingClock& c;
      ~End() { c.End_Wait(); }
    } end{clock_};
    return call();
  }

  Dialogs& inner_;
  WaitExcludingClock& clock_;
};

}  // namespace suite
