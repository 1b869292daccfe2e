// The Lagrangian progress display: its text, the tree gauge and how often the passes refresh it.
#include <gtest/gtest.h>

#include "locavant/lagrangian/lag_progress.h"
#include "locavant/lagrangian/median_lagrangian.h"
#include "tests/locavant/lagrangian/enumeration.h"

namespace locavant {
namespace {

TEST(LagProgress, TreeGaugeHalvesItsWeightForEveryCharacter) {
  EXPECT_EQ(Tree_Gauge_Percent(""), 0);
  // Each character weighs half the one before it, 50 then 25 then 12.5; a '+' adds its weight, a
  // '-' or blank adds nothing, and the sum is rounded, so "- +" gives 12.5, shown as 13.
  EXPECT_EQ(Tree_Gauge_Percent("-+"), 25);
  EXPECT_EQ(Tree_Gauge_Percent("+"), 50);
  EXPECT_EQ(Tree_Gauge_Percent("++-"), 75);
  EXPECT_EQ(Tree_Gauge_Percent("- +"), 13);  // the blank halves the weight too: 12.5 rounds up
}

TEST(LagProgress, DisplayOfAMaximumCoveringTreeNode) {
  Problem p = test_support::Random_Problem(45, 45, 71, test_support::Draw::Spread);
  p.MODEL_CODE = 'C';
  // Held at 10000 times the distance scale: 125000 is shown as "12.5".
  p.COVERAGE_DISTANCE = 125000;
  // One site forced in and two forced out of 45: the counts read 1 In, 2 Out and 42 Unknown.
  p.NODE[3].STATUS = 1;
  p.NODE[12].STATUS = -1;
  p.NODE[41].STATUS = -1;
  p.NUMB_OPEN = 4;
  p.LAG_ITER = 251;
  p.BB_NODES = 7;
  p.BEST_UB = 1234.5L;
  p.BEST_LB = 1200;
  p.TREE_PATH = "-+";
  p.RUN_START_TIME = 86399;
  p.SUBSTITUTE = true;
  auto s = std::make_unique<LagState>();
  s->ITER_OFFSET = 1000;
  s->TREE_LEVEL = 3;
  s->INCUMBENT_IN = 1210;
  s->LAG_GAP = 2.875L;
  s->ALPHA = 0.5L;
  s->STEP = 0.0123L;
  s->FAIL_COUNT = 4;
  s->PREV_BEST_L = 1240;
  s->LAG_LB = 1100;

  const suite::LagrangianDisplay d = Build_Lag_Display(p, *s, 1.5);
  EXPECT_EQ(d.caption_suffix, "MAX COVERING");
  // Rows of 20 nodes labelled by their offset and split by '|' after ten: '+' at node 3 and '-' at
  // node 12 in the first row, and a last row of nodes 41 to 45 starting with node 41's '-'.
  const std::vector<std::string> box = {"   0  00+0000000|0-00000000",
                                        "  20  0000000000|0000000000", "  40  -0000"};
  EXPECT_EQ(d.force_box, box);
  EXPECT_EQ(d.numb_in, "  1 In");
  EXPECT_EQ(d.numb_out, "  2 Out");
  EXPECT_EQ(d.numb_unknown, " 42 Unknown");
  EXPECT_EQ(d.locations, "            4");
  EXPECT_EQ(d.iterations, "          251");
  EXPECT_EQ(d.coverage_distance, "12.5");
  EXPECT_EQ(d.bb_nodes, "            7");
  // ITER_OFFSET 1000 plus LAG_ITER 251.
  EXPECT_EQ(d.bb_iterations, "         1251");
  EXPECT_EQ(d.bb_level, "            2");
  // INCUMBENT_IN 1210, shown with one decimal.
  EXPECT_EQ(d.target, "1,210.0");
  EXPECT_EQ(d.target_label, "Best Value");
  EXPECT_EQ(d.based_on_label, "Lagrange LB");
  EXPECT_EQ(d.upper_bound_label, "Upper Bound");
  EXPECT_EQ(d.upper_bound, "1,234.50");
  EXPECT_EQ(d.best_lag_ub, "1,240.00");
  EXPECT_EQ(d.lag_lb, "1,100.00");
  EXPECT_EQ(d.lower_bound, "1,200.00");
  EXPECT_EQ(d.percent, "2.8750000");
  EXPECT_EQ(d.alpha, "0.5000000000");
  EXPECT_EQ(d.failures, "4");
  EXPECT_EQ(d.step_size, "0.0123000000");
  // SUBSTITUTE is set, hence the upper-case form; the median case below shows the other.
  EXPECT_EQ(d.exchange, "EXCHANGE ON");
  EXPECT_EQ(d.tree_path, "-+");
  EXPECT_EQ(d.gauge_percent, 25);
  // The third argument is the clock at 1.5 s past midnight and the run began at 86399, one second
  // before it, so the elapsed time wraps to 1 + 1.5 = 2.5.
  EXPECT_EQ(d.time_done, "2.50");  // the run crossed midnight
  EXPECT_TRUE(d.abort_visible);
  EXPECT_TRUE(d.weight.empty());
}

TEST(LagProgress, MedianDisplayHidesTheLagrangianRowsAndTheTarget) {
  Problem p = test_support::Random_Problem(5, 5, 72, test_support::Draw::Spread);
  p.MODEL_CODE = 'M';
  p.SETTINGS.DO_BRANCH = false;
  auto s = std::make_unique<LagState>();
  s->INCUMBENT_IN = -10;
  s->AT_ROOT = true;
  const suite::LagrangianDisplay d = Build_Lag_Display(p, *s, 0);
  // A median run shows no Lagrangian bound rows, coverage distance, target or force box, and here,
  // at the root with branching off, the abort button is neither shown nor enabled.
  EXPECT_EQ(d.upper_bound_label, "Best Upper Bound");
  EXPECT_TRUE(d.best_lag_ub.empty());
  EXPECT_TRUE(d.lag_lb.empty());
  EXPECT_TRUE(d.coverage_distance.empty());
  EXPECT_TRUE(d.target.empty());
  EXPECT_TRUE(d.force_box.empty());
  EXPECT_FALSE(d.abort_visible);
  EXPECT_FALSE(d.abort_enabled);
  EXPECT_EQ(d.exchange, "exchange off");
}

TEST(LagProgress, FinalDisplayShowsTheStateTheRunEndedIn) {
  Problem p = test_support::Random_Problem(12, 12, 74, test_support::Draw::Spread);
  p.MODEL_CODE = 'M';
  p.LAG_ITER = 1200;  // the run's total, as Solve_Lagrangian leaves it
  p.BB_NODES = 3;
  p.BEST_UB_DD = 1729;
  p.BEST_LB_DD = 1729;
  p.BEST_UB = 1729.0L / 300;  // per unit of demand once the run is over
  p.BEST_LB = 1729.0L / 300;
  p.TREE_PATH = "-";
  auto s = std::make_unique<LagState>();
  s->ITER_OFFSET = 1150;  // the last pass started there
  s->LAG_GAP = 11.28L;    // as the last refresh inside that pass saw it
  const suite::LagrangianDisplay d = Build_Final_Lag_Display(p, *s, 0);
  // LAG_ITER already holds the run's total, so both counts read 1200 rather than adding
  // ITER_OFFSET 1150 again.
  EXPECT_EQ(d.iterations, "         1200");
  EXPECT_EQ(d.bb_iterations, "         1200");
  // The bounds come from the undivided _DD values 1729, not the per-unit 1729 / 300, and the
  // percentage is recomputed from them instead of taken from LAG_GAP.
  EXPECT_EQ(d.upper_bound, "1,729.00");
  EXPECT_EQ(d.lower_bound, "1,729.00");
  EXPECT_EQ(d.percent, "0.0000000");
  EXPECT_EQ(d.gauge_percent, 100);

  p.ABORT_REQUESTED = true;  // a stopped run keeps the explored share of its path
  p.BEST_LB_DD = 1700;
  const suite::LagrangianDisplay stopped = Build_Final_Lag_Display(p, *s, 0);
  // The path "-" holds no '+', so the gauge reads 0; the percentage is (1729 - 1700) / 1700 x 100
  // = 1.7058824.
  EXPECT_EQ(stopped.gauge_percent, 0);
  EXPECT_EQ(stopped.percent, "1.7058824");
}

TEST(LagProgress, MedianPassRefreshesEveryFiftyIterationsAndPausesEachTime) {
  Problem p = test_support::Random_Problem(14, 14, 73, test_support::Draw::Spread);
  p.MODEL_CODE = 'M';
  p.SETTINGS.LAG_REFRESH_PAUSE = 30;
  p.RUN_ALG_CLASS = 2;  // as in a run: the searches inside the pass stay silent
  p.SETTINGS.PCT_DIFF_COVER = 0;
  auto s = std::make_unique<LagState>();
  s->AT_ROOT = true;
  enumeration::Context run;
  bool success = false;
  Median_Lagrangian(p, *s, run.ctx, 3, success, 1e30L, 0, 1);
  int expected = 0;
  // Refreshes fall on iterations 1, 51, 101 and so on: a pass of 120 iterations would count three,
  // each with one 30 ms pause.
  for (int k = 1; k <= p.LAG_ITER; ++k)
    if (k % 50 == 1) ++expected;
  EXPECT_EQ(static_cast<int>(run.progress.lagrangian.size()), expected);
  EXPECT_EQ(run.progress.pauses, expected);
  EXPECT_EQ(run.progress.paused_ms, 30LL * expected);

  Problem quiet = test_support::Random_Problem(14, 14, 73, test_support::Draw::Spread);
  // With SHOW_LAG_PROGRESS off the pass records no refresh.
  quiet.SHOW_LAG_PROGRESS = false;
  auto t = std::make_unique<LagState>();
  t->AT_ROOT = true;
  enumeration::Context silent;
  Median_Lagrangian(quiet, *t, silent.ctx, 3, success, 1e30L, 0, 1);
  EXPECT_TRUE(silent.progress.lagrangian.empty());

  // The smallest refresh interval refreshes at every iteration.
  Problem every = test_support::Random_Problem(14, 14, 73, test_support::Draw::Spread);
  every.MODEL_CODE = 'M';
  every.RUN_ALG_CLASS = 2;
  every.SETTINGS.MED_REFRESH_EVERY = 1;
  auto u = std::make_unique<LagState>();
  u->AT_ROOT = true;
  enumeration::Context each;
  Median_Lagrangian(every, *u, each.ctx, 3, success, 1e30L, 0, 1);
  // With MED_REFRESH_EVERY 1 the refreshes equal the iterations in number.
  EXPECT_EQ(static_cast<int>(each.progress.lagrangian.size()), every.LAG_ITER);
}

}  // namespace
}  // namespace locavant
