// The integrated inventory/location model: its site subproblem against all subsets, its branch
// and bound against exhaustive enumeration of site sets and assignments (costs recomputed here
// from the inputs), and the runs that must end with a solution.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "locavant/lagrangian/ilm_lagrangian.h"
#include "locavant/lagrangian/lagrangian_solve.h"
#include "locavant/problem/ilm_model.h"
#include "locavant/shell/solve.h"
#include "tests/locavant/lagrangian/enumeration.h"

namespace locavant {
namespace {

using enumeration::Context;

// The model's cost of sites `open` with node i served by assign[i], from the inputs alone.
struct IndependentCost {
  // Held by reference, so the problem must outlive the cost object; demands, distances, settings
  // and fixed costs are read from it at every call.
  const Problem& p;
  // The plant sites that costs are measured from; the tests pass the same nodes they mark
  // PLANT_SELECTED, and an empty list makes every plant distance 0.
  std::vector<int> plants;

  // Distance from site j to its nearest plant, the minimum of DIST[k][j] over the plants; the 1e35
  // start lies above any distance, and with no plants the shipping terms keep only their constant
  // parts.
  Extended Plant_Distance(int j) const {
    if (plants.empty()) return 0;
    Extended a = 1e35L;
    for (int k : plants) a = std::min<Extended>(a, p.DIST[k][j]);
    return a;
  }
  // The coefficient of the square root of a site's served demand: an order term K, whose shipping
  // part grows with the plant distance, plus a safety term; both carry HOLDING_COST as a factor,
  // so a holding cost of 0 makes the whole factor 0.
  Extended Root_Factor(int j) const {
    const Settings& s = p.SETTINGS;
    const Extended ship = s.SHIP_CONST + s.SHIP_MILEAGE * Plant_Distance(j);
    const Extended K = std::sqrt(static_cast<Extended>(s.DAYS_PER_YEAR) * 2 * s.INV_WEIGHT *
                                 s.HOLDING_COST * (s.ORDER_COST + s.TRANS_WEIGHT * ship));
    return K + std::sqrt(s.LEAD_TIME * s.VAR_TO_MEAN) * s.INV_WEIGHT * s.HOLDING_COST * s.Z_ALPHA;
  }
  // Yearly cost of serving node i from site j: delivery over the distance plus per-unit plant
  // shipping, scaled by the days per year, TRANS_WEIGHT and the node's demand.
  Extended Transport(int i, int j) const {
    const Settings& s = p.SETTINGS;
    Extended d = p.DIST[i][j];
    // COVERAGE_DISTANCE is kept at 10000 times the distance scale (125000 is shown as 12.5), so
    // the distance is widened to Int64 and scaled before comparing; beyond coverage DIST_WEIGHT is
    // added, and exactly at the limit it is not.
    if (static_cast<Int64>(p.DIST[i][j]) * 10000 > p.COVERAGE_DISTANCE) d += p.DIST_WEIGHT;
    const Extended unit = s.UNIT_SHIP_CONST + s.UNIT_SHIP_MILEAGE * Plant_Distance(j);
    return s.DAYS_PER_YEAR * s.TRANS_WEIGHT * p.NODE[i].ORIG_DEMAND * s.DEMAND_PER_POP *
           (s.DELIVERY_RATE * d + unit);
  }
  // Adds each demand node's transport to its site while gathering each site's served demand, then
  // charges each open site its fixed cost plus Root_Factor times the square root of that demand;
  // assign is 1-based, each entry must name a node, and an open site serving nothing still pays
  // its fixed cost.
  Extended operator()(const std::vector<int>& open, const std::vector<int>& assign) const {
    Extended total = 0;
    std::vector<Extended> served(p.Numbnodes + 1, 0);
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
      served[assign[i]] += p.NODE[i].ORIG_DEMAND * p.SETTINGS.DEMAND_PER_POP;
      total += Transport(i, assign[i]);
    }
    for (int j : open) total += p.NODE[j].FIXED_COST + Root_Factor(j) * std::sqrt(served[j]);
    return total;
  }
  // The cheapest cost over every assignment of the demand nodes to the sites of `open`.
  Extended Best_Assignment(const std::vector<int>& open) const {
    std::vector<int> assign(p.NUMB_DEMANDS + 1, 0);
    // Stays 1e30 when `open` is empty and there is a demand node, since the recursion then never
    // completes an assignment.
    Extended best = 1e30L;
    // Depth first, node i takes each open site in turn, so |open|^NUMB_DEMANDS assignments are
    // priced: 3 sites and 6 demand nodes give 729.
    std::function<void(int)> next = [&](int i) {
      if (i > p.NUMB_DEMANDS) {
        best = std::min(best, (*this)(open, assign));
        return;
      }
      for (int j : open) {
        assign[i] = j;
        next(i + 1);
      }
    };
    next(1);
    return best;
  }
};

// A random problem whose square-root terms, transport and fixed costs are of like size.
Problem Ilm_Problem(unsigned seed, int nodes, int demands, const std::vector<int>& plants) {
  Problem p = test_support::Random_Problem(nodes, demands, seed, test_support::Draw::Spread);
  for (int j = 1; j <= p.Numbnodes; ++j) p.NODE[j].FIXED_COST *= 40;
  Settings& s = p.SETTINGS;
  s.DEMAND_PER_POP = 1;
  s.HOLDING_COST = 2;
  s.DELIVERY_RATE = 0.5;
  s.SHIP_MILEAGE = 0.5;
  s.UNIT_SHIP_MILEAGE = 0.02;
  // Marked like the `plants` list handed to IndependentCost, so the solver and the recomputed
  // costs measure from the same plants.
  for (int k : plants) p.NODE[k].PLANT_SELECTED = true;
  p.MODEL_CODE = kIlm;
  p.RUN_ALG_CLASS = kExactClass;
  ILM_Derive_Costs(p);
  return p;
}

TEST(IlmSubproblem, SortAndScanFindsTheCheapestSetOfEverySite) {
  Problem p = test_support::Random_Problem(8, 8, 71, test_support::Draw::Spread);
  // Its transport cost is 0, so for this node only the multiplier decides whether taking it pays.
  p.NODE[3].ORIG_DEMAND = 0;  // a node without demand
  p.SETTINGS.DEMAND_PER_POP = 1;
  p.SETTINGS.HOLDING_COST = 2;
  p.NODE[2].PLANT_SELECTED = true;
  ILM_Derive_Costs(p);
  ILM_Set_Safety_Term(p);
  IndependentCost cost{p, {2}};
  LagState s;
  IlmWork w;
  // Built once: the rounds change only the multipliers and rerun ILM_Site_Values on the same rows.
  ILM_Build_Rows(p, s, w);
  std::mt19937 rng(5);
  for (int round = 0; round < 4; ++round) {
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i)
      p.NODE[i].LAMBDA = std::uniform_real_distribution<double>(0, 60000)(rng);
    ILM_Site_Values(p, s, w);
    for (int j = 1; j <= p.Numbnodes; ++j) {
      Extended best = 0;  // the empty set
      // Every nonempty subset of the demand nodes, bit i-1 for node i: 8 nodes give 255 masks;
      // best starts at 0, the value of taking none.
      for (unsigned mask = 1; mask < (1u << p.NUMB_DEMANDS); ++mask) {
        Extended H = 0, T = 0;
        for (int i = 1; i <= p.NUMB_DEMANDS; ++i)
          if (mask & (1u << (i - 1))) {
            H += p.NODE[i].DEMAND;
            T += cost.Transport(i, j) - p.NODE[i].LAMBDA;
          }
        best = std::min(best, std::sqrt(H) * cost.Root_Factor(j) + T);
      }
      // SITE_VALUE includes the fixed cost, which the brute force leaves out, so it is subtracted
      // first.
      EXPECT_NEAR(static_cast<double>(s.SITE_VALUE[j] - p.NODE[j].FIXED_COST),
                  static_cast<double>(best), 1e-6)
          << "site " << j << " round " << round;
      // The nodes the site took are worth exactly that value.
      Extended H = 0, T = 0;
      // Rebuilds the value from the ASSIGN_ROW flags for site j; this checks that the flagged set
      // reaches the optimum, not that it is the only such set.
      for (int i = 1; i <= p.NUMB_DEMANDS; ++i)
        if (p.NODE[i].ASSIGN_ROW[j] == 1) {
          H += p.NODE[i].DEMAND;
          T += cost.Transport(i, j) - p.NODE[i].LAMBDA;
        }
      EXPECT_NEAR(static_cast<double>(std::sqrt(H) * cost.Root_Factor(j) + T),
                  static_cast<double>(best), 1e-6);
    }
  }
}

