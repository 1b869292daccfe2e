#include "locavant/heuristics/fixed_charge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "locavant/heuristics/median.h"
#include "tests/locavant/heuristics/run_support.h"

namespace locavant {
namespace {

using testing::Fixed_Cost_Of;
using testing::Open_Set;
using testing::ScriptedRun;

// Five nodes on a line at 0, 1, 5, 9 and 10, demand 1 and fixed cost `cost` each.
Problem Line_Problem(Extended cost = 3) {
  const std::vector<int> x = {0, 1, 5, 9, 10};
  fixture::Matrix d(5, std::vector<Int32>(5));
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) d[i][j] = std::abs(x[i] - x[j]);
  return fixture::Make_Problem(5, d, {}, std::vector<Extended>(5, cost));
}

TEST(FixedAdd, OptimizingTheNumberWritesTheExpectedProgress) {
  Problem p = Line_Problem();
  ScriptedRun run;
  EXPECT_EQ(fixed_add(p, run.ctx, -1), 3);
  const std::vector<std::string> expected = {
      "Facility 1 located at node 3",    "  Average Distance = 3.60000000",
      "  Total Cost = $21.0000000",      "Facility 2 located at node 1",
      "  Average Distance = 2.00000000", "  Total Cost = $16.0000000",
      "Facility 3 located at node 4",    "  Average Distance = 0.40000000",
      "  Total Cost = $11.0000000",
  };
  EXPECT_EQ(run.progress.lines, expected);
  EXPECT_EQ(Open_Set(p), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(p.CURVE_VALUE[1], 21);
  EXPECT_EQ(p.CURVE_VALUE[3], 11);
  EXPECT_EQ(fixed_total_cost(p), Fixed_Cost_Of(p, Open_Set(p)));
  EXPECT_FALSE(p.SOLUTION_READY);
}

TEST(FixedAdd, NumberOfFacilitiesRules) {
  struct Case {
    Extended cost;
    int number;
    int forced;  // node forced in, 0 for none
    int expect;  // facilities open
  };
  const Case cases[] = {
      {1000, -1, 0, 1},  // every saving negative: one facility all the same
      {1000, 2, 0, 2},   // p facilities even when they cost more than they save
      {0, 9, 0, 4},      // more than the four candidates: stops when none is left
      {3, 1, 5, 1},      // a forced site already makes p: nothing more opens
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    Problem p = Line_Problem(c.cost);
    if (c.forced) p.NODE[c.forced].STATUS = 1;
    p.NODE[2].STATUS = -1;  // four candidates
    ScriptedRun run;
    const int k = fixed_add(p, run.ctx, c.number);
    EXPECT_EQ(k, c.expect);
    EXPECT_EQ(static_cast<int>(Open_Set(p).size()), k);
    EXPECT_FALSE(p.NODE[2].LOCATED);
    if (c.forced) {
      EXPECT_TRUE(p.NODE[c.forced].LOCATED);
    }
    EXPECT_EQ(p.CURVE_VALUE[k], fixed_total_cost(p));
  }
  // With two forced sites and p = 1 the loop still ends.
  Problem p = Line_Problem();
  p.NODE[1].STATUS = p.NODE[5].STATUS = 1;
  ScriptedRun run;
  EXPECT_EQ(fixed_add(p, run.ctx, 1), 2);
}

TEST(FixedAdd, EqualSavingsOpenTheLowerSite) {
  // Symmetric pair: both sites save the same.
  Problem p = fixture::Make_Problem(2, {{0, 4}, {4, 0}}, {}, {1, 1});
  ScriptedRun run;
  fixed_add(p, run.ctx, 1);
  EXPECT_EQ(Open_Set(p), (std::vector<int>{1}));
}

TEST(FixedDrop, DropsToALocalOptimumAndKeepsForcedAndLastSites) {
  Problem p = Line_Problem();
  ScriptedRun run;
  EXPECT_EQ(fixed_drop(p, run.ctx, -1), 3);
  EXPECT_EQ(Open_Set(p), (std::vector<int>{2, 3, 5}));
  EXPECT_EQ(p.CURVE_VALUE[4], 13);
  EXPECT_EQ(p.CURVE_VALUE[3], 11);
  EXPECT_EQ(run.progress.lines[0], "<<< ADDING ALL NON-EXCLUDED FACILITIES ... HANG ON >>>");
  EXPECT_EQ(run.progress.lines[16], "<<< PROCESSING DROP OPTIONS ... HANG ON >>>");
  EXPECT_EQ(run.progress.lines[17], "Facility 5 removed from node 1");
  EXPECT_EQ(fixed_total_cost(p), Fixed_Cost_Of(p, Open_Set(p)));

  // Fixed costs so high that every drop saves: the last facility stays.
  Problem costly = Line_Problem(1000);
  EXPECT_EQ(fixed_drop(costly, run.ctx, -1), 1);
  EXPECT_EQ(Open_Set(costly).size(), 1u);

  // A forced site is never dropped, even when p asks for fewer.
  Problem forced = Line_Problem(1000);
  forced.NODE[1].STATUS = forced.NODE[5].STATUS = 1;
  EXPECT_EQ(fixed_drop(forced, run.ctx, 1), 2);
  EXPECT_EQ(Open_Set(forced), (std::vector<int>{1, 5}));

  // p equal to the candidates left: all open, no drop phase.
  Problem all = Line_Problem();
  all.NODE[3].STATUS = -1;
  ScriptedRun quiet;
  EXPECT_EQ(fixed_drop(all, quiet.ctx, 4), 4);
  EXPECT_EQ(Open_Set(all), (std::vector<int>{1, 2, 4, 5}));
  for (const auto& line : quiet.progress.lines) EXPECT_EQ(line.find("DROP"), std::string::npos);
}

TEST(FixedExchange, EndsWithNoImprovingSwap) {
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    Problem p = testing::Random_Problem(24, 18, seed * 11);
    p.COST_PER_MILE = 2;
    ScriptedRun run;
    p.RUN_ALG_CLASS = seed % 2 ? 2 : 0;
    ASSERT_EQ(fixed_add(p, run.ctx, 3), 3);
    const long double start_cost = Fixed_Cost_Of(p, Open_Set(p));
    fixed_exchange(p, run.ctx);
    const auto open = Open_Set(p);
    ASSERT_EQ(open.size(), 3u);
    ASSERT_TRUE(testing::Assignments_Consistent(p));
    const long double cost = Fixed_Cost_Of(p, open);
    EXPECT_NEAR(static_cast<double>(fixed_total_cost(p)), static_cast<double>(cost), 1e-6);
    EXPECT_NEAR(static_cast<double>(p.WEIGHTED_DISTANCE),
                static_cast<double>(testing::Weighted_Distance(p, open)), 1e-6);
    for (int out : open)
      for (int in = 1; in <= p.Numbnodes; ++in) {
        if (p.NODE[in].LOCATED) continue;
        auto other = open;
        std::replace(other.begin(), other.end(), out, in);
        EXPECT_GE(Fixed_Cost_Of(p, other), cost - 1e-6) << out << " -> " << in;
        // The swap saving is the cost change computed from scratch.
        EXPECT_NEAR(static_cast<double>(fixed_swap_saving(p, out, in)),
                    static_cast<double>(cost - Fixed_Cost_Of(p, other)), 1e-6);
      }
    if (p.RUN_ALG_CLASS == 2) {
      EXPECT_TRUE(run.progress.lines.empty());
    }
    // The exchange display opens at zero, ends hidden, and its running total is the cost the
    // swaps saved.
    const auto& shown = run.progress.exchange;
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.front().decrease, "Dec=0.0");
    EXPECT_EQ(shown.front().total, "Tot=0.0");
    EXPECT_FALSE(shown.back().visible);
    std::string total = shown[shown.size() - 2].total.substr(4);
    std::erase(total, ',');
    EXPECT_NEAR(std::stod(total), static_cast<double>(start_cost - cost), 0.051);
  }
}

