#include "locavant/maps/solution_map.h"

#include <gtest/gtest.h>

#include "tests/locavant/maps/map_fixture.h"

namespace locavant {
namespace {

using map_test::Labels;
using map_test::SolvedProblem;
using Names = std::multiset<std::string>;

char ColorLetter(const suite::ChartColor& c) {
  if (c == suite::chart_colors::kRed) return 'r';
  if (c == suite::chart_colors::kBlue) return 'b';
  if (c == suite::chart_colors::kGreen) return 'g';
  return '?';
}

std::string SegmentColors(const suite::Chart& chart) {
  std::string colors;
  for (const auto& s : chart.Find(kAssignmentSeries)->segments)
    colors += ColorLetter(s.color.value_or(suite::ChartColor{1, 1, 1}));
  return colors;
}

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
    Problem p = SolvedProblem(c.model);
    p.DO_WEIGHTED = c.weighted;
    MapState state;
    state.ShowDefining = c.show_defining;
    const MapDrawing d = Normal_Map(p, state);
    EXPECT_EQ(SegmentColors(d.chart), c.colors);
    std::string points;
    for (const auto& pt : d.chart.Find(kDemandSeries)->points) points += ColorLetter(*pt.color);
    EXPECT_EQ(points.substr(0, 4), "rrrr");
    EXPECT_EQ(points.substr(points.size() - 2), "bb");
  }
}

TEST(SolutionMap, LabelsFollowTheChosenItems) {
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
    Problem p = SolvedProblem(c.model);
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
  Problem p = SolvedProblem(kPMedian);
  p.BEST_LB = 1234.5L;
  p.BORDER_LOADED = true;
  p.BORDER_FILE_NAME = "/data/maps/tiny.brd";
  MapState state;
  const MapDrawing d = Normal_Map(p, state);
  EXPECT_EQ(d.info, (std::vector<std::string>{
                        "MEDIAN OBJECTIVE", "O.F. = 1,234.50", "# Facilities = 2",
                        "MAIN FILE = tiny.euc", "DIST. FILE = computed", "BORD. FILE = tiny.brd",
                        "AVG DIST = 6.06", "COV DIST = 4.00", "% COVERED = 60.606%"}));
  EXPECT_EQ(d.chart.title, (std::vector<std::string>{"Map of Solution", "MEDIAN OBJECTIVE"}));
  state.Map_Title = "Island";
  EXPECT_EQ(Normal_Map(p, state).chart.title, (std::vector<std::string>{"", "Island"}));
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
    Problem p = fixture::MakeEuclideanProblem(2, {{c.lon0, c.lat0}, {c.lon1, c.lat1}});
    p.METRIC = c.metric;
    EXPECT_EQ(Map_X_Factor(p, false), c.factor) << c.metric << c.lon0;
    EXPECT_EQ(Map_X_Factor(p, true), -c.factor);
  }
}

TEST(SolutionMap, NodeInformationOfAClickedPoint) {
  Problem p = SolvedProblem(kPMedian);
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
  Problem p = SolvedProblem(kPCenter);
  EXPECT_EQ(Demand_Name_Items(p),
            (std::vector<std::string>{"&Blank", "Show all &Numbers", "Show De&Fining Nos.",
                                      "&Show all names", "Show &Defining names"}));
  p.NAMES_PRESENT = false;
  p.SOLVED_MODEL = kMaxCovering;
  EXPECT_EQ(Demand_Name_Items(p),
            (std::vector<std::string>{"&Blank", "Show all &Numbers", "Show Un&Covered Nos."}));
  EXPECT_EQ(Facility_Name_Items(p), (std::vector<std::string>{"&0 Blank", "&1 Show numbers"}));
}

}  // namespace
}  // namespace locavant
