// The covering-median tradeoff against exhaustive enumeration on small random instances, and
// the guards that end its loops where a solve cannot reproduce a value.
#include <gtest/gtest.h>

#include <algorithm>

#include "locavant/lagrangian/lagrangian_solve.h"
#include "locavant/tradeoff/covering_median.h"
#include "locavant/tradeoff/tradeoff_run.h"
#include "tests/locavant/lagrangian/enumeration.h"

namespace locavant {
namespace {

using enumeration::Context;

std::vector<int> Sites_Of(const TRADEOFF_POINT& t) {
  std::vector<int> sites;
  for (std::size_t j = 1; j < t.located.size(); ++j)
    if (t.located[j]) sites.push_back(static_cast<int>(j));
  return sites;
}

Problem Covering_Median_Problem(unsigned seed, int n, double coverage, int P) {
  Problem p = test_support::Random_Problem(n, n, seed, test_support::Draw::Spread);
  fixture::Set_Coverage(p, coverage);
  p.MODEL_CODE = kCoveringMedianTradeoff;
  p.RUN_ALG_CLASS = kExactClass;
  p.NUMB_TO_LOCATE = static_cast<Word>(P);
  p.SHOW_LAG_PROGRESS = false;
  return p;
}

struct Instance {
  unsigned seed;
  int nodes;
  double coverage;
  int facilities;
};

class CoveringMedianRandom : public ::testing::TestWithParam<Instance> {};

TEST_P(CoveringMedianRandom, PointsAreNonDominatedAndEndAtBothOptima) {
  const Instance inst = GetParam();
  Problem p = Covering_Median_Problem(inst.seed, inst.nodes, inst.coverage, inst.facilities);
  Context run;
  const RunResult out = Execute_Tradeoff(p, run.ctx);
  ASSERT_FALSE(out.Failed()) << ::testing::PrintToString(run.dialogs.Texts());
  const auto& list = p.TRADEOFF_LIST;
  ASSERT_FALSE(list.empty());
  EXPECT_TRUE(p.SOLUTION_READY);
  const Extended far = static_cast<Extended>(p.COVERAGE_DISTANCE) / 10000;

  // Every point is its own solution: P sites, values recomputed from the distances.
  for (const TRADEOFF_POINT& t : list) {
    const std::vector<int> sites = Sites_Of(t);
    EXPECT_EQ(static_cast<int>(sites.size()), inst.facilities);
    EXPECT_EQ(t.objective, test_support::Weighted_Distance(p, sites));
    EXPECT_EQ(t.coverage, test_support::Covered_Within(p, sites, far));
  }
  // From the least coverage to the greatest, and no point beaten on both objectives.
  for (std::size_t a = 0; a < list.size(); ++a) {
    if (a > 0) {
      EXPECT_LE(list[a - 1].coverage, list[a].coverage);
    }
    for (std::size_t b = 0; b < list.size(); ++b) {
      if (a == b) continue;
      const bool beaten =
          list[b].coverage >= list[a].coverage && list[b].objective <= list[a].objective &&
          (list[b].coverage > list[a].coverage || list[b].objective < list[a].objective);
      EXPECT_FALSE(beaten) << "point " << a << " is dominated by point " << b;
    }
  }
  // The end points: the P-median optimum, and the largest coverage at its least distance.
  Extended best_median = 1e30L, best_cover = -1, cover_distance = 1e30L;
  enumeration::For_Each_Subset(p, inst.facilities, [&](const std::vector<int>& sites) {
    best_median = std::min(best_median, test_support::Weighted_Distance(p, sites));
    const Extended c = test_support::Covered_Within(p, sites, far);
    const Extended z = test_support::Weighted_Distance(p, sites);
    if (c > best_cover || (c == best_cover && z < cover_distance)) {
      best_cover = c;
      cover_distance = z;
    }
  });
  EXPECT_EQ(list.front().objective, best_median);
  EXPECT_EQ(list.back().coverage, best_cover);
  EXPECT_EQ(list.back().objective, cover_distance);
  EXPECT_GE(p.ICP_VALUE, 0);
}

INSTANTIATE_TEST_SUITE_P(Instances, CoveringMedianRandom,
                         ::testing::Values(Instance{3, 10, 25, 2}, Instance{11, 12, 30, 3},
                                           Instance{29, 12, 20, 3}));

// The exact solvers agree with the end points: maximum covering and P-median by Lagrangian
// relaxation with the same number of facilities.
TEST(CoveringMedian, EndPointsMatchTheExactSolvers) {
  Problem p = Covering_Median_Problem(11, 12, 30, 3);
  Context run;
  ASSERT_FALSE(Execute_Tradeoff(p, run.ctx).Failed());
  const auto list = p.TRADEOFF_LIST;

  Problem cover = Covering_Median_Problem(11, 12, 30, 3);
  cover.MODEL_CODE = kMaxCovering;
  ASSERT_FALSE(Solve_Lagrangian(cover, run.ctx).Failed());
  EXPECT_EQ(list.back().coverage, cover.BEST_LB);

  Problem median = Covering_Median_Problem(11, 12, 30, 3);
  median.MODEL_CODE = kPMedian;
  ASSERT_FALSE(Solve_Lagrangian(median, run.ctx).Failed());
  EXPECT_EQ(list.front().objective, median.BEST_UB_DD);
}

// Without a coverage distance every point covers nothing: the ordering still ends, with both
// end points in the list and the measures at 1.
TEST(CoveringMedian, PointsOfNoCoverageAreOrderedAndTheRunEnds) {
  Problem p = test_support::Random_Problem(6, 6, 5, test_support::Draw::Spread);
  p.MODEL_CODE = kCoveringMedianTradeoff;
  p.RUN_ALG_CLASS = kExactClass;
  p.NUMB_TO_LOCATE = 2;
  p.SHOW_LAG_PROGRESS = false;
  p.COVERAGE_DISTANCE = kCoverageUnset;
  Context run;
  const RunResult out = Execute_Tradeoff(p, run.ctx);
  ASSERT_FALSE(out.Failed()) << ::testing::PrintToString(run.dialogs.Texts());
  ASSERT_EQ(p.TRADEOFF_LIST.size(), 2u);
  for (const TRADEOFF_POINT& t : p.TRADEOFF_LIST) EXPECT_EQ(t.coverage, 0);
  EXPECT_EQ(p.ICP_VALUE, 1);
  EXPECT_EQ(p.IPF_VALUE_NORM, 1);
}

// Two points of equal coverage bracket no weight: no solve, no point.
TEST(CoveringMedian, EqualCoveragesAddNoPoint) {
  Problem p = Covering_Median_Problem(3, 10, 25, 2);
  p.NUMB_OPEN = 2;
  Context run;
  Add_Intermediate_Points(p, run.ctx, 40, 300, 40, 200);
  EXPECT_TRUE(p.TRADEOFF_LIST.empty());
  EXPECT_EQ(p.BB_NODES, 0);
}

// Ordering: ascending coverage, equal coverages in the reverse of their list order, zeros kept.
TEST(CoveringMedian, OrderingReversesEqualCoverages) {
  Problem p;
  for (const auto& [c, z] :
       std::vector<std::pair<int, int>>{{5, 1}, {0, 2}, {5, 3}, {9, 4}, {0, 5}})
    p.TRADEOFF_LIST.push_back({static_cast<Extended>(z), static_cast<Extended>(c), 0, {}});
  Order_Tradeoff_List(p);
  std::vector<int> order;
  for (const auto& t : p.TRADEOFF_LIST) order.push_back(static_cast<int>(t.objective));
  EXPECT_EQ(order, (std::vector<int>{5, 2, 3, 1, 4}));
}

// An abort ends the run at once and keeps what was found.
TEST(CoveringMedian, AbortKeepsThePointsFound) {
  Problem p = Covering_Median_Problem(29, 12, 20, 3);
  p.SHOW_LAG_PROGRESS = true;
  Context run;
  run.progress.abort_after_polls = 40;
  const RunResult out = Execute_Tradeoff(p, run.ctx);
  EXPECT_FALSE(out.Failed());
  EXPECT_TRUE(out.Stopped_By_User());
  EXPECT_EQ(run.dialogs.Texts().back(), "Program Stopped at User Request");
  for (std::size_t k = 1; k < p.TRADEOFF_LIST.size(); ++k)
    EXPECT_LE(p.TRADEOFF_LIST[k - 1].coverage, p.TRADEOFF_LIST[k].coverage);
  EXPECT_EQ(p.SOLUTION_READY, !p.TRADEOFF_LIST.empty());
}

}  // namespace
}  // namespace locavant
