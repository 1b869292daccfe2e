/*
 * Checks the P-median construction and exchange routines against hand-traced runs on a five-node
 * line and against brute-force savings computed in this file. Each test builds a Problem and runs
 * the greedy, exchange or neighborhood steps through a ScriptedRun, whose recorder captures
 * progress lines and pauses. It then compares the open sites, the assigned cost and the stored
 * curve values with totals recomputed from scratch. The naive helpers read DIST, ASSIGNED_DIST and
 * SECOND_DIST directly, so the assignments and second-closest sites are filled in before the fast
 * and naive savings are compared.
 */
#include "locavant/heuristics/median.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/locavant/heuristics/run_support.h"

namespace locavant {
namespace {

using testing::Open_Set;
using testing::ScriptedRun;
using testing::Weighted_Distance;

// Five nodes on a line at 0, 1, 5, 9 and 10, demand 1 each: the myopic pair {3, 1} is improved
// by exchanging 3 for 4, and replacing 1 by 2 saves exactly nothing.
Problem Line_Problem() {
  // Coordinates are indexed by node number minus one, and DIST is the absolute difference: from
  // node 3 the distances are 5, 4, 0, 4, 5, for a total of 18.
  const std::vector<int> x = {0, 1, 5, 9, 10};
  fixture::Matrix d(5, std::vector<Int32>(5));
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) d[i][j] = std::abs(x[i] - x[j]);
  return fixture::Make_Problem(5, d);
}

// The savings as the plain definition gives them, summed over every demand node in node order.
int Naive_Best_Median_Site(const Problem& p) {
  // Only a strictly positive total beats best, so when no site saves anything the result stays 0.
  // On ties the lower node, found first, is kept.
  Extended best = 0;
  int site = 0;
  for (int i = 1; i <= p.Numbnodes; ++i) {
    if (p.NODE[i].STATUS != 0 || p.NODE[i].LOCATED) continue;
    Extended s = 0;
    for (int j = 1; j <= p.NUMB_DEMANDS; ++j)
      if (p.DIST[j][i] < p.NODE[j].ASSIGNED_DIST)
        s += p.NODE[j].DEMAND * (p.NODE[j].ASSIGNED_DIST - p.DIST[j][i]);
    if (s > best) best = s, site = i;
  }
  return site;
}

// Prices closing open site b and opening candidate i. Nodes served by b move to the nearer of i
// and their second-closest site, which can cost more than now, giving a negative term. Every other
// node gains only if i is closer.
Replacement Naive_Best_Replacement(const Problem& p, int b) {
  Replacement best;
  for (int i = 1; i <= p.Numbnodes; ++i) {
    if (p.NODE[i].LOCATED || p.NODE[i].STATUS != 0) continue;
    Extended s = 0;
    for (int j = 1; j <= p.NUMB_DEMANDS; ++j) {
      const auto& n = p.NODE[j];
      const long long a = n.ASSIGNED_DIST, d = p.DIST[j][i];
      s += n.DEMAND * static_cast<Extended>(n.ASSIGNED_TO == b
                                                ? a - std::min<long long>(d, n.SECOND_DIST)
                                                : std::max<long long>(a - d, 0));
    }
    if (s > best.saving) best = {i, s};
  }
  return best;
}

TEST(MedianHeuristic, ExchangeEveryIterationWritesTheExpectedProgress) {
  Problem p = Line_Problem();
  ScriptedRun run;
  // Node 3 opens first, at 18/5 = 3.6. With node 3 open, nodes 1, 2, 4 and 5 each save 8, so node
  // 1 wins the tie and W = 10. Exchanging 3 for 4 gives 0+1+4+0+1 = 6, a drop of 4/5 = 0.8.
  Median_Heuristic(p, run.ctx, 2, 'E', 'E');
  const std::vector<std::string> expected = {
      "Median 1 located at node 3",
      "  Average Distance = 3.60000000",
      "<<< PROCESSING EXCHANGE OPPORTUNITIES ... HANG ON >>>",
      "Median 2 located at node 1",
      "  Average Distance = 2.00000000",
      "<<< PROCESSING EXCHANGE OPPORTUNITIES ... HANG ON >>>",
      "Node 3 removed",
      "Node 4 replaces it",
      "Reducing average distance by 0.80000000",
  };
  EXPECT_EQ(run.progress.lines, expected);
  EXPECT_EQ(Open_Set(p), (std::vector<int>{1, 4}));
  EXPECT_EQ(Weighted_Distance(p, Open_Set(p)), 6);
  EXPECT_EQ(p.CURVE_VALUE[1], 3.6L);
  EXPECT_EQ(p.CURVE_VALUE[2], 6.0L / 5);
  EXPECT_TRUE(testing::Assignments_Consistent(p));
  // Each group of lines pauses once.
  EXPECT_EQ(run.progress.pauses, 5);
}

TEST(MedianHeuristic, NeighborhoodReportsReassignmentEvenWhenNothingMoves) {
  Problem p = Line_Problem();
  ScriptedRun run;
  // Neighborhood search reaches the same swap. Its reassignment pass then finds every node already
  // at its nearest median and reports a zero reduction.
  Median_Heuristic(p, run.ctx, 2, 'N', 'E');
  const std::vector<std::string> expected = {
      "Median 1 located at node 3",
      "  Average Distance = 3.60000000",
      "<<< PROCESSING NEIGHBORHOOD OPPORTUNITIES ... HANG ON >>>",
      "Median 2 located at node 1",
      "  Average Distance = 2.00000000",
      "<<< PROCESSING NEIGHBORHOOD OPPORTUNITIES ... HANG ON >>>",
      "Node 3 removed",
      "Node 4 replaces it",
      "Reducing average distance by 0.80000000",
      "REASSIGNING DEMAND NODES TO NEW MEDIANS",
      "   REDUCES AVERAGE DISTANCE BY 0.00",
  };
  EXPECT_EQ(run.progress.lines, expected);
  EXPECT_EQ(Open_Set(p), (std::vector<int>{1, 4}));
  EXPECT_EQ(Assigned_Cost(p), 6);
}

TEST(MedianHeuristic, TiesGoToTheLowerNodeAndZeroSavingsAreNotMade) {
  // Three nodes all 1 apart: every site saves the same, so 1 then 2 open.
  Problem p = fixture::Make_Problem(3, {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}});
  ScriptedRun run;
  Myopic_Median(p, run.ctx, 2);
  EXPECT_EQ(Open_Set(p), (std::vector<int>{1, 2}));

