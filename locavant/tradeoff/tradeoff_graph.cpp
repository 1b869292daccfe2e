#include "locavant/tradeoff/tradeoff_graph.h"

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
  chart.series.push_back(s);
  return chart;
}

void Add(suite::ChartSeries& s, double x, Extended y) {
  s.points.push_back({x, static_cast<double>(y), Value_Mark(y), std::nullopt});
}

std::string Coverage_Title(const Problem& p) {
  return "Coverage Distance = " +
         suite::FormatNumber(static_cast<Extended>(p.COVERAGE_DISTANCE) / 10000, 6, 0);
}

bool Per_Count(char model) {
  return model == kPMedian || model == kFixedCharge;
}

}  // namespace

std::string Value_Mark(Extended value) {
  std::string text = suite::FormatNumber(value, 18, 2);
  const std::size_t dot = text.find('.');
  if (dot == std::string::npos) return text;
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
    const Extended last = n > 0 ? p.CURVE_VALUE[n] : 0;
    const bool complete = last == p.TOTAL_DEMAND;
    chart.title = {"Tradeoff Curve", Coverage_Title(p)};
    chart.left.title = complete ? "Percent Coverage" : "Covered Demand";
    chart.bottom.min = 0;
    chart.bottom.max = n;
    Add(line, 0, 0);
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
    for (int k = 1; k <= n; ++k) Add(bars, k, 100 * p.CURVE_VALUE[k] / last);
  }
  if (Per_Count(p.MODEL_CODE)) {
    chart.title = {"Tradeoff Curve"};
    chart.left.title = p.MODEL_CODE == kPMedian ? "Average Distance" : "Total Cost";
    for (int k = 1; k <= n; ++k) Add(bars, k, p.CURVE_VALUE[k]);
  }
  return chart;
}

}  // namespace locavant
