/*
 * Tests the covering heuristics: greedy adding with optional substitution, the choice of the best
 * single swap, and the substitution report. Most cases use Three_Sites, where greedy's first
 * choice is not in the best pair, so substitution has something to correct. The checks compare
 * progress lines, the open set, CURVE_VALUE and each node's NTIMES against coverage recomputed by
 * Covered_By.
 */
#include "locavant/heuristics/covering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "locavant/problem/coverage.h"
#include "tests/locavant/heuristics/run_support.h"

namespace locavant {
namespace {

using testing::Open_Set;
using testing::ScriptedRun;

// Demand nodes 1..6 (each covering only itself) and candidate sites 7 = A {1,2,3,4},
// 8 = B {1,2,5}, 9 = C {3,4,6}: greedy takes A then B, while B and C together cover all.
Problem Three_Sites(const std::vector<Extended>& demands = {}) {
  const std::vector<std::vector<int>> covers = {{1, 2, 3, 4}, {1, 2, 5}, {3, 4, 6}};
  // Every pair starts at distance 5 and each node at 0 from itself, so with coverage distance 1
  // only the pairs set to 1 below count.
  fixture::Matrix d(9, std::vector<Int32>(9, 5));
  for (int i = 0; i < 9; ++i) d[i][i] = 0;
  for (int s = 0; s < 3; ++s)
    for (int j : covers[s]) d[j - 1][6 + s] = d[6 + s][j - 1] = 1;
  // Only nodes 1..6 carry demand; sites 7..9 carry none.
  Problem p = fixture::Make_Problem(6, d, demands);
  fixture::Set_Coverage(p, 1);
  return p;
}

using testing::Covered_By;

TEST(GreedyAdding, SubstitutionEveryIterationWritesTheExpectedProgress) {
  Problem p = Three_Sites();
  p.SUBSTITUTE = p.SUBSTITUTE_EVERY_ITER = true;
  ScriptedRun run;
  Greedy_Adding(p, run.ctx, 2);
  // A covers 4 of 6 nodes, 66.6667 percent; B then ties C with one new node and the lower site
  // opens; swapping A for C gives {8,9}, covering all 6.
  const std::vector<std::string> expected = {
      "***** NOW WORKING ON LOCATION 1 *****", "66.6667 PERCENT OF DEMANDS ARE COVERED",
      "***** NOW WORKING ON LOCATION 2 *****", "   SUBSTITUTING NODE 9 FOR 7",
      "WHICH INCREASES COVERAGE BY 1",         "100.0000 PERCENT OF DEMANDS ARE COVERED",
  };
  EXPECT_EQ(run.progress.lines, expected);
  EXPECT_EQ(Open_Set(p), (std::vector<int>{8, 9}));
  EXPECT_EQ(p.CURVE_VALUE[2], Covered_By(p, Open_Set(p)));
  EXPECT_EQ(p.CURVE_VALUE[2], 6);
  EXPECT_TRUE(p.SOLUTION_READY);
  EXPECT_TRUE(p.SUBSTITUTION_MADE);
  // NTIMES follows the open set.
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(p.NODE[i].NTIMES, 1) << i;
}

TEST(GreedyAdding, FinalSubstitutionOnlyWhenTheLimitEndedTheLoop) {
  Problem p = Three_Sites();
  p.SUBSTITUTE = true;
  ScriptedRun run;
  Greedy_Adding(p, run.ctx, 2);
  // Without SUBSTITUTE_EVERY_ITER, one substitution follows the two greedy steps, after their four
  // lines.
  EXPECT_EQ(run.progress.lines[4], "<<< Trying Final Exchanges...Please Hang On >>>");
  EXPECT_EQ(run.progress.lines[5], "   SUBSTITUTING NODE 9 FOR 7");
  EXPECT_EQ(Open_Set(p), (std::vector<int>{8, 9}));

  // Everything covered before the limit: the loop stops and no final substitution runs.
  Problem all = Three_Sites();
  all.SUBSTITUTE = true;
  ScriptedRun run2;
  Greedy_Adding(all, run2.ctx, 5);
  // A, B and C together cover all demand at the third step, well before the limit 5.
  EXPECT_EQ(run2.progress.lines.back(), "*** 3 FACILITES COVER AS MUCH DEMAND AS POSSIBLE ***");
  for (const auto& line : run2.progress.lines) EXPECT_EQ(line.find("Final"), std::string::npos);
  EXPECT_EQ(Open_Set(all), (std::vector<int>{7, 8, 9}));
}

TEST(GreedyAdding, LagrangianClassIsSilentAndResetAfterwards) {
  Problem p = Three_Sites();
  // Class 2 writes no progress and makes no pauses, and the run sets it back to 0.
  p.RUN_ALG_CLASS = 2;
  ScriptedRun run;
  Greedy_Adding(p, run.ctx, 2);
  EXPECT_TRUE(run.progress.lines.empty());
  EXPECT_EQ(run.progress.pauses, 0);
  EXPECT_EQ(p.RUN_ALG_CLASS, 0);
}

TEST(GreedyAdding, FixedSitesCountTowardsTheLimit) {
  Problem p = Three_Sites();
  // Forced site 9 and initial site 5 already fill the limit 2, so no greedy step runs.
  p.NODE[9].STATUS = 1;
  p.NODE[5].INITIAL_SOLN = true;
  ScriptedRun run;
  Greedy_Adding(p, run.ctx, 2);
  EXPECT_TRUE(run.progress.lines.empty());
  EXPECT_EQ(Open_Set(p), (std::vector<int>{5, 9}));
  EXPECT_EQ(p.CURVE_VALUE[2], Covered_By(p, {5, 9}));
}

TEST(GreedyAdding, ZeroLimitAfterAnEarlierRunOpensNothing) {
  Problem p = Three_Sites();
  p.SUBSTITUTE = true;
  ScriptedRun run;
  Greedy_Adding(p, run.ctx, 2);
  ASSERT_EQ(p.NUMB_OPEN, 2);
  // No greedy step runs, so only the final substitution could touch the earlier open list.
  ScriptedRun again;
  Greedy_Adding(p, again.ctx, 0);
  // A zero limit clears NUMB_OPEN, every NTIMES and CURVE_VALUE[0].
  EXPECT_EQ(p.NUMB_OPEN, 0);
  EXPECT_TRUE(Open_Set(p).empty());
  EXPECT_TRUE(again.dialogs.log.empty());
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(p.NODE[i].NTIMES, 0) << i;
  EXPECT_EQ(p.CURVE_VALUE[0], 0);
}

TEST(GreedyAdding, EqualNewCoverOpensTheLowerSite) {
  // Two demand nodes far apart, each covering only itself, equal demand.
  Problem p = fixture::Make_Problem(2, {{0, 9}, {9, 0}});
  fixture::Set_Coverage(p, 1);
  ScriptedRun run;
  Greedy_Adding(p, run.ctx, 1);
  // Both sites cover one unit of demand, and the lower index wins.
  EXPECT_EQ(Open_Set(p), (std::vector<int>{1}));
}

TEST(Substitution, GainMustExceedOneHundredth) {
  struct Case {
    Extended demand6;
    bool made;
  };
  // Swapping 7 for 9 gains exactly node 6's demand: 0.01 does not exceed the one-hundredth
  // threshold and 0.02 does.
  for (const Case c : {Case{0.01L, false}, Case{0.02L, true}}) {
    Problem p = Three_Sites({1, 1, 1, 1, 1, c.demand6});
    fixture::Open_Sites(p, {7, 8});
    ScriptedRun run;
    p.NUMB_OPEN = 2;
    const Substitution s = Best_Substitution(p, true);
    EXPECT_EQ(s.close_site, 7);
    EXPECT_EQ(s.open_site, 9);
    EXPECT_EQ(s.gain, Swap_Gain(p, false, 7, 9, 0));
    EXPECT_EQ(Substitute_Sites(p, run.ctx), c.made) << static_cast<double>(c.demand6);
    EXPECT_EQ(p.NODE[9].LOCATED, c.made);
  }
}

TEST(Substitution, ForcedSitesStayAndReportsCarryTheirFlags) {
  Problem p = Three_Sites();
  p.NODE[7].STATUS = 1;
  fixture::Open_Sites(p, {7, 8});
  ScriptedRun run;
  // No swap improves on {7,8}, and forced site 7 stays open.
  EXPECT_FALSE(Substitute_Sites(p, run.ctx));
  EXPECT_TRUE(p.NODE[7].LOCATED);

  // The manual exchange's form of the report: average and cost lines with their signs.
  Make_Substitution(p, run.ctx, 8, 9, true, -12.5L, true, 0.25L, -1);
  const std::vector<std::string> expected = {
      "   SUBSTITUTING NODE 9 FOR 8",
      "WHICH DECREASES COVERAGE BY 1",
      "AND DECREASES AVG. DIST. BY 0.25000000",
      "AND INCREASES TOT. COST BY $12.5000000",
  };
  EXPECT_EQ(run.progress.lines, expected);
  EXPECT_EQ(Open_Set(p), (std::vector<int>{7, 9}));
  // Site 9 takes the slot in OPEN_SITES that site 8 held.
  EXPECT_EQ(p.OPEN_SITES[2], 9);
  EXPECT_EQ(Covered_Demand(p), Covered_By(p, {7, 9}));
}

}  // namespace
}  // namespace locavant
