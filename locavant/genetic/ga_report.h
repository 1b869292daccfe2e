#pragma once
// The genetic algorithm's parameters report: the settings of the last run with its time,
// generations and distances, as labelled fields (for the report form) and as text lines.
#include <string>
#include <vector>

#include "locavant/problem/problem.h"
#include "locavant/problem/settings_table.h"

namespace locavant {

// A genetic setting as its form shows it: integers plainly, the compatibility and the mutation
// probability with separators and 6 decimals, the target with 3, the rules and the search type
// by name.
std::string GA_Setting_Text(const Settings& s, const SettingRow& row);

struct ReportField {
  std::string label;
  std::string value;
  bool value_visible = true;
};

// Every genetic setting under its caption, then "Solution Time (Sec.)", "Actual # Iterations",
// "Total Distance", "Average Distance" and the target ("Target Value Used:" with its value, or
// "Target Value NOT Used:" without).
std::vector<ReportField> GA_Inputs_Fields(const Problem& p);

// The same fields as lines, the report's title first.
std::vector<std::string> GA_Inputs_Report(const Problem& p);

}  // namespace locavant