TEST(FixedExchange, SwapLinesAndBestSwap) {
  // From {1, 3} (cost 16) exchanging 3 for 4 saves 4.
  Problem p = Line_Problem();
  ScriptedRun run;
  fixed_add(p, run.ctx, 2);
  ASSERT_EQ(Open_Set(p), (std::vector<int>{1, 3}));
  run.progress.lines.clear();
  EXPECT_TRUE(fixed_exchange(p, run.ctx));
  const std::vector<std::string> expected = {
      "Removing node 3 and ",
      "  Replacing it with node 4",
      "  Reduces total cost by $4.00000000",
      "  NEW TOTAL COST IS 12.000000000000",
  };
  EXPECT_EQ(run.progress.lines, expected);
  EXPECT_EQ(Open_Set(p), (std::vector<int>{1, 4}));
  // The gauges hold the last pair of the pass that found the swap: site 3 of 5 out, 5 in.
  const std::vector<suite::ExchangeDisplay> shown = {
      {true, 0, 0, "Dec=0.0", "Tot=0.0"}, {true, 60, 100, "Dec=4.0", "Tot=4.0"}, {}};
  EXPECT_EQ(run.progress.exchange, shown);

  const FixedSwap best = fixed_best_swap(p, false);
  EXPECT_EQ(best.saving, 0);  // 1 -> 2 is as good: the first pair with the top saving
  EXPECT_EQ(best.out, 1);
  EXPECT_EQ(best.in, 2);
  p.NODE[1].SOLN_MARK = p.NODE[4].SOLN_MARK = 1;
  EXPECT_EQ(fixed_best_swap(p, true).out, 0);
}

