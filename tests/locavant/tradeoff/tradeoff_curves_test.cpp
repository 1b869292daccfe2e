// The per-count curves: the median exchange curve on pmed1 against the proven optima of its
// first ten counts, and the rules of the three curves on small problems.
#include <gtest/gtest.h>

#include "common/recording.h"
#include "locavant/lagrangian/lagrangian_solve.h"
#include "locavant/tradeoff/tradeoff_run.h"
#include "tests/locavant/heuristics/run_support.h"
#include "tests/locavant/lagrangian/orlib_instances.h"

namespace locavant {
namespace {

using testing::ScriptedRun;

TEST(TradeoffCurves, MedianExchangeCurveOnPmed1IsNearTheOptimumOfEveryCount) {
  const auto dir = orlib::Test_Instances("orlib-tradeoff", {"pmed1"});
  ASSERT_TRUE(dir) << "tests/data/orlib could not be converted";
  const orlib::Instance inst = orlib::Expected(*dir).at("pmed1");
  Problem p = orlib::Load(*dir, inst);
  // With a zero coverage distance the run builds the median exchange curve for every count from 1
  // to Numbnodes.
  p.COVERAGE_DISTANCE = 0;
  p.MODEL_CODE = kPMedian;
  p.MEDIAN_ALG = 'E';
  p.EXCHANGE_WHEN = 'E';
  ScriptedRun run;
  const RunResult out = Execute_Tradeoff(p, run.ctx);
  ASSERT_FALSE(out.Failed());
  ASSERT_EQ(p.NUMB_OPEN, p.Numbnodes);
  EXPECT_TRUE(p.SOLUTION_READY);
  // With every node open each demand is served by its own site, so the average distance at the
  // last count is 0, and it must never rise with more facilities.
  EXPECT_EQ(p.CURVE_VALUE[p.Numbnodes], 0);
  for (int k = 2; k <= p.Numbnodes; ++k) EXPECT_LE(p.CURVE_VALUE[k], p.CURVE_VALUE[k - 1]) << k;

  for (int k = 1; k <= 10; ++k) {
    Problem exact = orlib::Load(*dir, inst);
    exact.MODEL_CODE = kPMedian;
    exact.RUN_ALG_CLASS = kExactClass;
    exact.NUMB_TO_LOCATE = static_cast<Word>(k);
    exact.SHOW_LAG_PROGRESS = false;
    ASSERT_FALSE(Solve_Lagrangian(exact, run.ctx).Failed());
    // A bound gap under 1 counts as a proved optimum for count k.
    ASSERT_LT(exact.BEST_UB_DD - exact.BEST_LB_DD, 1) << "count " << k << " not proved";
    // The curve holds average distance, so the exact weighted total is divided by TOTAL_DEMAND
    // before allowing the curve 5 percent above it.
    const Extended optimum = exact.BEST_UB_DD / exact.TOTAL_DEMAND;
    EXPECT_GE(p.CURVE_VALUE[k], optimum - 1e-9L) << k;
    EXPECT_LE(p.CURVE_VALUE[k], optimum * 1.05L) << "count " << k;
  }
}

}  // namespace
}  // namespace locavant
