#include "common/wait_clock.h"

#include <gtest/gtest.h>

#include "common/recording.h"

namespace suite {
namespace {

// Messages that keep the user `answer_seconds` on the base clock before they are answered.
class SlowDialogs final : public Dialogs {
 public:
  SlowDialogs(FixedClock& clock, double answer_seconds) : clock_(clock), wait_(answer_seconds) {}
  void Message(MessageKind, const std::string&) override { clock_.now += wait_; }
  bool Ask_Yes_No(MessageKind, const std::string&) override {
    clock_.now += wait_;
    return false;
  }
  bool Ask_Ok_Cancel(MessageKind, const std::string&) override {
    clock_.now += wait_;
    return true;
  }
  void Beep() override {}
  std::optional<std::string> Open_File_Name(const FileDialogRequest&) override {
    clock_.now += wait_;
    return std::nullopt;
  }
  std::optional<std::string> Save_File_Name(const FileDialogRequest&) override {
    clock_.now += wait_;
    return std::nullopt;
  }

 private:
  FixedClock& clock_;
  double wait_;
};

TEST(WaitClock, TimeWaitingForAnAnswerIsNotRunTime) {
  struct Case {
    double start;   // time of day the run starts
    double work;    // seconds of work before and after the question, each
    double answer;  // seconds the question stays open
    int questions;  // how many are asked in a row
  };
  const Case cases[] = {
      {100.0, 4.0, 30.0, 1},     // the abort question answered No
      {100.0, 4.0, 0.0, 1},      // answered at once
      {86390.0, 4.0, 30.0, 1},   // across midnight
      {50.0, 2.5, 10.0, 3},      // several questions in a row
      {86300.0, 1.0, 200.0, 2},  // waits that pass midnight
  };
  for (const Case& c : cases) {
    FixedClock base;
    base.now = c.start;
    WaitExcludingClock clock(base);
    SlowDialogs slow(base, c.answer);
    WaitTimingDialogs dialogs(slow, clock);
    const double start = clock.Seconds();
    base.now += c.work;
    for (int q = 0; q < c.questions; ++q) {
      EXPECT_FALSE(dialogs.Ask_Yes_No(MessageKind::Confirmation, "Abort?"));
      dialogs.Information("note");
    }
    base.now += c.work;
    EXPECT_NEAR(Elapsed_Fix(clock.Seconds() - start), 2 * c.work, 1e-6) << c.start;
    EXPECT_NEAR(clock.Waited(), 2 * c.questions * c.answer, 1e-6);
  }
}

TEST(WaitClock, StandsStillWhileAMessageIsOpenAndNestedWaitsCountOnce) {
  FixedClock base;
  base.now = 1000;
  WaitExcludingClock clock(base);
  clock.Begin_Wait();
  base.now += 5;
  EXPECT_DOUBLE_EQ(clock.Seconds(), 1000);
  clock.Begin_Wait();  // a message over the message
  base.now += 5;
  clock.End_Wait();
  base.now += 5;
  clock.End_Wait();
  EXPECT_DOUBLE_EQ(clock.Waited(), 15);
  EXPECT_DOUBLE_EQ(clock.Seconds(), 1000);
  clock.End_Wait();  // an unmatched end changes nothing
  base.now += 1;
  EXPECT_DOUBLE_EQ(clock.Seconds(), 1001);
}

}  // namespace
}  // namespace suite
