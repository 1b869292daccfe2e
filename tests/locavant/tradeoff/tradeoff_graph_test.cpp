#include "locavant/tradeoff/tradeoff_graph.h"

#include <gtest/gtest.h>

#include "locavant/problem/model_table.h"

namespace locavant {
namespace {

using Points = std::vector<std::pair<double, double>>;

Points Of(const suite::Chart& chart) {
  Points v;
  for (const auto& p : chart.series.front().points) v.emplace_back(p.x, p.y);
  return v;
}

Problem Curve(char model, std::vector<Extended> values, Extended total) {
  Problem p;
  p.MODEL_CODE = p.SOLVED_MODEL = model;
  p.NUMB_OPEN = static_cast<Word>(values.size());
  for (std::size_t k = 0; k < values.size(); ++k) p.CURVE_VALUE[k + 1] = values[k];
  p.TOTAL_DEMAND = total;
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
  EXPECT_EQ(Of(line), (Points{{0, 0}, {1, 50}, {2, 80}, {3, 100}}));

  Problem short_of = Curve(kMaxCovering, {40, 60, 80}, 100);
  line = Tradeoff_Line_Chart(short_of, {true, suite::Stairs::Stairs});
  EXPECT_EQ(line.left.title, "Covered Demand");
  EXPECT_EQ(Of(line), (Points{{0, 0}, {1, 40}, {2, 60}, {3, 80}}));
  EXPECT_EQ(line.series.front().stairs, suite::Stairs::Stairs);
  EXPECT_EQ(line.series.front().points[1].label, "40");
  // The bar chart always shows percentages of the last value, from a first bar of 0.
  const suite::Chart bars = Tradeoff_Bar_Chart(short_of, false);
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
    EXPECT_EQ(Of(line), (Points{{1, 30.5}, {2, 20}, {3, 12.25}}));
    const suite::Chart bars = Tradeoff_Bar_Chart(p, true);
    EXPECT_EQ(bars.title, std::vector<std::string>{"Tradeoff Curve"});
    EXPECT_EQ(bars.left.title, c.axis);
    EXPECT_EQ(Of(bars), Of(line));
  }
}

}  // namespace
}  // namespace locavant
