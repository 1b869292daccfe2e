/*
 * Tests the solution map that Normal_Map draws for the six-node fixture. It checks segment and
 * point colours by model, coverage and weighting; which labels show; the information box and the
 * title; and the objective line after exact and other runs. It also checks mirroring of
 * great-circle data, the text for a clicked node, the label menu items, choosing a tradeoff
 * solution and the plant links of the integrated model. Colours are compared as letter strings
 * built by Color_Letter and Segment_Colors.
 */
#include "locavant/maps/solution_map.h"

#include <gtest/gtest.h>

#include "common/recording.h"
#include "tests/locavant/maps/map_fixture.h"

namespace locavant {
namespace {

using map_test::Labels;
using map_test::Solved_Problem;
using Names = std::multiset<std::string>;

// Each of the three map colours becomes one letter and anything else becomes '?', so a whole
// series can be compared as one short string.
char Color_Letter(const suite::ChartColor& c) {
  if (c == suite::chart_colors::kRed) return 'r';
  if (c == suite::chart_colors::kBlue) return 'b';
  if (c == suite::chart_colors::kGreen) return 'g';
  return '?';
}

std::string Segment_Colors(const suite::Chart& chart) {
  std::string colors;
  for (const auto& s : chart.Find(kAssignmentSeries)->segments)
    colors += Color_Letter(s.color.value_or(suite::ChartColor{1, 1, 1}));
  return colors;
}

// Unweighted, node 2 at distance 3 and node 4 at exactly 4 are within coverage. Nodes 5 at 12 and
// 6 at 16 lie beyond it. A green node 4 appears only when the model treats the distance as
// defining and defining nodes are not blanked out.
TEST(SolutionMap, SegmentColoursFollowTheCoverageDistanceAndTheModel) {
  // Segments of nodes 2, 4, 5, 6 in node order; the open sites 1 and 3 serve themselves.
  const struct {
    char model;
    int show_defining;
    bool weighted;
    const char* colors;
  } cases[] = {
      {kPCenter, kDefBlankOut, false, "rgbb"},         // node 4 at the distance defines it
      {kPMedian, kDefBlankOut, false, "rrbb"},         // ... and is plain for other models
      {kPartialPCenter, kDefBlankOut, false, "rrbb"},  // blanked out: plain
      {kPartialPCenter, kDefNumbers, false, "rgbb"},
      // Weighted: node 2 (2 x 3 > 4) is out; node 6 is beyond and defines (0.25 x 16 = 4).
      {kPartialPCenter, kDefNumbers, true, "bgbbg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.model) + " " + std::to_string(c.show_defining));
    Problem p = Solved_Problem(c.model);
    p.DO_WEIGHTED = c.weighted;
    MapState state;
    state.ShowDefining = c.show_defining;
    const MapDrawing d = Normal_Map(p, state);
    EXPECT_EQ(Segment_Colors(d.chart), c.colors);
    std::string points;
    for (const auto& pt : d.chart.Find(kDemandSeries)->points) points += Color_Letter(*pt.color);
    // Whatever the segments do, the demand points keep the same colours: the first four red and
    // the last two blue.
    EXPECT_EQ(points.substr(0, 4), "rrrr");
    EXPECT_EQ(points.substr(points.size() - 2), "bb");
  }
}

TEST(SolutionMap, LabelsFollowTheChosenItems) {
  // Open sites A and C never get a demand label, only a site label. Under the P-center, node D at
  // exactly the coverage distance is counted as uncovered. Under the partial P-center it is the
  // one defining node shown.
  const struct {
    char model;
    int dem, fac, def;
    Names demand, sites;
  } cases[] = {
      {kPMedian, kDemAllNames, kFacNames, kDefBlankOut, {"B", "D", "E", "F"}, {"A", "C"}},
      {kPMedian, kDemUncoveredNames, kFacBlank, kDefBlankOut, {"E", "F"}, {}},
      {kPMedian, kDemAllNumbers, kFacNumbers, kDefBlankOut, {"2", "4", "5", "6"}, {"1", "3"}},
      {kPMedian, kDemUncoveredNumbers, kFacBlank, kDefBlankOut, {"5", "6"}, {}},
      {kPCenter, kDemUncoveredNames, kFacBlank, kDefBlankOut, {"D", "E", "F"}, {}},
      {kPartialPCenter, kDemBlank, kFacBlank, kDefNames, {"D"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.model) + " " + std::to_string(c.dem));
    Problem p = Solved_Problem(c.model);
    MapState state;
    state.DemNames = c.dem;
    state.FacNames = c.fac;
    state.ShowDefining = c.def;
    const MapDrawing d = Normal_Map(p, state);
    EXPECT_EQ(Labels(*d.chart.Find(kDemandSeries)), c.demand);
    EXPECT_EQ(Labels(*d.chart.Find(kSiteSeries)), c.sites);
  }
}

TEST(SolutionMap, InformationBoxAndTitle) {
  Problem p = Solved_Problem(kPMedian);
  p.RUN_ALG_CLASS = kExactClass;
  p.BEST_LB = 1234.5L;
  p.BORDER_LOADED = true;
  p.BORDER_FILE_NAME = "/data/maps/tiny.brd";
  MapState state;
  const MapDrawing d = Normal_Map(p, state);
  // The demands sum to 8.25. The weighted distances are 2·3 + 1·4 + 3·12 + 0.25·16 = 50, so the
  // average is 50 / 8.25 ≈ 6.06. The covered demand is 1 + 2 + 1 + 1 = 5, which is 60.606%. In an
  // exact run the O.F. is BEST_LB, printed with thousands separators. The border file is shown by
  // its file name only.
  EXPECT_EQ(d.info, (std::vector<std::string>{
                        "MEDIAN OBJECTIVE", "O.F. = 1,234.50", "# Facilities = 2",
                        "MAIN FILE = tiny.euc", "DIST. FILE = computed", "BORD. FILE = tiny.brd",
                        "AVG DIST = 6.06", "COV DIST = 4.00", "% COVERED = 60.606%"}));
  EXPECT_EQ(d.chart.title, (std::vector<std::string>{"Map of Solution", "MEDIAN OBJECTIVE"}));
  state.Map_Title = "Island";
  // A map title of its own replaces "Map of Solution" with a blank first line and takes the second
  // line.
  EXPECT_EQ(Normal_Map(p, state).chart.title, (std::vector<std::string>{"", "Island"}));
}

// After a heuristic run or a change by hand the bounds are an earlier run's: the objective line
// shows the held solution's own value (covered demand, average distance, total cost).
TEST(SolutionMap, ObjectiveOfAHeuristicSolutionIsItsOwn) {
  // In exact runs the P-median line shows BEST_LB and the maximum covering line shows BEST_UB.
  // Heuristic and manual runs show the held solution's own average distance (6.06) or covered
  // demand (5 of 8.25).
  const struct {
    char model;
    std::uint8_t run_class;
    const char* line;
  } cases[] = {
      {kPMedian, kHeuristicClass, "O.F. = 6.06"},  // the average distance
      {kPMedian, kManualClass, "O.F. = 6.06"},
      {kPMedian, kExactClass, "O.F. = 99,999.00"},  // the run's bound
      {kMaxCovering, kHeuristicClass, "O.F. = 5.00"},
      {kMaxCovering, kExactClass, "O.F. = 77,777.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.model) + " " + std::to_string(c.run_class));
    Problem p = Solved_Problem(c.model);
    p.RUN_ALG_CLASS = c.run_class;
    p.BEST_LB = 99999;
    p.BEST_UB = 77777;
    MapState state;
    EXPECT_EQ(Normal_Map(p, state).info.at(1), c.line);
  }
  // The fixed-charge problem keeps the fixture's run class, and its line ignores the BEST_LB of
  // 99999.
  Problem f = Solved_Problem(kFixedCharge);
  f.BEST_LB = 99999;
  f.NODE[1].FIXED_COST = 10;
  f.NODE[3].FIXED_COST = 20;
  MapState state;
  // Fixed costs 10 + 20 and the demand-weighted distance 50 at one per mile.
  EXPECT_EQ(Normal_Map(f, state).info.at(1), "O.F. = 80.00");
}

TEST(SolutionMap, WestPositiveGreatCircleDataAreMirrored) {
  const struct {
    char metric;
    double lon0, lon1, lat0, lat1;
    int factor;
  } cases[] = {
      {'G', 67, 125, 25, 49, -1},  {'E', 67, 125, 25, 49, 1}, {'G', -25, 17, 28, 62, -1},
      {'G', -104, -94, 36, 46, 1}, {'G', 49, 174, -4, 79, 1},
  };
  for (const auto& c : cases) {
    Problem p = fixture::Make_Euclidean_Problem(2, {{c.lon0, c.lat0}, {c.lon1, c.lat1}});
    p.METRIC = c.metric;
    // Only great-circle data are mirrored: the same span as Euclidean gives 1. Passing true always
    // reverses the factor the data give.
    EXPECT_EQ(Map_X_Factor(p, false), c.factor) << c.metric << c.lon0;
    EXPECT_EQ(Map_X_Factor(p, true), -c.factor);
  }
}

TEST(SolutionMap, NodeInformationOfAClickedPoint) {
  Problem p = Solved_Problem(kPMedian);
  // Lines are joined by \r. Only an open site, node 3 here, gets the FACILITY word and a
  // fixed-cost line. A point with no node at it gives no text.
  EXPECT_EQ(Node_Information(p, -10, 4),
            "Node 4\rD\r\rLongitude = 10.000\rLatitude = 4.000\r\rDemand = 1.000\r\rCovered\r\r"
            "Demand node \r\rAssigned to facility 3  C\rAt a distance of 4.00");
  EXPECT_EQ(Node_Information(p, 10, 0),
            "Node 3\rC\r\rLongitude = 10.000\rLatitude = 0.000\r\rDemand = 1.000\r\rCovered\r\r"
            "Demand node FACILITY \rFixed cost = 0.00\r\rAssigned to facility 3  C\r"
            "At a distance of 0.00");
  EXPECT_FALSE(Node_Information(p, 5, 5).has_value());
}

TEST(SolutionMap, LabelItemsDependOnModelAndNames) {
  Problem p = Solved_Problem(kPCenter);
  EXPECT_EQ(Demand_Name_Items(p),
            (std::vector<std::string>{"&Blank", "Show all &Numbers", "Show De&Fining Nos.",
                                      "&Show all names", "Show &Defining names"}));
  p.NAMES_PRESENT = false;
  p.SOLVED_MODEL = kMaxCovering;
  // Without names, the name items disappear. With maximum covering, the third item lists uncovered
  // numbers instead of defining ones.
  EXPECT_EQ(Demand_Name_Items(p),
            (std::vector<std::string>{"&Blank", "Show all &Numbers", "Show Un&Covered Nos."}));
  EXPECT_EQ(Facility_Name_Items(p), (std::vector<std::string>{"&0 Blank", "&1 Show numbers"}));
}

TEST(SolutionMap, ChosenTradeoffSolutionBecomesTheHeldSolution) {
  Problem p = Solved_Problem(kCoveringMedianTradeoff);
  std::vector<Int32> sites_2_5(7, 0), sites_1_4(7, 0);
  sites_2_5[2] = sites_2_5[5] = 1;
  sites_1_4[1] = sites_1_4[4] = 1;
  // Each entry's first two values are a weighted distance and a covered demand, shown as averages
  // and percentages over 8.25. For example, 16.5 gives 2.000 and 6 gives 72.72727, while the third
  // value is printed as stored.
  p.TRADEOFF_LIST = {{16.5L, 6, 0.5L, sites_2_5}, {33, 5, 12345, sites_1_4}};
  MapState state;
  MapDrawing d = Normal_Map(p, state);
  EXPECT_EQ(d.info, (std::vector<std::string>{
                        "COVERING MEDIAN TRADEOFF", "   1  72.72727  /  2.000  /  0.5",
                        "   2  60.60606  /  4.000  /  12,345.0", "# Facilities = 2",
                        "MAIN FILE = tiny.euc", "DIST. FILE = computed"}));
  EXPECT_EQ(d.chart.title, std::vector<std::string>{kSelectSolution});
  EXPECT_EQ(d.chart.title_color, suite::chart_colors::kRed);

  suite::RecordingDialogs dialogs;
  for (const int line : {0, 3}) {  // the model's line, a line beyond the points
    // Rejected lines still set Map_Solution but leave the held solution alone: site 3 stays open.
    EXPECT_FALSE(Choose_Tradeoff_Solution(p, state, line, dialogs));
    EXPECT_EQ(state.Map_Solution, line);
    EXPECT_TRUE(p.NODE[3].LOCATED);
  }
  ASSERT_TRUE(Choose_Tradeoff_Solution(p, state, 2, dialogs));
  std::vector<int> open, assigned, covers;
  for (int i = 1; i <= 6; ++i) {
    if (p.NODE[i].LOCATED) open.push_back(i);
    assigned.push_back(p.NODE[i].ASSIGNED_TO);
    covers.push_back(p.NODE[i].NTIMES);
  }
  EXPECT_EQ(open, (std::vector<int>{1, 4}));
  EXPECT_EQ(assigned, (std::vector<int>{1, 1, 4, 4, 4, 1}));  // node 6: equally far, site 1
  EXPECT_EQ(covers, (std::vector<int>{1, 1, 1, 1, 0, 0}));
  // The weighted distances are node 2 at 3·2, node 3 at 4·1, node 5 at 8·3 and node 6 at 16·0.25,
  // which gives 6 + 4 + 24 + 4 = 38.
  EXPECT_EQ(p.WEIGHTED_DISTANCE, 38);
  EXPECT_EQ(p.OPEN_SITES[2], 4);

  d = Normal_Map(p, state);
  // The title is worked out from the held solution, not from the entry's 4.000: 38 / 8.25 ≈ 4.61
  // and 5 / 8.25 ≈ 60.61%.
  EXPECT_EQ(d.chart.title,
            (std::vector<std::string>{"Map of Solution 2",
                                      "COVERING MEDIAN TRADEOFF w/ Avg. = 4.61   % Cov. = 60.61"}));
  EXPECT_EQ(d.info.back(), "% COVERED = 60.606%");
  EXPECT_EQ(d.chart.Find(kSiteSeries)->points.size(), 2u);
  // Four segments, one for each node that is not an open site: nodes 2, 3, 5 and 6.
  EXPECT_EQ(d.chart.Find(kAssignmentSeries)->segments.size(), 4u);
}

TEST(SolutionMap, IntegratedModelShowsItsPlants) {
  // Plants 3 and 5; site 1 lies 10 from plant 3 and, by case, as far from plant 5 or nearer.
  for (const Int32 site1_to_plant5 : {10, 9}) {
    Problem p = Solved_Problem(kIlm);
    p.NODE[3].PLANT_SELECTED = p.NODE[5].PLANT_SELECTED = true;
    p.DIST[5][1] = p.DIST[1][5] = site1_to_plant5;
    MapState state;
    state.FacNames = kFacNames;
    state.DemNames = kDemAllNames;
    const MapDrawing d = Normal_Map(p, state);
    const suite::ChartSeries& links = *d.chart.Find(kPlantAssignments);
    ASSERT_EQ(links.segments.size(), 2u);                            // sites 1 and 3
    // When site 1 is 10 from both plants, the test expects its link to go to plant 3 at y 0.
    EXPECT_EQ(links.segments[0].y1, site1_to_plant5 < 10 ? 12 : 0);  // plant 5, else plant 3
    EXPECT_EQ(links.segments[1].x1, 10);                             // site 3 is a plant itself
    EXPECT_EQ(links.segments[1].y1, 0);
    EXPECT_EQ(links.segments[0].color, suite::chart_colors::kTeal);
    const suite::ChartSeries& plants = *d.chart.Find(kPlantsSeries);
    EXPECT_EQ(Labels(plants), (Names{"C", "E"}));
    EXPECT_TRUE(plants.framed_labels);
    // A plant site is labelled as a plant only; plants, not sites, mark the demand nodes.
    EXPECT_EQ(Labels(*d.chart.Find(kSiteSeries)), Names{"A"});
    EXPECT_EQ(Labels(*d.chart.Find(kDemandSeries)), (Names{"A", "B", "D", "F"}));
  }
  Problem median = Solved_Problem(kPMedian);
  // The P-median map leaves the plants series empty even though a plant flag is set.
  median.NODE[3].PLANT_SELECTED = true;  // left over from another model: no plants drawn
  MapState state;
  EXPECT_TRUE(Normal_Map(median, state).chart.Find(kPlantsSeries)->Empty());
}

}  // namespace
}  // namespace locavant