  // On the line, with {1, 4} open, moving 1 to 2 saves exactly 0 and is not taken.
  Problem line = Line_Problem();
  fixture::Open_Sites(line, {1, 4});
  // Assignments and second-closest distances are set before pricing a replacement, since the naive
  // savings read both.
  Median_Objective(line);
  Find_Second_Closest(line);
  // Moving site 1 to node 2 puts node 1 at distance 1 (up 1) and node 2 at 0 (down 1), a net 0.
  EXPECT_EQ(Best_Replacement(line, 1).site, 0);
  EXPECT_FALSE(Exchange_Search(line, run.ctx, 2));
}

TEST(MedianHeuristic, ForcedAndInitialSitesOpenFirstAndStay) {
  Problem p = Line_Problem();
  p.NODE[5].STATUS = 1;
  p.NODE[2].INITIAL_SOLN = true;
  p.NODE[3].STATUS = -1;
  ScriptedRun run;
  // P below the fixed sites: no greedy step runs.
  Myopic_Median(p, run.ctx, 1);
  // Both fixed sites open even though P is 1: node 5 is forced in and node 2 comes from the
  // initial solution.
  EXPECT_EQ(Open_Set(p), (std::vector<int>{2, 5}));
  Median_Heuristic(p, run.ctx, 3, 'E', 'E');
  const auto open = Open_Set(p);
  EXPECT_EQ(open.size(), 3u);
  EXPECT_TRUE(p.NODE[5].LOCATED);
  EXPECT_FALSE(p.NODE[3].LOCATED);
  EXPECT_EQ(Assigned_Cost(p), Weighted_Distance(p, open));
}

TEST(MedianHeuristic, FastSavingsEqualTheNodeOrderFormulas) {
  for (std::uint32_t seed = 1; seed <= 25; ++seed) {
    SCOPED_TRACE(seed);
    Problem p = testing::Random_Problem(30, 24, seed, test_support::Draw::Tied, 8);
    // Every third seed forces one of nodes 1 to 7 in and every fourth forces one of nodes 10 to 14
    // out, so the fast and naive savings are also compared under fixed statuses.
    if (seed % 3 == 0) p.NODE[seed % 7 + 1].STATUS = 1;
    if (seed % 4 == 0) p.NODE[seed % 5 + 10].STATUS = -1;
    ScriptedRun run;
    p.RUN_ALG_CLASS = 2;
    Myopic_Median(p, run.ctx, 1);
    for (int k = 2; k <= 6; ++k) {
      ASSERT_EQ(Best_Median_Site(p), Naive_Best_Median_Site(p));
      const int s = Best_Median_Site(p);
      if (s == 0) break;
      Add_Median(p, run.ctx, k, s);
      Find_Second_Closest(p);
      for (int b : Open_Set(p)) {
        const Replacement fast = Best_Replacement(p, b);
        const Replacement naive = Naive_Best_Replacement(p, b);
        ASSERT_EQ(fast.site, naive.site);
        ASSERT_EQ(fast.saving, naive.saving);
      }
    }
  }
}

