#pragma once
// The tradeoff graphs: the curve of the last curve-producing run as a line chart and as a bar
// chart (objective against the number of facilities, or coverage against average distance for
// the covering-median tradeoff).
#include <string>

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

// The line chart of the held curve (CURVE_VALUE[1..NUMB_OPEN] for the covering, median and
// fixed-charge curves).
suite::Chart Tradeoff_Line_Chart(const Problem& p, const TradeoffGraphOptions& options);

// The bar chart of the same curve.
suite::Chart Tradeoff_Bar_Chart(const Problem& p, bool show_values);

}  // namespace locavant
