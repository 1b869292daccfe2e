#include "common/chart.h"

#include <gtest/gtest.h>

namespace suite {
namespace {

TEST(Chart, AutomaticExtentPadsTheDataAndKeepsFixedEnds) {
  Chart lines;
  ChartSeries s;
  s.kind = SeriesKind::Segments;
  s.segments.push_back({0, 10, 100, 30, std::nullopt});
  lines.series.push_back(s);
  EXPECT_EQ(Auto_Extent(lines), (ChartExtent{-5, 105, 9, 31}));
  lines.left.min = 0;
  lines.bottom.max = 100;
  EXPECT_EQ(Auto_Extent(lines), (ChartExtent{-5, 100, 0, 31}));

  Chart bars;  // bars stand on 0 and take half a spacing on each side
  ChartSeries b;
  b.kind = SeriesKind::Bars;
  b.points = {{1, 5, "", std::nullopt}, {2, 10, "", std::nullopt}};
  bars.series.push_back(b);
  const ChartExtent e = Auto_Extent(bars);
  EXPECT_DOUBLE_EQ(e.x0, 0.5 - 0.1);
  EXPECT_DOUBLE_EQ(e.y0, -0.5);
  EXPECT_DOUBLE_EQ(e.y1, 10.5);

  Chart flat;  // one point, or nothing at all, still gives a unit range
  ChartSeries one;
  one.points = {{3, 3, "", std::nullopt}};
  flat.series.push_back(one);
  EXPECT_EQ(Auto_Extent(flat), (ChartExtent{2.5, 3.5, 2.5, 3.5}));
  EXPECT_EQ(Auto_Extent(Chart{}), (ChartExtent{-0.05, 1.05, -0.05, 1.05}));
}

TEST(Chart, NiceTicksStepByOneTwoOrFive) {
  const struct {
    double lo, hi;
    int count;
    double step;
    std::vector<double> ticks;
  } cases[] = {
      {0, 10, 5, 2, {0, 2, 4, 6, 8, 10}},
      {-3, 27, 3, 10, {0, 10, 20}},
      {0.12, 0.5, 4, 0.1, {0.2, 0.3, 0.4, 0.5}},
      {35, 90, 11, 5, {35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90}},
  };
  for (const auto& c : cases) {
    double step = 0;
    const std::vector<double> ticks = Nice_Ticks(c.lo, c.hi, c.count, step);
    EXPECT_DOUBLE_EQ(step, c.step);
    ASSERT_EQ(ticks.size(), c.ticks.size()) << c.lo;
    for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], c.ticks[i], 1e-12);
  }
  double step = 0;
  EXPECT_TRUE(Nice_Ticks(1, 1, 5, step).empty());
}

}  // namespace
}  // namespace suite

// A series names its colours in the legend only when it uses two or more of them; rows keep the
// order given and skip colours no point or segment has (an absent colour is the series' own).
TEST(Chart, LegendRowsNameTheColoursInUse) {
  using suite::chart_colors::kBlue;
  using suite::chart_colors::kGreen;
  using suite::chart_colors::kRed;
  const std::vector<suite::LegendRow> rows{{"r", kRed}, {"g", kGreen}, {"b", kBlue}};
  auto titles = [](const suite::ChartSeries& s) {
    std::vector<std::string> t;
    for (const auto& row : s.legend_rows) t.push_back(row.title);
    return t;
  };
  suite::ChartSeries points;
  points.color = kRed;
  points.points = {{0, 0, "", std::nullopt}, {1, 1, "", kBlue}};
  suite::Legend_By_Colour(points, rows);
  EXPECT_EQ(titles(points), (std::vector<std::string>{"r", "b"}));

  suite::ChartSeries one;
  one.color = kBlue;
  one.segments = {{0, 0, 1, 1, kGreen}, {1, 1, 2, 2, kGreen}};
  one.legend_rows = {{"stale", kRed}};
  suite::Legend_By_Colour(one, rows);
  EXPECT_TRUE(one.legend_rows.empty());
  // Drawn all in green: the single title row is green too, as every segment is drawn.
  EXPECT_EQ(one.color, kGreen);
  for (const auto& g : one.segments) EXPECT_EQ(g.color.value_or(one.color), kGreen);

  // Two colours drawn: the series keeps its own colour and names both.
  EXPECT_EQ(points.color, kRed);
}