TEST(MedianHeuristic, SearchesEndInLocallyOptimalConsistentSolutions) {
  for (const char alg : {'E', 'N'}) {
    for (const char when : {'E', 'L'}) {
      for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(std::string(1, alg) + when + std::to_string(seed));
        Problem p = testing::Random_Problem(28, 22, seed * 7);
        ScriptedRun run;
        p.RUN_ALG_CLASS = 2;
        Median_Heuristic(p, run.ctx, 4, alg, when);
        const auto open = Open_Set(p);
        ASSERT_EQ(open.size(), 4u);
        ASSERT_TRUE(testing::Assignments_Consistent(p));
        const long double w = Weighted_Distance(p, open);
        EXPECT_NEAR(static_cast<double>(Assigned_Cost(p)), static_cast<double>(w), 1e-9);
        // The curve value is the average distance, so multiplying it by total demand must give
        // back the weighted distance.
        EXPECT_NEAR(static_cast<double>(p.CURVE_VALUE[4] * p.TOTAL_DEMAND), static_cast<double>(w),
                    1e-9);
        if (alg != 'E') continue;
        // No single exchange improves an exchange-search result.
        for (int b : open)
          for (int i = 1; i <= p.Numbnodes; ++i) {
            if (p.NODE[i].LOCATED) continue;
            auto other = open;
            std::replace(other.begin(), other.end(), b, i);
            EXPECT_GE(Weighted_Distance(p, other), w - 1e-9) << b << " -> " << i;
          }
      }
    }
  }
}

TEST(MedianHeuristic, ManualExchangePrimitives) {
  Problem p = Line_Problem();
  fixture::Open_Sites(p, {1, 3});
  Median_Objective(p);  // W = 10
  p.SECOND_VALID = false;
  // Swap_Savings equals the drop of W computed from scratch, negative ones included.
  for (int b : {1, 3})
    for (int d : {2, 4, 5}) {
      std::vector<int> other = {1, 3};
      std::replace(other.begin(), other.end(), b, d);
      EXPECT_EQ(Swap_Savings(p, b, d), 10 - Weighted_Distance(p, other)) << b << "->" << d;
    }
  // Out 3, in 4 gives {1, 4} at 6, saving 4. Out 3, in 5 saves 3, and out 1, in 2 saves 0.
  const Swap best = Best_Swap(p, false);
  EXPECT_EQ(best.out, 3);
  EXPECT_EQ(best.in, 4);
  EXPECT_EQ(best.value, 4);
  // Restricted: a marked open site may not go to an unmarked closed one.
  p.NODE[3].SOLN_MARK = 1;
  p.NODE[1].SOLN_MARK = 1;
  // Both open sites are marked and every closed site is not, so no swap is allowed and no outgoing
  // site is reported.
  EXPECT_EQ(Best_Swap(p, true).out, 0);
  EXPECT_EQ(Best_Swap(p, true).value, -10);

  // Closing site 1 moves nodes 1 and 2 to site 3, at distances 5 and 4, and SECOND_VALID stays
  // false.
  Remove_Median(p, 1);
  EXPECT_FALSE(p.NODE[1].LOCATED);
  EXPECT_EQ(p.NODE[1].ASSIGNED_TO, 3);
  EXPECT_EQ(p.NODE[2].ASSIGNED_DIST, 4);
  EXPECT_FALSE(p.SECOND_VALID);
}

TEST(MedianHeuristic, SingleFacilityPricesRemovalAgainstTheCandidateAlone) {
  Problem p = Line_Problem();
  fixture::Open_Sites(p, {1});
  Median_Objective(p);
  Find_Second_Closest(p);
  EXPECT_EQ(p.NODE[2].SECOND_DIST, INT_MAX);
  EXPECT_EQ(p.NODE[2].SECOND_TO, 0);
  // Moving the single facility from 1 to 3 saves 25 - 18.
  const Replacement r = Best_Replacement(p, 1);
  EXPECT_EQ(r.site, 3);
  EXPECT_EQ(r.saving, 7);
}

}  // namespace
}  // namespace locavant
