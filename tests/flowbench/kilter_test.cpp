#include "flowbench/kilter.h"

#include <gtest/gtest.h>

#include "common/recording.h"
#include "fixture.h"
#include "flowbench/network_check.h"
#include "flowbench/solve_run.h"

namespace {

using flowbench::Network;
using flowbench_test::LinkData;
using flowbench_test::Make_Network;

// A -> B with bounds 5..5 and cost 1, B -> A with bounds 0..10 and cost 2.
Network Two_Nodes() {
  return Make_Network({"A", "B"}, {{1, 2, 5, 5, 1}, {2, 1, 0, 10, 2}});
}

// A -> C must carry 3, but the way back C -> D -> B -> A passes D -> B, which carries at most
// 1. Every node on its own looks fine, so only the solve finds it out.
Network Narrow_Return() {
  return Make_Network({"A", "B", "C", "D"},
                      {{1, 3, 3, 5, 1}, {3, 4, 0, 5, 1}, {4, 2, 0, 1, 1}, {2, 1, 0, 5, 1}});
}

TEST(KilterRules, StateAndRequiredChangeFollowTheReducedCost) {
  struct Case {
    std::int64_t rc;
    std::int32_t l, u, x;
    bool in_kilter;
    std::int64_t change;
  };
  const Case cases[] = {
      {3, 2, 9, 2, true, 0},  {3, 2, 9, 5, false, -3}, {3, 2, 9, 0, false, 2},
      {-1, 2, 9, 9, true, 0}, {-1, 2, 9, 4, false, 5}, {-1, 2, 9, 12, false, -3},
      {0, 2, 9, 5, true, 0},  {0, 2, 9, 1, false, 1},  {0, 2, 9, 11, false, -2},
  };
  for (const Case& c : cases) {
    const flowbench::NetworkLink link{1, 2, c.l, c.u, 0, c.x};
    EXPECT_EQ(flowbench::In_Kilter(c.rc, link), c.in_kilter) << c.rc << " " << c.x;
    EXPECT_EQ(flowbench::Required_Change(c.rc, link), c.change) << c.rc << " " << c.x;
  }
}

TEST(OutOfKilter, TwoNodeExampleCarriesFiveOnBothLinksAtCostFifteen) {
  Network net = Two_Nodes();
  const auto result = flowbench::Out_Of_Kilter(net, nullptr);
  EXPECT_FALSE(result.infeasible);
  EXPECT_EQ(net.Links[1].flow, 5);
  EXPECT_EQ(net.Links[2].flow, 5);
  EXPECT_DOUBLE_EQ(flowbench::Total_Cost(net), 15.0);
  EXPECT_EQ(flowbench_test::Certificate_Fault(net), "");
}

TEST(OutOfKilter, SecondRunOnASolvedNetworkChangesNothing) {
  Network net = flowbench_test::Random_Network(40, 160, 7);
  ASSERT_FALSE(flowbench::Out_Of_Kilter(net, nullptr).infeasible);
  const Network first = net;
  suite::RecordingProgress progress;
  ASSERT_FALSE(flowbench::Out_Of_Kilter(net, &progress).infeasible);
  for (int k = 1; k <= net.LinkCount; ++k) EXPECT_EQ(net.Links[k].flow, first.Links[k].flow);
  for (int v = 1; v <= net.NodeCount; ++v)
    EXPECT_EQ(net.Nodes[v].potential, first.Nodes[v].potential);
}

TEST(OutOfKilter, BoundsWithoutACirculationAreInfeasible) {
  Network net = Narrow_Return();
  ASSERT_TRUE(flowbench::Check_Network(net).empty());
  const auto result = flowbench::Out_Of_Kilter(net, nullptr);
  EXPECT_TRUE(result.infeasible);
  EXPECT_EQ(result.link, 1);
  EXPECT_TRUE(net.Infeasible);
}

TEST(OutOfKilter, ProgressReportsEveryLinkAndPausesEveryTenthOrSo) {
  Network net = flowbench_test::Random_Network(10, 40, 3);
  suite::RecordingProgress progress;
  ASSERT_FALSE(flowbench::Out_Of_Kilter(net, &progress).infeasible);
  ASSERT_EQ(progress.gauges.size(), 40u);
  EXPECT_EQ(progress.gauges.front(), 2);  // 2.5 rounds to even
  EXPECT_EQ(progress.gauges.back(), 100);
  EXPECT_EQ(progress.gauge_texts.front(), "2.50000% Complete");
  EXPECT_EQ(progress.gauge_texts.back(), "100.00000% Complete");
  // Paused at 2 (the first), then whenever more than 10 past the last pause: 15, 28 (27.5 to
  // even), 40, 52 (52.5), 65, 78 and 90.
  EXPECT_EQ(progress.pauses, 8);
  EXPECT_EQ(progress.paused_ms, 8 * 25);
}

TEST(OutOfKilter, PotentialsBeyondThirtyTwoBitsAreKept) {
  // A chain of 30 links costing 100000000 each, which must carry one unit back to its start at
  // no cost: the potentials along the chain reach 3 000 000 000.
  std::vector<std::string> names;
  std::vector<LinkData> links;
  for (int v = 1; v <= 31; ++v) names.push_back("C" + std::to_string(v));
  for (int v = 1; v <= 30; ++v) links.push_back({v, v + 1, 0, 1, 100000000});
  links.push_back({31, 1, 1, 1, 0});
  Network net = Make_Network(names, links);
  ASSERT_FALSE(flowbench::Out_Of_Kilter(net, nullptr).infeasible);
  EXPECT_EQ(flowbench_test::Certificate_Fault(net), "");
  EXPECT_DOUBLE_EQ(flowbench::Total_Cost(net), 3e9);
}

TEST(OutOfKilter, LongestPathsLabelWithoutExhaustingTheStack) {
  // One ring through all 1250 nodes that must carry flow the long way round.
  std::vector<std::string> names;
  std::vector<LinkData> links;
  for (int v = 1; v <= flowbench::kMaxNetworkNodes; ++v) {
    names.push_back("R" + std::to_string(v));
    links.push_back({v, v % flowbench::kMaxNetworkNodes + 1, v == 1 ? 4 : 0, 10, 1});
  }
  Network net = Make_Network(names, links);
  ASSERT_FALSE(flowbench::Out_Of_Kilter(net, nullptr).infeasible);
  EXPECT_EQ(flowbench_test::Certificate_Fault(net), "");
  EXPECT_EQ(net.Links[700].flow, 4);
}

// Random networks of growing size: a feasible answer carries the optimality certificate; an
// infeasible one is confirmed by a max-flow test that shares nothing with the solver.
TEST(OutOfKilter, RandomNetworksEndOptimalOrProvablyInfeasible) {
  struct Size {
    int nodes, links;
  };
  const Size sizes[] = {{3, 6}, {8, 20}, {25, 100}, {120, 500}, {400, 1600}, {1250, 5000}};
  int infeasible = 0, feasible = 0;
  std::uint32_t seed = 1;
  for (const Size s : sizes) {
    for (int rep = 0; rep < 6; ++rep, ++seed) {
      const bool tight = rep % 2 == 1;
      Network net = flowbench_test::Random_Network(s.nodes, s.links, seed, tight);
      if (!flowbench::Check_Network(net).empty()) continue;  // a run would not start
      const bool exists = flowbench_test::Circulation_Exists(net);
      const auto result = flowbench::Out_Of_Kilter(net, nullptr);
      EXPECT_EQ(result.infeasible, !exists) << s.nodes << " nodes, seed " << seed;
      if (!result.infeasible) {
        EXPECT_EQ(flowbench_test::Certificate_Fault(net), "") << "seed " << seed;
        ++feasible;
      } else {
        ++infeasible;
      }
    }
  }
  EXPECT_GT(feasible, 10);
  EXPECT_GT(infeasible, 2);
}

TEST(RunAlgorithm, FollowsTheCheckTheSolveAndItsMessages) {
  suite::RecordingDialogs dialogs;
  suite::FixedClock clock;
  clock.now = 86399.5;
  clock.step = 1.25;  // the solve passes midnight
  flowbench::RunContext context{dialogs, nullptr, clock};

  Network net = Two_Nodes();
  net.ResultsStale = true;
  std::vector<bool> solving;
  const auto report =
      flowbench::Run_Algorithm(net, context, [&](bool on) { solving.push_back(on); });
  EXPECT_EQ(report.outcome, flowbench::RunOutcome::Feasible);
  EXPECT_EQ(solving, (std::vector<bool>{true, false}));
  EXPECT_EQ(dialogs.Texts(),
            (std::vector<std::string>{"...Problem is solved...\rSolution Time = 1.250 seconds"}));
  EXPECT_TRUE(net.Solved && net.ResultsUnshown && !net.ResultsStale);
  EXPECT_DOUBLE_EQ(net.TotalCost, 15.0);

  Network bad = Make_Network({"A", "B"}, {{1, 2, 0, 1, 1}, {1, 2, 0, 1, 1}});
  EXPECT_EQ(flowbench::Run_Algorithm(bad, context).outcome, flowbench::RunOutcome::CheckFailed);

  Network none = Make_Network({"A", "B"}, {});
  EXPECT_EQ(flowbench::Run_Algorithm(none, context).outcome, flowbench::RunOutcome::NoLinks);

  dialogs.log.clear();
  clock.step = 0;
  Network infeasible = Narrow_Return();
  EXPECT_EQ(flowbench::Run_Algorithm(infeasible, context).outcome,
            flowbench::RunOutcome::Infeasible);
  EXPECT_EQ(dialogs.Texts(),
            (std::vector<std::string>{flowbench::Infeasible_Link_Text(1),
                                      "...Problem is solved...\rSolution Time = 0.000 seconds",
                                      flowbench::kInfeasibleInputs}));
  EXPECT_EQ(flowbench::Infeasible_Link_Text(1),
            "<<< INFEASIBLE SOLUTION FOUND...WORKING ON LINK 1 >>>\r"
            "<<<          FATAL ERROR ... SORRY         >>>\r"
            "<<< CHECK COMPATABILITY OF BOUNDS ON LINKS >>>");
  EXPECT_FALSE(infeasible.Solved);
  // The next run starts from zero after an infeasible one.
  infeasible.Links[3].upperBound = 5;
  EXPECT_EQ(flowbench::Run_Algorithm(infeasible, context).outcome, flowbench::RunOutcome::Feasible);
  EXPECT_EQ(infeasible.Links[1].flow, 3);
}

}  // namespace
