/*
 * Tests the infeasibility and check diagnoses of flowbench. It uses planted cuts, a link with
 * crossed bounds and random small networks. The random results are compared both with a
 * brute-force search over all node sets and with the independent max-flow feasibility test. It
 * also fixes the kinds, order, nodes, links and values of the check faults for one network.
 */
#include "flowbench/flow_diagnosis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixture.h"

namespace {

using flowbench_test::Make_Network;

// The largest required inflow less possible outflow over every set of nodes, tried one by one.
std::int64_t Brute_Deficit(const flowbench::Network& net) {
  // Starting at 0 makes a network without any positive deficit report 0, as a feasible one should.
  std::int64_t best = 0;
  // The mask runs over every non-empty proper subset of nodes, with bit v - 1 standing for node v.
  // This needs fewer than 32 nodes, and Random_Bounds makes at most 8, which gives 254 subsets.
  for (unsigned mask = 1; mask + 1 < (1u << net.NodeCount); ++mask) {
    std::int64_t in = 0, out = 0;
    for (int k = 1; k <= net.LinkCount; ++k) {
      const auto& l = net.Links[k];
      const bool from = mask & (1u << (l.origin - 1)), to = mask & (1u << (l.destination - 1));
      // Lower bounds on links entering the set must come in, and at most the upper bounds of links
      // leaving can go out. For {C, D} in the narrow ring, 3 - 1 = 2.
      if (!from && to) in += l.lowerBound;
      if (from && !to) out += l.upperBound;
    }
    best = std::max(best, in - out);
  }
  return best;
}

TEST(ViolatedCut, PlantedCutsAreFoundWithTheirNodesLinksAndDeficit) {
  struct Case {
    const char* name;
    flowbench::Network net;
    std::vector<int> nodes;
    std::vector<int> links;
    double deficit;
  };
  const std::vector<std::string> pipes{"RESERVOIR", "PUMPHOUSE", "TOWER", "MILL",
                                       "EASTSIDE",  "WESTSIDE",  "DRAIN"};
  const std::vector<Case> cases{
      // C and D must take in 3 from A; only 1 can go on to B.
      {"narrow ring",
       Make_Network({"A", "B", "C", "D"},
                    {{1, 3, 3, 5, 1}, {3, 4, 0, 5, 1}, {4, 2, 0, 1, 1}, {2, 1, 0, 5, 1}}),
       {3, 4},
       {1, 3},
       2},
      // The districts' fixed use (75 + 65) needs more than the tower and the mill can pass on
      // (40 + 40 + 30): seen from the tower and districts, which must send out 140.
      {"districts beyond their supply",
       Make_Network(pipes, {{1, 2, 0, 120, 2},
                            {2, 3, 0, 40, 3},
                            {2, 4, 0, 60, 4},
                            {1, 4, 0, 20, 9},
                            {3, 5, 0, 50, 1},
                            {3, 6, 0, 50, 2},
                            {4, 6, 0, 40, 1},
                            {4, 5, 0, 30, 3},
                            {5, 7, 75, 75, 0},
                            {6, 7, 65, 65, 0},
                            {7, 1, 0, 200, 0}}),
       {3, 5, 6},
       {2, 7, 8, 9, 10},
       30},
      {"feasible", Make_Network({"A", "B"}, {{1, 2, 5, 5, 1}, {2, 1, 0, 10, 2}}), {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const suite::Diagnosis d = flowbench::Diagnose_Infeasible(c.net);
    // A deficit of 0 marks the case that must give no diagnosis.
    if (c.deficit == 0) {
      EXPECT_TRUE(d.empty());
      continue;
    }
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].kind, "cut");
    EXPECT_EQ(d[0].nodes, c.nodes);
    EXPECT_EQ(d[0].links, c.links);
    // value is optional, and a cut diagnosis must carry it.
    EXPECT_EQ(*d[0].value, c.deficit);
  }
}

TEST(ViolatedCut, ALinkWithCrossedBoundsIsNamedOnItsOwn) {
  // Lower 7 against upper 4: the value is the gap, 3.
  const auto net = Make_Network({"A", "B"}, {{1, 2, 7, 4, 1}, {2, 1, 0, 10, 1}});
  const suite::Diagnosis d = flowbench::Diagnose_Infeasible(net);
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(d[0].kind, "link-bounds");
  EXPECT_EQ(d[0].links, std::vector<int>{1});
  EXPECT_EQ(*d[0].value, 3);
}

// 3 to 8 nodes and random links, half of them with a lower bound: many of these networks have
// no circulation.
flowbench::Network Random_Bounds(std::uint32_t seed) {
  seed *= 2654435761u;  // small seeds would start alike
  auto below = [&seed](int n) {
    seed = seed * 134775813u + 1u;
    return static_cast<int>((static_cast<std::uint64_t>(seed) * static_cast<unsigned>(n)) >> 32);
  };
  // n is in 3..8, small enough for the brute force.
  const int n = 3 + below(6);
  std::vector<std::string> names;
  for (int v = 1; v <= n; ++v) names.push_back("N" + std::to_string(v));
  std::vector<flowbench_test::LinkData> links;
  // m is in n..3n - 1.
  const int m = n + below(2 * n);
  for (int k = 0; k < m; ++k) {
    const int o = 1 + below(n);
    // With the offset in 0..n - 2, d never equals o. For o = n, d = 1 + offset.
    const int d = 1 + (o + below(n - 1)) % n;
    const auto upper = static_cast<std::int32_t>(below(20));
    // About half of the links get a lower bound in 0..upper.
    const auto lower = below(2) ? static_cast<std::int32_t>(below(upper + 1)) : 0;
    links.push_back({o, d, lower, upper, 1});
  }
  return Make_Network(names, links);
}

TEST(ViolatedCut, HasTheLargestDeficitOfAnySetOnRandomNetworks) {
  int infeasible = 0;
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE(seed);
    const auto net = Random_Bounds(seed);
    const auto cut = flowbench::Find_Violated_Cut(net);
    // A violated cut must exist exactly when the max-flow test finds no circulation.
    EXPECT_EQ(cut.has_value(), !flowbench_test::Circulation_Exists(net));
    // Its deficit must equal the largest over all sets, and must be 0 when there is no cut.
    EXPECT_EQ(cut ? cut->Deficit() : 0, Brute_Deficit(net));
    if (!cut) continue;
    ++infeasible;
    // The sums belong to the named nodes and links.
    std::int64_t in = 0, out = 0;
    for (int k = 1; k <= net.LinkCount; ++k) {
      const auto& l = net.Links[k];
      // binary_search relies on cut->nodes being in ascending order.
      const bool from = std::binary_search(cut->nodes.begin(), cut->nodes.end(), l.origin);
      const bool to = std::binary_search(cut->nodes.begin(), cut->nodes.end(), l.destination);
      if (!from && to) in += l.lowerBound;
      if (from && !to) out += l.upperBound;
    }
    EXPECT_EQ(in, cut->required_in);
    EXPECT_EQ(out, cut->possible_out);
  }
  // Over 100 of the 400 networks must be infeasible, so that the cut checks are really exercised.
  EXPECT_GT(infeasible, 100);
}