TEST(IlmSubproblem, NoPrefixBelowZeroTakesNothingAndEqualValuesTakeTheLongerPrefix) {
  // Two demand nodes and one site, linear costs (no square-root term): the reduced costs decide.
  Problem p = fixture::Make_Problem(2, {{0, 0, 1}, {0, 0, 1}, {1, 1, 0}}, {1, 1}, {0, 0, 7});
  p.SETTINGS.HOLDING_COST = 0;  // K(j) = s = 0
  p.SETTINGS.DEMAND_PER_POP = 1;
  ILM_Derive_Costs(p);
  ILM_Set_Safety_Term(p);
  LagState s;
  IlmWork w;
  ILM_Build_Rows(p, s, w);
  // Node 2 lies at the same distance 1 from site 3 with the same demand, so c serves both nodes.
  const Extended c = s.PRODUCT.At(1, 3);
  // Reduced costs c minus multiplier are +1 for both, so every prefix sums above 0, nothing is
  // taken and the value is the fixed cost 7.
  p.NODE[1].LAMBDA = c - 1;  // every prefix positive
  p.NODE[2].LAMBDA = c - 1;
  ILM_Site_Values(p, s, w);
  EXPECT_EQ(s.SITE_VALUE[3], 7);
  EXPECT_EQ(p.NODE[1].ASSIGN_ROW[3] + p.NODE[2].ASSIGN_ROW[3], 0);
  // Reduced costs -2 and 0: prefixes {1} and {1, 2} both total -2, the tie goes to the longer,
  // giving 7 - 2 = 5 with both nodes taken.
  p.NODE[1].LAMBDA = c + 2;  // V(1) = -2
  p.NODE[2].LAMBDA = c;      // V(2) = -2 as well: the longer prefix wins
  ILM_Site_Values(p, s, w);
  EXPECT_EQ(s.SITE_VALUE[3], 5);
  EXPECT_EQ(p.NODE[1].ASSIGN_ROW[3] + p.NODE[2].ASSIGN_ROW[3], 2);
}

