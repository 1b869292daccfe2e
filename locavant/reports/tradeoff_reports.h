#pragma once
// The tradeoff reports: the per-count curves of maximum covering, P-median and fixed charge,
// and the covering-median points with the curve measures.
#include <string>
#include <vector>

#include "locavant/problem/problem.h"
#include "locavant/reports/report.h"

namespace locavant {

inline constexpr const char* kForcedWarning = "<<<   Some Nodes Forced In or Initialized   >>>";
inline constexpr const char* kMisleadingWarning = "<<< Tradeoff curve values may be misleading >>>";

// A tradeoff exists: SOLVED_MODEL is C, D, F or M, SOLUTION_READY is set and NUMB_OPEN > 0.
bool Tradeoff_Exists(const Problem& p);
// The warnings that refuse the tradeoff report, in order: the general one, then one for each
// failed condition. Empty when a tradeoff exists.
std::vector<std::string> Tradeoff_Refusal(const Problem& p);

// TCoverTradeoff, TMedianTradeoff, TFixedTradeoff: one row per count k = 1..NUMB_OPEN of
// CURVE_VALUE; the two warnings are the messages when nodes were forced in or initialised.
Report Cover_Tradeoff_Report(const Problem& p);
Report Median_Tradeoff_Report(const Problem& p);
Report Fixed_Tradeoff_Report(const Problem& p);

// TCenterMedianTradeoff: `lines` the points of TRADEOFF_LIST, `label` the number of facilities,
// `messages` the coverage-distance label and the lines of the measures box. With `chosen`
// (1-based; 0 for none) the second list holds the open sites of that point, `second_label`
// the locations label and `second_heading` the chosen row; the print includes them.
Report Center_Median_Tradeoff_Report(const Problem& p, int chosen);

// The report of the held tradeoff by SOLVED_MODEL; without a tradeoff, a report whose lines are
// the refusal warnings.
Report Tradeoff_Report(const Problem& p, int chosen = 0);

}  // namespace locavant
