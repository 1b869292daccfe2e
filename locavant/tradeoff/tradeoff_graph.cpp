/*
 * Builds the chart descriptions for the tradeoff graphs from the problem's solved curve. Both
 * charts start from one styled series. The per-count branches fill it from CURVE_VALUE by facility
 * count, and a solved covering-median tradeoff replaces the titles and axes with one point per
 * TRADEOFF_LIST entry. The percent-covered, average-distance and point-lookup helpers are shared
 * with the line form's click handling.
 */
#include "locavant/tradeoff/tradeoff_graph.h"

#include <algorithm>
#include <cmath>

#include "common/format.h"
#include "locavant/problem/model_table.h"

namespace locavant {

namespace {

// The look both charts start from: the design title and bottom-axis title, left axis from 0.
suite::Chart Graph_Chart(const char* name, suite::SeriesKind kind, suite::ChartColor color,
                         bool show_values) {
  suite::Chart chart;
  chart.title = {"Tradeoff Curve"};
  chart.title_color = suite::chart_colors::kNavy;
  chart.title_size = 12;
  chart.bottom.title = "Number of Facilities";
  chart.left.min = 0;
  chart.legend = false;
  suite::ChartSeries s;
  s.name = name;
  s.kind = kind;
  s.color = color;
  s.show_labels = show_values;
  s.framed_labels = true;
  s.label_color = suite::chart_colors::kNavy;
  // There is one series only; every caller fills chart.series.front().
  chart.series.push_back(s);
  return chart;
}

void Add(suite::ChartSeries& s, double x, Extended y) {
  // Each point's label is the trimmed text of its value, from Value_Mark.
  s.points.push_back({x, static_cast<double>(y), Value_Mark(y), std::nullopt});
}

std::string Coverage_Title(const Problem& p) {
  return "Coverage Distance = " +
         suite::Format_Number(static_cast<Extended>(p.COVERAGE_DISTANCE) / 10000, 6, 0);
}

bool Per_Count(char model) {
  return model == kPMedian || model == kFixedCharge;
}

// The covering-median curve: a point (a(s), c(s)) per solution, kept in ascending order of the
// average distance (solutions of equal distance in list order), under its titles.
void Covering_Median_Points(const Problem& p, suite::Chart& chart) {
  chart.title = {"Covering Median Tradeoff Curve"};
  chart.left.title = "Percent Coverage";
  chart.bottom.title = "Average Distance";
  // Clears the bottom-axis bounds that the per-count branches may have set, since x is now a
  // distance, not a count.
  chart.bottom.min.reset();
  chart.bottom.max.reset();
  suite::ChartSeries& s = chart.series.front();
  for (const TRADEOFF_POINT& point : p.TRADEOFF_LIST)
    Add(s, static_cast<double>(Tradeoff_Average_Distance(p, point)),
        static_cast<double>(Tradeoff_Percent_Covered(p, point)));
  std::stable_sort(
      s.points.begin(), s.points.end(),
      [](const suite::ChartPoint& a, const suite::ChartPoint& b) { return a.x < b.x; });
}

}  // namespace

Extended Tradeoff_Percent_Covered(const Problem& p, const TRADEOFF_POINT& s) {
  return 100 * s.coverage / p.TOTAL_DEMAND;
}

Extended Tradeoff_Average_Distance(const Problem& p, const TRADEOFF_POINT& s) {
  return s.objective / p.TOTAL_DEMAND;
}

CoverageAxis Coverage_Axis_Range(const std::vector<double>& percents) {
  // The starting minimum and maximum are overwritten by the first finite value; non-finite values
  // are skipped, and if none remain the default axis is returned.
  double cmin = 200, cmax = -100;
  bool any = false;
  for (const double c : percents) {
    if (!std::isfinite(c)) continue;
    any = true;
    cmin = std::min(cmin, c);
    cmax = std::max(cmax, c);
  }
  if (!any) return {};
  // The bounds move outward from 105 and -5 in steps of 5 until they enclose the values; percents
  // 62 and 97 give an axis of 60 to 100.
  CoverageAxis axis{105, -5};
  while (axis.lo > cmin) axis.lo -= 5;
  while (axis.hi < cmax) axis.hi += 5;
  return axis;
}

int Tradeoff_Point_At(const Problem& p, double x, double y) {
  int b = 1;
  for (const TRADEOFF_POINT& s : p.TRADEOFF_LIST) {
    // A match needs both values within 1e-5, which absorbs the rounding from storing chart points
    // as double; the first match wins and its 1-based position is returned, or 0 if none matches.
    if (std::fabs(Tradeoff_Average_Distance(p, s) - x) < 1e-5L &&
        std::fabs(Tradeoff_Percent_Covered(p, s) - y) < 1e-5L)
      return b;
    ++b;
  }
  return 0;
}

std::string Value_Mark(Extended value) {
  std::string text = suite::Format_Number(value, 18, 2);
  const std::size_t dot = text.find('.');
  if (dot == std::string::npos) return text;
  // Trailing zeros after the dot are dropped, and so is the dot when nothing follows it: 12.50
  // becomes 12.5 and 12.00 becomes 12.
  std::size_t end = text.find_last_not_of('0');
  if (end == dot) --end;
  return text.substr(0, end + 1);
}

suite::Chart Tradeoff_Line_Chart(const Problem& p, const TradeoffGraphOptions& options) {
  suite::Chart chart = Graph_Chart(kTradeoffLine, suite::SeriesKind::Line,
                                   suite::chart_colors::kNavy, options.show_values);
  suite::ChartSeries& line = chart.series.front();
  line.line_width = 3;
  line.marker = suite::MarkerShape::Square;
  line.marker_size = 8;
  line.stairs = options.stairs;
  const int n = p.NUMB_OPEN;
  if (p.MODEL_CODE == kMaxCovering) {
    // CURVE_VALUE is read at indices 1 through n; with no open facilities, last is 0 and this
    // branch plots only the origin.
    const Extended last = n > 0 ? p.CURVE_VALUE[n] : 0;
    const bool complete = last == p.TOTAL_DEMAND;
    chart.title = {"Tradeoff Curve", Coverage_Title(p)};
    chart.left.title = complete ? "Percent Coverage" : "Covered Demand";
    chart.bottom.min = 0;
    chart.bottom.max = n;
    Add(line, 0, 0);
    // Raw covered demand is plotted only for a solved maximum covering curve that stops short of
    // total demand. Otherwise each value is a percent of the last one; for example, 300, 500 and
    // 600 give 50, 83.33 and 100.
    const bool raw = p.SOLVED_MODEL == kMaxCovering && !complete;
    for (int k = 1; k <= n; ++k)
      Add(line, k, raw ? p.CURVE_VALUE[k] : 100 * p.CURVE_VALUE[k] / last);
  }
  if (Per_Count(p.MODEL_CODE)) {
    const bool median = p.MODEL_CODE == kPMedian;
    chart.title = {median ? "Median Tradeoff Curve" : "Fixed Charge Tradeoff Curve"};
    chart.left.title = median ? "Average Distance" : "Total Cost";
    chart.bottom.min = 0;
    chart.bottom.max = n;
    for (int k = 1; k <= n; ++k) Add(line, k, p.CURVE_VALUE[k]);
  }
  if (p.SOLVED_MODEL == kCoveringMedianTradeoff) {
    Covering_Median_Points(p, chart);
    std::vector<double> percents;
    for (const TRADEOFF_POINT& s : p.TRADEOFF_LIST)
      percents.push_back(static_cast<double>(Tradeoff_Percent_Covered(p, s)));
    const CoverageAxis axis = Coverage_Axis_Range(percents);
    chart.left.min = axis.lo;
    chart.left.max = axis.hi;
    // Only this covering-median series accepts clicks, which TTrades turns into a solution map.
    line.clickable = true;
  }
  return chart;
}

suite::Chart Tradeoff_Bar_Chart(const Problem& p, bool show_values) {
  suite::Chart chart =
      Graph_Chart(kTradeoffBars, suite::SeriesKind::Bars, suite::chart_colors::kRed, show_values);
  suite::ChartSeries& bars = chart.series.front();
  const int n = p.NUMB_OPEN;
  if (p.MODEL_CODE == kMaxCovering) {
    const Extended last = n > 0 ? p.CURVE_VALUE[n] : 0;
    chart.title = {"Tradeoff Curve", Coverage_Title(p)};
    chart.left.title = "Percent Coverage";
    Add(bars, 0, 0);
    // The bars always show a percent of the last value, even when coverage is incomplete.
    for (int k = 1; k <= n; ++k) Add(bars, k, 100 * p.CURVE_VALUE[k] / last);
  }
  if (Per_Count(p.MODEL_CODE)) {
    chart.title = {"Tradeoff Curve"};
    chart.left.title = p.MODEL_CODE == kPMedian ? "Average Distance" : "Total Cost";
    for (int k = 1; k <= n; ++k) Add(bars, k, p.CURVE_VALUE[k]);
  }
  if (p.SOLVED_MODEL == kCoveringMedianTradeoff) {
    Covering_Median_Points(p, chart);
    // The bar chart fixes the coverage axis at 0-100 instead of fitting it to the data as the line
    // chart does.
    chart.left.min = 0;
    chart.left.max = 100;
  }
  return chart;
}

}  // namespace locavant