TEST(ExactIlm, MatchesEnumerationOfSitesAndAssignments) {
  // P -1 lets the number of sites vary; iterations caps the root and later passes; neighborhood
  // selects FIXED_TERMINAL_ALG 'N' over 'E'.
  struct Case {
    unsigned seed;
    int nodes, demands, P;
    std::vector<int> plants, forced_in, forced_out;
    int iterations;
    bool neighborhood = false;
  };
  const Case cases[] = {
      {81, 6, 6, -1, {1}, {}, {}, 1200},      {82, 6, 6, 2, {}, {}, {}, 10},
      {83, 7, 6, -1, {2, 5}, {}, {3}, 10},    {84, 6, 6, 3, {4}, {}, {}, 1200, true},
      {85, 7, 5, -1, {1}, {6}, {}, 10, true}, {86, 6, 6, 1, {3}, {}, {}, 10},
      {87, 6, 6, -1, {}, {}, {}, 10, true},   {88, 7, 6, 2, {1, 2}, {}, {5}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    Problem p = Ilm_Problem(c.seed, c.nodes, c.demands, c.plants);
    // Set before enumerating, so For_Each_Subset skips forced-out sites and keeps only sets
    // holding the forced-in ones.
    for (int j : c.forced_in) p.NODE[j].STATUS = kForcedIn;
    for (int j : c.forced_out) p.NODE[j].STATUS = kForcedOut;
    p.NUMB_FIXED_TO_LOCATE = c.P;
    p.SETTINGS.KOVEX_ROOT_ITER = p.SETTINGS.KOVEX_MAX_ITER = c.iterations;
    p.SETTINGS.FIXED_TERMINAL_ALG = c.neighborhood ? 'N' : 'E';
    const IndependentCost cost{p, c.plants};

    // The least, over every allowed site set of each size (or of size P alone), of its cheapest
    // assignment.
    Extended optimum = 1e30L;
    for (int k = 1; k <= c.nodes; ++k) {
      if (c.P > 0 && k != c.P) continue;
      enumeration::For_Each_Subset(p, k, [&](const std::vector<int>& open) {
        optimum = std::min(optimum, cost.Best_Assignment(open));
      });
    }

    Context run;
    ASSERT_FALSE(Solve_Lagrangian(p, run.ctx).Failed());
    ASSERT_FALSE(p.STOP_RUN);
    const auto sites = enumeration::Best_Located(p);
    if (c.P > 0) {
      EXPECT_EQ(static_cast<int>(sites.size()), c.P);
    }
    for (int j : c.forced_in) EXPECT_TRUE(p.BEST_LOCATED[j]) << j;
    for (int j : c.forced_out) EXPECT_FALSE(p.BEST_LOCATED[j]) << j;
    // The solver's own assignment is priced again from the inputs and must match both its upper
    // bound and the enumerated optimum.
    std::vector<int> assign(p.NUMB_DEMANDS + 1, 0);
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
      assign[i] = p.NODE[i].ASSIGNED_TO;
      ASSERT_TRUE(p.NODE[assign[i]].LOCATED) << i;
    }
    const Extended found = cost(sites, assign);
    EXPECT_NEAR(static_cast<double>(found), static_cast<double>(p.BEST_UB), 1e-6);
    EXPECT_NEAR(static_cast<double>(found), static_cast<double>(optimum), 1e-6);
    EXPECT_LE(p.BEST_LB, p.BEST_UB * (1 + 1e-12L));
  }
}