TEST(ExchangeStep, DistanceTiesGoToTheNewSiteForMediansAndToTheSecondSiteForFixedCharge) {
  // Node 2 is served by site 1 (distance 1); the other open site 3 and the incoming site 4 are
  // both at distance 2 from it.
  const fixture::Matrix d = {{0, 1, 5, 6}, {1, 0, 2, 2}, {5, 2, 0, 3}, {6, 2, 3, 0}};
  struct Case {
    bool fixed_charge;
    int node2_to;
  };
  for (const Case c : {Case{false, 4}, Case{true, 3}}) {
    Problem p = fixture::Make_Problem(4, d);
    fixture::Open_Sites(p, {1, 3});
    ScriptedRun run;
    Assign_All(p, run.ctx);
    Find_Second_Closest(p);
    ASSERT_EQ(p.NODE[2].ASSIGNED_TO, 1);
    ASSERT_EQ(p.NODE[2].SECOND_TO, 3);
    if (c.fixed_charge)
      fixed_swap(p, run.ctx, 1, 4, 0);
    else
      Do_Exchange(p, run.ctx, 1, 4, 2, 0);
    EXPECT_EQ(p.NODE[2].ASSIGNED_TO, c.node2_to) << c.fixed_charge;
    EXPECT_EQ(p.NODE[2].ASSIGNED_DIST, 2);
    EXPECT_EQ(p.NODE[1].ASSIGNED_TO, 3);  // 5 from site 3 beats 6 from site 4 either way
    EXPECT_EQ(p.NODE[4].ASSIGNED_TO, 4);
    EXPECT_EQ(Open_Set(p), (std::vector<int>{3, 4}));
  }
}

TEST(FixedNeighborhood, MovesFacilitiesWithinTheirNeighborhoods) {
  Problem p = Line_Problem();
  ScriptedRun run;
  fixed_add(p, run.ctx, 2);  // {1, 3}, cost 16
  run.progress.lines.clear();
  fixed_neighborhood(p, run.ctx);
  EXPECT_EQ(Open_Set(p), (std::vector<int>{1, 4}));
  EXPECT_EQ(p.CURVE_VALUE[2], 12);
  EXPECT_EQ(fixed_total_cost(p), Fixed_Cost_Of(p, Open_Set(p)));
  const std::vector<std::string> head = {
      "<<< PROCESSING NEIGHBORHOOD OPPORTUNITIES ... HANG ON >>>",
      "-------------------------------------------",
      "In fixed_neighborhood",
      "Facilities at Nodes",
      "   1 3 ",
      "   Total Cost = 16.0",
      "-------------------------------------------",
      "Node 3 removed",
      "Node 4 replaces it",
      "  Reducing total cost by 4.00000000",
      "  NEW TOTAL COST IS 12.0000000",
      "REASSIGNING DEMAND NODES TO NEW FACILITIES",
      "  Reduces total cost by $0.00",
  };
  EXPECT_EQ(run.progress.lines, head);
  EXPECT_TRUE(run.dialogs.log.empty());  // the assigned-demand check stayed quiet
}

}  // namespace
}  // namespace locavant
