// The exact P-median (plain and weighted) and fixed-charge runs on small random problems,
// checked against exhaustive enumeration, and the edges of their passes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "locavant/lagrangian/branch_bound.h"
#include "locavant/lagrangian/fixed_lagrangian.h"
#include "locavant/lagrangian/lagrangian_solve.h"
#include "locavant/lagrangian/median_lagrangian.h"
#include "tests/locavant/lagrangian/enumeration.h"

namespace locavant {
namespace {

using enumeration::Context;

// One P-median case, checked against the enumeration of every allowed set of exactly P sites.
struct MedianCase {
  unsigned seed;
  int nodes, demands, P;
  std::vector<int> forced_in, forced_out;
  int iterations;        // per tree node; small values force deep trees
  Extended weight = 0;   // DIST_WEIGHT beyond the coverage distance
  double coverage = -1;  // -1: unset
};

TEST(ExactMedian, MatchesEnumerationIncludingTheWeightedObjective) {
  const MedianCase cases[] = {
      {31, 12, 12, 3, {}, {}, 1200},
      {32, 14, 14, 4, {}, {}, 10},
      {33, 13, 10, 2, {}, {}, 10},
      {34, 14, 14, 5, {2}, {1, 3}, 10},
      {35, 12, 12, 10, {}, {4}, 10},
      {36, 14, 14, 3, {}, {}, 10, 50, 25},
      {37, 12, 12, 4, {}, {}, 1200, 1000, 20},
      {38, 14, 12, 2, {}, {}, 10},
      {39, 10, 10, 2, {3, 7}, {}, 10},  // every facility forced in: the root is a leaf
  };
  for (const MedianCase& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    Problem p =
        test_support::Random_Problem(c.nodes, c.demands, c.seed, test_support::Draw::Spread);
    if (c.coverage >= 0) fixture::Set_Coverage(p, c.coverage);
    for (const int j : c.forced_in) p.NODE[j].STATUS = 1;
    for (const int j : c.forced_out) p.NODE[j].STATUS = -1;
    p.MODEL_CODE = 'M';
    p.RUN_ALG_CLASS = 2;
    p.NUMB_TO_LOCATE = static_cast<Word>(c.P);
    p.DIST_WEIGHT = c.weight;
    // The same cap applies to the root and every later tree node.
    p.SETTINGS.ROOT_ITER = p.SETTINGS.MAX_ITER = c.iterations;
    // Coverage is set only when the case gives one; far carries it to Weighted_Distance together
    // with the weight, and is -1 when unset.
    const Extended far = c.coverage >= 0 ? c.coverage : -1;

    Extended optimum = 1e30L;
    enumeration::For_Each_Subset(p, c.P, [&](const std::vector<int>& s) {
      optimum = std::min(optimum, test_support::Weighted_Distance(p, s, c.weight, far));
    });

    Context run;
    ASSERT_FALSE(Solve_Lagrangian(p, run.ctx).Failed());
    ASSERT_FALSE(p.STOP_RUN);
    const auto sites = enumeration::Best_Located(p);
    EXPECT_EQ(static_cast<int>(sites.size()), c.P);
    for (const int j : c.forced_in) EXPECT_TRUE(p.BEST_LOCATED[j]) << j;
    for (const int j : c.forced_out) EXPECT_FALSE(p.BEST_LOCATED[j]) << j;
    // Compared exactly: Spread draws give whole-number costs, so any order of the sums reaches the
    // same value.
    EXPECT_EQ(test_support::Weighted_Distance(p, sites, c.weight, far), optimum);
    EXPECT_EQ(p.BEST_UB_DD, optimum);
    EXPECT_LE(p.BEST_LB_DD, p.BEST_UB_DD);
    // BEST_UB is the weighted distance per unit of demand, BEST_UB_DD divided by TOTAL_DEMAND.
    EXPECT_EQ(p.BEST_UB, p.BEST_UB_DD / p.TOTAL_DEMAND);
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
      const Word j = p.NODE[i].ASSIGNED_TO;
      ASSERT_TRUE(p.NODE[j].LOCATED) << i;
      // Each demand node must end at its nearest chosen site.
      EXPECT_EQ(p.NODE[i].ASSIGNED_DIST, test_support::Nearest_Distance(p, i, sites)) << i;
    }
  }
}

TEST(ExactFixedCharge, MatchesEnumerationWithTheNumberFixedOrOptimised) {
  // cost_per_mile scales the demand-weighted distance against the fixed costs; P -1 lets the
  // number of sites vary.
  struct Case {
    unsigned seed;
    int nodes, demands, P;
    std::vector<int> forced_out;
    int iterations;
    Extended cost_per_mile;
  };
  const Case cases[] = {
      {41, 10, 10, -1, {}, 400, 1},   {42, 12, 12, -1, {}, 10, 1},  {43, 12, 12, 3, {}, 10, 1},
      {44, 12, 9, -1, {1, 2}, 10, 2}, {45, 11, 11, 4, {5}, 400, 1}, {46, 12, 12, -1, {}, 10, 0.2L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    Problem p =
        test_support::Random_Problem(c.nodes, c.demands, c.seed, test_support::Draw::Spread);
    for (const int j : c.forced_out) p.NODE[j].STATUS = -1;
    p.COST_PER_MILE = c.cost_per_mile;
    p.MODEL_CODE = 'F';
    p.RUN_ALG_CLASS = 2;
    p.NUMB_FIXED_TO_LOCATE = c.P;
    p.SETTINGS.FIX_ROOT_ITER = p.SETTINGS.FIX_MAX_ITER = c.iterations;

    Extended optimum = 1e30L;
    // With P -1 every size from 1 to nodes is enumerated, otherwise size P alone.
    for (int k = 1; k <= c.nodes; ++k) {
      if (c.P > 0 && k != c.P) continue;
      enumeration::For_Each_Subset(p, k, [&](const std::vector<int>& s) {
        optimum = std::min(optimum, test_support::Fixed_Cost_Of(p, s));
      });
    }

    Context run;
    ASSERT_FALSE(Solve_Lagrangian(p, run.ctx).Failed());
    ASSERT_FALSE(p.STOP_RUN);
    const auto sites = enumeration::Best_Located(p);
    if (c.P > 0) {
      EXPECT_EQ(static_cast<int>(sites.size()), c.P);
    }
    for (const int j : c.forced_out) EXPECT_FALSE(p.BEST_LOCATED[j]) << j;
    // The tree stops within 0.9 x cost per mile of the optimum.
    const Extended cost = test_support::Fixed_Cost_Of(p, sites);
    EXPECT_EQ(cost, p.BEST_UB);
    // The tree may stop up to 0.9 x cost per mile above the optimum, plus 1e-9 for rounding: at
    // cost per mile 0.2 that allows 0.18.
    EXPECT_LT(cost - optimum, 0.9L * c.cost_per_mile + 1e-9L);
    EXPECT_LE(p.BEST_LB, p.BEST_UB);
    // NUMB_TO_LOCATE ends as the number of best sites, also when that number was optimised.
    EXPECT_EQ(p.NUMB_TO_LOCATE, sites.size());
  }
}

TEST(MedianLagrangian, AZeroDirectionStopsThePassAtOnce) {
  // Nodes 20 apart, every node a facility, multipliers 10: each node is served by its own site
  // only, so every assignment count is 1.
  Problem p = fixture::Make_Problem(3, {{0, 20, 40}, {20, 0, 20}, {40, 20, 0}});
  auto s = std::make_unique<LagState>();
  s->AT_ROOT = true;
  Context run;
  bool success = false;
  Median_Lagrangian(p, *s, run.ctx, 3, success, 1e30L, 0, 1);
  ASSERT_TRUE(success);
  // With every count at 1 the direction is zero, so the pass ends after its first iteration with
  // an upper bound of 0, each node serving itself.
  EXPECT_EQ(p.LAG_ITER, 1);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(s->ASSIGN_COUNT[i], 1);
  EXPECT_EQ(p.BEST_UB_DD, 0);
}

TEST(MedianLagrangian, ANegativeDistanceIsReportedOnceAndTheRunGoesOn) {
  // Only the first row holds the negative entry, -5 from node 1 to node 2.
  Problem p = fixture::Make_Problem(3, {{0, -5, 40}, {20, 0, 20}, {40, 20, 0}});
  p.MODEL_CODE = 'M';
  p.NUMB_TO_LOCATE = 1;
  Context run;
  ASSERT_FALSE(Solve_Lagrangian(p, run.ctx).Failed());
  // Exactly one dialog, with this text, and the run is not stopped.
  ASSERT_EQ(run.dialogs.log.size(), 1u);
  EXPECT_EQ(run.dialogs.log[0].text, "In Product Array with negative distance...ERROR!!");
  EXPECT_FALSE(p.STOP_RUN);
}

TEST(ExactMedian, MaxDepthZeroSolvesOnlyTheRootAndAbortKeepsTheBestSolution) {
  Problem base = test_support::Random_Problem(14, 14, 32, test_support::Draw::Spread);
  base.MODEL_CODE = 'M';
  base.NUMB_TO_LOCATE = 4;
  base.SETTINGS.ROOT_ITER = base.SETTINGS.MAX_ITER = 10;

  // Each run works on its own copy of base, so all three start alike.
  Problem deep = base;
  Context run_deep;
  const SearchResult full = Solve_Lagrangian(deep, run_deep.ctx);
  // The full run must branch, so the depth and abort limits below cut a real tree.
  ASSERT_GT(deep.BB_NODES, 1);
  // The result carries the run's figures and the proof of the finished tree.
  EXPECT_EQ(full.status, RunStatus::Proved);
  EXPECT_EQ(full.tree_nodes, deep.BB_NODES);
  EXPECT_EQ(full.iterations, deep.LAG_ITER);
  EXPECT_EQ(full.upper_bound, deep.BEST_UB);
  EXPECT_EQ(full.lower_bound, deep.BEST_LB);
  EXPECT_EQ(full.located, enumeration::Best_Located(deep));

  Problem root = base;
  // A maximum depth of 0 keeps the root only; the run reports LimitReached, yet its best sites
  // still match its upper bound.
  root.SETTINGS.MAX_DEPTH = 0;
  Context run_root;
  const SearchResult cut = Solve_Lagrangian(root, run_root.ctx);
  EXPECT_EQ(root.BB_NODES, 1);
  EXPECT_EQ(cut.status, RunStatus::LimitReached);
  EXPECT_EQ(test_support::Weighted_Distance(root, enumeration::Best_Located(root)),
            root.BEST_UB_DD);
  EXPECT_LE(root.BEST_LB_DD, root.BEST_UB_DD);

  Problem stopped = base;
  Context run_stopped;
  // The recording progress is set to ask for an abort at its fifth poll.
  run_stopped.progress.abort_after_polls = 5;
  EXPECT_EQ(Solve_Lagrangian(stopped, run_stopped.ctx).status, RunStatus::StoppedByUser);
  EXPECT_TRUE(stopped.ABORT_REQUESTED);
  EXPECT_LT(stopped.BB_NODES, deep.BB_NODES);
  const auto sites = enumeration::Best_Located(stopped);
  EXPECT_EQ(sites.size(), 4u);
  EXPECT_EQ(test_support::Weighted_Distance(stopped, sites), stopped.BEST_UB_DD);
  // After the abort every status is back at 0, so the statuses set while branching are undone.
  for (int j = 1; j <= stopped.Numbnodes; ++j) EXPECT_EQ(stopped.NODE[j].STATUS, 0) << j;
}

// The entry points check what their callers must guarantee, in every build.
TEST(ExactSearch, PreconditionsAreCheckedAtTheEntry) {
  Problem p = test_support::Random_Problem(6, 6, 5, test_support::Draw::Spread);
  p.MODEL_CODE = kCoveringMedianTradeoff;  // traced by its own tradeoff, no exact solver
  Context run;
  EXPECT_THROW(Solve_Lagrangian(p, run.ctx), std::logic_error);
  // A state sized by NODE_CAPACITY; tree inputs 0 and Numbnodes + 1 lie outside the nodes
  // 1..Numbnodes and each must throw.
  LagState s(p.NODE_CAPACITY);
  EXPECT_THROW(Branch_Fixed(p, s, run.ctx, TreeInput{0}), std::logic_error);
  EXPECT_THROW(Branch_Fixed(p, s, run.ctx, TreeInput{p.Numbnodes + 1}), std::logic_error);
  // No tree node is counted when the entry checks fail.
  EXPECT_EQ(p.BB_NODES, 0);
}

// A tree whose root has every facility forced in evaluates that solution directly: the fixed
// charge as cost per mile x the demand-weighted distance plus the fixed costs, the weighted
// median as the demand-weighted distance plus the weight x the demand beyond the coverage
// distance. Fractional demands and costs make any other order of the sums show in the last bit.
TEST(BranchAndBound, AFullyForcedRootIsValuedLikeItsSolution) {
  // Column 1 holds each node's distance to node 2: 7, 0, 11 and 17.
  const fixture::Matrix dist = {{0, 7, 13, 29}, {7, 0, 11, 17}, {13, 11, 0, 5}, {29, 17, 5, 0}};
  const std::vector<Extended> fixed = {1.7L, 3.1L, 2.3L, 0.9L};
  struct Case {
    char model;
    std::vector<Extended> demands;
    Extended cost_per_mile, weight;
  };
  const Case cases[] = {
      {'F', {8.46L, 1.4L, 1.25L, 3.69L}, 0.7L, 0},
      {'M', {7.6L, 4.33L, 2.49L, 2.5L}, 1, 0.37L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.model));
    Problem p = fixture::Make_Problem(4, dist, c.demands, fixed);
    // With coverage 10, nodes 3 and 4, at 11 and 17, lie beyond it; in the median case they put
    // 2.49 + 2.5 = 4.99 of demand beyond.
    fixture::Set_Coverage(p, 10);
    // With one facility to locate and node 2 forced in, the root has nothing left to branch on.
    p.NODE[2].STATUS = 1;
    p.MODEL_CODE = c.model;
    p.RUN_ALG_CLASS = 2;
    p.NUMB_TO_LOCATE = 1;
    p.NUMB_FIXED_TO_LOCATE = 1;
    p.COST_PER_MILE = c.cost_per_mile;
    p.DIST_WEIGHT = c.weight;
    Context run;
    ASSERT_FALSE(Solve_Lagrangian(p, run.ctx).Failed());
    ASSERT_FALSE(p.STOP_RUN);
    EXPECT_EQ(p.BB_NODES, 1);
    Extended distance = 0, beyond = 0;
    for (int i = 1; i <= 4; ++i) {
      // Summed in node order: for the fixed charge 8.46 x 7 + 1.4 x 0 + 1.25 x 11 + 3.69 x 17 =
      // 135.7, so the upper bound is 0.7 x 135.7 + 3.1.
      distance += c.demands[i - 1] * dist[i - 1][1];
      // Strictly beyond: a node exactly at 10 would not count.
      if (dist[i - 1][1] > 10) beyond += c.demands[i - 1];
    }
    if (c.model == 'F')
      EXPECT_EQ(p.BEST_UB, c.cost_per_mile * distance + fixed[1]);
    else
      EXPECT_EQ(p.BEST_UB_DD, distance + c.weight * beyond);
  }
}

TEST(BranchAndBound, GapTestsNeedMoreThanTheTolerances) {
  // A default problem; only PCT_DIFF_COVER is set for each case.
  Problem p;
  struct Case {
    Extended bound, incumbent, pct;
    bool max_open, min_open;
  };
  const Case cases[] = {
      {100.5L, 100, 0, false, false},  // a gap of 0.5 stops branching either way
      {100, 100.5L, 0, false, false}, {101, 100, 0, true, false},    {100, 101, 0, false, true},
      {110, 100, 10, false, false},  // exactly the percentage difference
      {110, 100, 9.9L, true, false},  {100, 110, 9.9L, false, true},
  };
  // A gap opens only past both the absolute step and the percentage: 0.5 never does, 1 does at 0
  // percent, and 10 on 100 does not at 10 percent but does at 9.9; Max_Gap_Open needs the bound
  // above the incumbent, Min_Gap_Open below it.
  for (const Case& c : cases) {
    p.SETTINGS.PCT_DIFF_COVER = c.pct;
    EXPECT_EQ(Max_Gap_Open(p, c.bound, c.incumbent), c.max_open) << c.bound << " " << c.incumbent;
    EXPECT_EQ(Min_Gap_Open(p, c.bound, c.incumbent), c.min_open) << c.bound << " " << c.incumbent;
  }
}

}  // namespace
}  // namespace locavant
