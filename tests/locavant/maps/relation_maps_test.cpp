/*
 * Tests the demand map and the coverage map drawn from the six-node solved problem of
 * map_fixture.h. The demand map checks bar lengths scaled to the largest demand, plus its
 * information and title lines. The coverage map checks one link per cover pair, the progress gauge
 * and which demand points carry labels.
 */
#include "locavant/maps/relation_maps.h"

#include <gtest/gtest.h>

#include "tests/locavant/maps/map_fixture.h"

namespace locavant {
namespace {

using map_test::Labels;
using map_test::Solved_Problem;

TEST(DemandMap, BarsGrowToTwoThirdsOfTheLatitudeSpan) {
  Problem p = Solved_Problem(kPMedian);
  p.NODE[3].DEMAND = 0;
  MapState state;
  const MapDrawing d = Demand_Map(p, state);
  const auto& bars = d.chart.Find(kAssignmentSeries)->segments;
  ASSERT_EQ(bars.size(), 6u);
  // Latitudes span 0 to 16, so the largest demand, 3 at node 5, gets 16 / 1.5 ≈ 10.67. Node 2's
  // demand of 2 gets two thirds of that.
  EXPECT_DOUBLE_EQ(bars[4].y1 - bars[4].y0, 16 / 1.5);  // node 5, demand 3 of 3
  EXPECT_DOUBLE_EQ(bars[1].y1 - bars[1].y0, 16 / 1.5 * 2 / 3);
  EXPECT_EQ(bars[2].y1, bars[2].y0);  // demand 0
  EXPECT_EQ(d.info, (std::vector<std::string>{"Map of the Relative Demands", "MAIN FILE = tiny.euc",
                                              "DIST. FILE = computed"}));
  EXPECT_EQ(d.chart.title, (std::vector<std::string>{"Map of Relative Demands", ""}));
}

TEST(DemandMap, NoDemandAtAllGivesBarsWithoutLength) {
  Problem p = Solved_Problem(kPMedian);
  // With every demand 0 there is no largest demand to scale by, yet each bar must still come out
  // with y0 equal to y1.
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) p.NODE[i].DEMAND = 0;
  MapState state;
  const MapDrawing d = Demand_Map(p, state);
  for (const auto& bar : d.chart.Find(kAssignmentSeries)->segments) EXPECT_EQ(bar.y0, bar.y1);
}

TEST(CoverageMap, OneLinkPerCoverPairWithTheGaugeAndTheUncoveredLabels) {
  Problem p = Solved_Problem(kMaxCovering);
  MapState state;
  state.DemNames = kDemUncoveredNumbers;
  std::vector<int> gauge;
  // The gauge callback receives each progress report as a percentage, which the test collects.
  const MapDrawing d = Coverage_Map(p, state, [&](int pct) { gauge.push_back(pct); });
  std::size_t pairs = 0;
  for (int i = 1; i <= p.Numbnodes; ++i) pairs += p.NODE[i].COVER_LIST.size();
  const auto& links = d.chart.Find(kAssignmentSeries)->segments;
  EXPECT_EQ(links.size(), pairs);
  // Every node covers itself: a link of no length.
  EXPECT_EQ(links[0].x0, links[0].x1);
  EXPECT_EQ(d.info.back(), std::to_string(pairs) + " 1-way Coverage Links");
  EXPECT_EQ(d.info[2], "COV DIST = 4.00");
  EXPECT_EQ(d.chart.title[1], "COV DIST = 4.00   DIST. FILE = computed");
  // One report per node of six, rounded: 1 of 6 → 17, 4 of 6 → 67, 5 of 6 → 83.
  EXPECT_EQ(gauge, (std::vector<int>{17, 33, 50, 67, 83, 100}));
  // Uncovered nodes 5 and 6 by number; the open sites with a blank label; nothing else.
  const auto& demand = *d.chart.Find(kDemandSeries);
  EXPECT_EQ(Labels(demand), (std::multiset<std::string>{"5", "6"}));
  // Four points: the two labelled uncovered nodes plus the two open sites, whose labels are blank
  // and so are left out by Labels.
  EXPECT_EQ(demand.points.size(), 4u);
}

}  // namespace
}  // namespace locavant
