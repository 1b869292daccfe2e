/*
 * Tests the chart builders that turn a solved problem into line and bar charts. Per-count models
 * draw from CURVE_VALUE, indexed by facility count from 1 to NUMB_OPEN. The covering-median
 * tradeoff draws from TRADEOFF_LIST, scaled by TOTAL_DEMAND. The tests also cover number marks,
 * the five-step coverage axis, and mapping a clicked point back to its list position.
 */
#include "locavant/tradeoff/tradeoff_graph.h"

#include <gtest/gtest.h>

#include "locavant/problem/model_table.h"

namespace locavant {
namespace {

using Points = std::vector<std::pair<double, double>>;

// Reads only the first series as plain (x, y) pairs, dropping labels and styles.
Points Of(const suite::Chart& chart) {
  Points v;
  for (const auto& p : chart.series.front().points) v.emplace_back(p.x, p.y);
  return v;
}

Problem Curve(char model, std::vector<Extended> values, Extended total) {
  Problem p;
  p.MODEL_CODE = p.SOLVED_MODEL = model;
  p.NUMB_OPEN = static_cast<Word>(values.size());
  // CURVE_VALUE is 1-based: entry k is the value with k facilities.
  for (std::size_t k = 0; k < values.size(); ++k) p.CURVE_VALUE[k + 1] = values[k];
  p.TOTAL_DEMAND = total;
  // The title divides by 10000, so this shows as 1,500.
  p.COVERAGE_DISTANCE = 15000000;  // 1,500
  return p;
}

TEST(TradeoffGraph, ValueMarksKeepAtMostTwoDecimals) {
  const struct {
    Extended v;
    const char* text;
  } cases[] = {{1234.5L, "1,234.5"},           {0, "0"},        {12.345L, "12.35"}, {100, "100"},
               {1234567.891L, "1,234,567.89"}, {-3.1L, "-3.1"}, {0.004L, "0"}};
  for (const auto& c : cases) EXPECT_EQ(Value_Mark(c.v), c.text);
}

TEST(TradeoffGraph, CoveringCurveInPercentOnlyWhenItReachesTheTotalDemand) {
  Problem full = Curve(kMaxCovering, {50, 80, 100}, 100);
  suite::Chart line = Tradeoff_Line_Chart(full, {});
  EXPECT_EQ(line.title, (std::vector<std::string>{"Tradeoff Curve", "Coverage Distance = 1,500"}));
  EXPECT_EQ(line.left.title, "Percent Coverage");
  EXPECT_EQ(line.bottom.title, "Number of Facilities");
  EXPECT_EQ(line.bottom.max, 3);
  // The last value equals the total demand of 100, so values are shown as percentages and a (0, 0)
  // point is put first.
  EXPECT_EQ(Of(line), (Points{{0, 0}, {1, 50}, {2, 80}, {3, 100}}));

  Problem short_of = Curve(kMaxCovering, {40, 60, 80}, 100);
  line = Tradeoff_Line_Chart(short_of, {true, suite::Stairs::Stairs});
  EXPECT_EQ(line.left.title, "Covered Demand");
  EXPECT_EQ(Of(line), (Points{{0, 0}, {1, 40}, {2, 60}, {3, 80}}));
  EXPECT_EQ(line.series.front().stairs, suite::Stairs::Stairs);
  EXPECT_EQ(line.series.front().points[1].label, "40");
  // The bar chart always shows percentages of the last value, from a first bar of 0.
  const suite::Chart bars = Tradeoff_Bar_Chart(short_of, false);
  // Bars are percentages of the last value 80: 40 gives 50 and 60 gives 75.
  EXPECT_EQ(Of(bars), (Points{{0, 0}, {1, 50}, {2, 75}, {3, 100}}));
  EXPECT_FALSE(bars.series.front().show_labels);
  EXPECT_EQ(bars.left.title, "Percent Coverage");
}

TEST(TradeoffGraph, MedianAndFixedChargeCurves) {
  const struct {
    char model;
    const char* title;
    const char* axis;
  } cases[] = {{kPMedian, "Median Tradeoff Curve", "Average Distance"},
               {kFixedCharge, "Fixed Charge Tradeoff Curve", "Total Cost"}};
  for (const auto& c : cases) {
    const Problem p = Curve(c.model, {30.5L, 20, 12.25L}, 10);
    const suite::Chart line = Tradeoff_Line_Chart(p, {});
    EXPECT_EQ(line.title, std::vector<std::string>{c.title});
    EXPECT_EQ(line.left.title, c.axis);
    EXPECT_EQ(line.left.min, 0);
    // Median and fixed-charge curves start at one facility, with no (0, 0) point.
    EXPECT_EQ(Of(line), (Points{{1, 30.5}, {2, 20}, {3, 12.25}}));
    const suite::Chart bars = Tradeoff_Bar_Chart(p, true);
    EXPECT_EQ(bars.title, std::vector<std::string>{"Tradeoff Curve"});
    EXPECT_EQ(bars.left.title, c.axis);
    EXPECT_EQ(Of(bars), Of(line));
  }
}

TEST(TradeoffGraph, CoveringMedianAxisRunsInStepsOfFive) {
  const struct {
    std::vector<double> percents;
    double lo, hi;
  } cases[] = {
      {{88.9, 37.2, 60}, 35, 90},
      {{40, 85}, 40, 85},
      {{62.5, 100}, 60, 100},
      {{}, 0, 100},  // nothing to show: a plain percentage axis
  };
  for (const auto& c : cases) {
    const CoverageAxis axis = Coverage_Axis_Range(c.percents);
    EXPECT_EQ(axis.lo, c.lo);
    EXPECT_EQ(axis.hi, c.hi);
  }
}

// Three covering-median solutions of a total demand of 200, the second and third alike.
Problem Covering_Median_Curve() {
  Problem p;
  p.MODEL_CODE = p.SOLVED_MODEL = kCoveringMedianTradeoff;
  p.TOTAL_DEMAND = 200;
  // Each entry is distance total, covered demand, then a third value. Over a demand of 200, 900
  // and 180 become an average distance of 4.5 at 90 percent, and 500 and 120 become 2.5 at 60
  // percent.
  p.TRADEOFF_LIST = {{900, 180, 0.5L, {}}, {500, 120, 0, {}}, {500, 120, 0, {}}};
  return p;
}

TEST(TradeoffGraph, CoveringMedianCurveByAverageDistance) {
  const Problem p = Covering_Median_Curve();
  const suite::Chart line = Tradeoff_Line_Chart(p, {});
  EXPECT_EQ(line.title, std::vector<std::string>{"Covering Median Tradeoff Curve"});
  EXPECT_EQ(line.left.title, "Percent Coverage");
  EXPECT_EQ(line.bottom.title, "Average Distance");
  EXPECT_FALSE(line.bottom.min.has_value());
  // The line's coverage axis comes from the five-step range of 60 and 90, while the bars below
  // keep the full 0 to 100.
  EXPECT_EQ(line.left.min, 60);
  EXPECT_EQ(line.left.max, 90);
  EXPECT_EQ(Of(line), (Points{{2.5, 60}, {2.5, 60}, {4.5, 90}}));  // ordered by distance
  EXPECT_EQ(line.series.front().points.back().label, "90");
  EXPECT_TRUE(line.series.front().clickable);

  const suite::Chart bars = Tradeoff_Bar_Chart(p, true);
  EXPECT_EQ(bars.bottom.title, "Average Distance");
  EXPECT_EQ(bars.left.min, 0);
  EXPECT_EQ(bars.left.max, 100);
  EXPECT_EQ(Of(bars), Of(line));
  EXPECT_FALSE(Tradeoff_Line_Chart(Curve(kPMedian, {3, 2}, 10), {}).series.front().clickable);
}

TEST(TradeoffGraph, ClickedPointIsTheFirstSolutionOfItsValues) {
  const Problem p = Covering_Median_Curve();
  const struct {
    double x, y;
    int position;
  } cases[] = {
      {2.5, 60, 2},              // two equal solutions: the first of them
      {4.5, 90, 1},              //
      {4.500009, 89.999991, 1},  // within 1e-5 of both
      {4.50002, 90, 0},          // too far
      {2.5, 90, 0},              // distance of one, coverage of another
  };
  // The position is 1-based in TRADEOFF_LIST order, with 0 for no match. Both coordinates must lie
  // within 1e-5, so the two equal solutions at positions 2 and 3 answer 2.
  for (const auto& c : cases) EXPECT_EQ(Tradeoff_Point_At(p, c.x, c.y), c.position);
}

}  // namespace
}  // namespace locavant
