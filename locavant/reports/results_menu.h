#pragma once
// What the results menu decides without its form: whether a tradeoff report exists, whether
// the basic report offers the run's Lagrangian settings, and saving the held solution.
#include <string>
#include <vector>

#include "common/interaction.h"
#include "locavant/problem/problem.h"
#include "locavant/reports/tradeoff_reports.h"  // Tradeoff_Exists, Tradeoff_Refusal

namespace locavant {

// The warning of the tradeoff graph without tradeoff values.
inline constexpr const char* kNoTradeoffGraph = "No Tradeoff Curve Exists\rWARNING...  Sorry...";

// The basic report offers the run's Lagrangian settings: a solution made by a Lagrangian or
// exact method.
bool Lagrangian_Settings_Shown(const Problem& p);

// "Save Solution to Dis&K": save dialog (with the replace question on a line of its own), then
// the solution file. False when cancelled or when the write failed (after its message).
bool Save_Solution(const Problem& p, suite::Dialogs& dialogs);

}  // namespace locavant