TEST(ExactIlm, TinyDemandsWithTheNumberOptimisedStillEndWithAServedSolution) {
  // Daily demands of about 1e-5: every DC serves less than 0.01.
  Problem p = test_support::Random_Problem(10, 10, 91, test_support::Draw::Spread);
  p.MODEL_CODE = kIlm;
  p.RUN_ALG_CLASS = kExactClass;
  p.KOVEX_ALG = 'L';
  p.NUMB_FIXED_TO_LOCATE = -1;
  p.NODE[4].PLANT_SELECTED = true;
  ILM_Derive_Costs(p);
  // The premise of the test: the derived total demand is below 0.01.
  ASSERT_LT(p.TOTAL_DEMAND, 0.01L);
  Context run;
  const RunResult out = Run_Model(p, run.ctx);
  EXPECT_FALSE(out.Failed());
  EXPECT_TRUE(out.results_enabled);
  EXPECT_FALSE(out.exchange_enabled);
  ASSERT_GE(p.NUMB_TO_LOCATE, 1);
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) EXPECT_TRUE(p.NODE[p.NODE[i].ASSIGNED_TO].LOCATED);
  EXPECT_NEAR(static_cast<double>(ILM_Objective(p)), static_cast<double>(p.BEST_UB), 1e-6);
  EXPECT_EQ(p.WEIGHTED_DISTANCE, Assignment_Cost(p));
}

TEST(ExactIlm, RootOnlyRunsAndTheSearchDisplayShowAndHide) {
  Problem p = Ilm_Problem(93, 12, 12, {1});
  p.NUMB_FIXED_TO_LOCATE = 3;
  // Without branching only the root is solved, hence BB_NODES 1, and its pass is held to
  // KOVEX_ROOT_ITER 5 iterations.
  p.SETTINGS.DO_BRANCH = false;
  p.SETTINGS.KOVEX_ROOT_ITER = 5;
  p.SETTINGS.SHOW_EXCHANGE_PROGRESS = true;
  Context run;
  ASSERT_FALSE(Solve_Lagrangian(p, run.ctx).Failed());
  EXPECT_EQ(p.BB_NODES, 1);
  EXPECT_LE(p.LAG_ITER, 5);
  EXPECT_EQ(enumeration::Best_Located(p).size(), 3u);
  // With SHOW_EXCHANGE_PROGRESS on, the first recorded search state is shown and reports no swap,
  // and the last is hidden.
  ASSERT_FALSE(run.progress.search.empty());
  EXPECT_TRUE(run.progress.search.front().visible);
  EXPECT_FALSE(run.progress.search.back().visible);
  EXPECT_EQ(run.progress.search.front().found_swap, "DID NOT FIND SWAP");
}

}  // namespace
}  // namespace locavant
