#pragma once
// The tradeoff graphs: the curve of the last curve-producing run as a line chart and as a bar
// chart (objective against the number of facilities, or coverage against average distance for
// the covering-median tradeoff).
#include <string>
#include <vector>

#include "common/chart.h"
#include "locavant/problem/problem.h"

namespace locavant {

// Identifiers of the graphs' series.
inline constexpr const char* kTradeoffLine = "TradeoffLine";
inline constexpr const char* kTradeoffBars = "TradeoffBars";

struct TradeoffGraphOptions {
  bool show_values = true;                     // "&Show Data Values"
  suite::Stairs stairs = suite::Stairs::None;  // "&Blocked", "&Inverted Blocked"
};

// The value marks of the graphs: grouped thousands, at most two decimals ("#,##0.##").
std::string Value_Mark(Extended value);

// The measures of a covering-median point in extended precision: c(s), the percentage of the
// total demand it covers, and a(s), its average distance.
Extended Tradeoff_Percent_Covered(const Problem& p, const TRADEOFF_POINT& s);
Extended Tradeoff_Average_Distance(const Problem& p, const TRADEOFF_POINT& s);

// The fixed left axis of the covering-median line chart, in steps of 5: the low end comes down
// from 105 until it is no longer above the least percentage, the high end goes up from -5 until
// it is no longer below the greatest. Values that are not finite are left out; without any
// the axis runs from 0 to 100.
struct CoverageAxis {
  double lo = 0, hi = 100;
};
CoverageAxis Coverage_Axis_Range(const std::vector<double>& percents);

// The position in TRADEOFF_LIST (1 = head) of the first point whose average distance lies
// within 1e-5 of x and whose covered percentage lies within 1e-5 of y; 0 when none does.
int Tradeoff_Point_At(const Problem& p, double x, double y);

// The line chart of the held curve (CURVE_VALUE[1..NUMB_OPEN] for the covering, median and
// fixed-charge curves; TRADEOFF_LIST for the covering-median curve).
suite::Chart Tradeoff_Line_Chart(const Problem& p, const TradeoffGraphOptions& options);

// The bar chart of the same curve.
suite::Chart Tradeoff_Bar_Chart(const Problem& p, bool show_values);

}  // namespace locavant