TEST(CheckDiagnosis, FaultsAreGroupedPerKindWithTheirNodesAndLinks) {
  // SRC only sends, SINK only receives, IDLE has no link; HUB must receive 9 but can send 4;
  // link 6 names a node that is not there.
  const auto net = Make_Network({"SRC", "HUB", "SINK", "IDLE", "BACK"}, {{1, 2, 9, 9, 1},
                                                                         {2, 3, 0, 2, 1},
                                                                         {2, 5, 0, 2, 1},
                                                                         {5, 2, 0, 1, 1},
                                                                         {2, 5, 0, 0, 1},
                                                                         {5, 9, 0, 1, 1}});
  struct Expected {
    std::string kind;
    std::vector<int> nodes, links;
    double value;
  };
  // The order is the one Diagnose_Check returns. HUB must take in 9 but can send 2 + 2 + 0 = 4,
  // giving 5. SRC must send 9 and receives nothing, giving 9.
  const std::vector<Expected> expected{
      {"unknown-node", {}, {6}, 1},
      {"never-origin", {3}, {2}, 1},
      {"never-destination", {1}, {1}, 1},
      {"never-used", {4}, {}, 1},
      {"inflow-above-outflow", {2}, {1, 2, 3, 4, 5}, 5},
      {"outflow-above-inflow", {1}, {1}, 9},
  };
  const suite::Diagnosis d = flowbench::Diagnose_Check(net);
  // The sizes are asserted first so that the loop never reads past either list.
  ASSERT_EQ(d.size(), expected.size());
  for (std::size_t k = 0; k < d.size(); ++k) {
    SCOPED_TRACE(expected[k].kind);
    EXPECT_EQ(d[k].kind, expected[k].kind);
    EXPECT_EQ(d[k].nodes, expected[k].nodes);
    EXPECT_EQ(d[k].links, expected[k].links);
    EXPECT_EQ(*d[k].value, expected[k].value);
  }
}

}  // namespace
