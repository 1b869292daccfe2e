/*
 * Turns the settings and the last genetic run's statistics into labelled fields and into aligned
 * text lines. GA_Setting_Text formats a setting by the member type its row points at.
 * GA_Inputs_Fields takes the Genetic rows of the settings table, then adds the time, iterations,
 * distances and target. GA_Inputs_Report sets those fields in one value column under a title.
 */
#include "locavant/genetic/ga_report.h"

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <variant>

#include "common/format.h"

namespace locavant {

namespace {

std::string Letter_Name(char letter) {
  switch (letter) {
    case 'N':
      return "Neighborhood";
    case 'E':
      return "Exchange";
    case 'R':
      return "Rank";
    case 'F':
      return "Fitness";
  }
  return std::string(1, letter);
}

std::string Without_Accelerator(std::string text) {
  std::erase(text, '&');
  return text;
}

}  // namespace

std::string GA_Setting_Text(const Settings& s, const SettingRow& row) {
  return std::visit(
      [&](auto member) -> std::string {
        using M = decltype(member);
        // The branch is chosen at compile time by the pointer-to-member type held in the variant,
        // and any other type gives an empty text.
        if constexpr (std::is_same_v<M, bool Settings::*>) {
          return s.*member ? "Yes" : "No";
        } else if constexpr (std::is_same_v<M, char Settings::*>) {
          return Letter_Name(s.*member);
        } else if constexpr (std::is_same_v<M, suite::Int32 Settings::*>) {
          return std::to_string(s.*member);
        } else if constexpr (std::is_same_v<M, Extended Settings::*>) {
          if (member == &Settings::GA_target_value) return suite::Format_Fixed(s.*member, 10, 3);
          return suite::Format_Number(s.*member, 8, 6);
        } else {
          return "";
        }
      },
      row.target);
}

std::vector<ReportField> GA_Inputs_Fields(const Problem& p) {
  const Settings& s = p.SETTINGS;
  std::vector<ReportField> fields;
  for (const SettingRow& row : Settings_Table()) {
    if (std::string_view(row.family) != "Genetic") continue;
    // The target rows are left out here and reported once at the end.
    if (row.target == SettingTarget(&Settings::GA_use_target) ||
        row.target == SettingTarget(&Settings::GA_target_value))
      continue;
    fields.push_back({Without_Accelerator(row.caption), GA_Setting_Text(s, row)});
  }
  double seconds = p.GA_end_time - p.GA_start_time;
  // A negative difference is read as a run past midnight: start 86390 and end 10 give -86380, and
  // adding 86400 makes 20 seconds.
  if (seconds < 0) seconds += 86400;
  fields.push_back({"Solution Time (Sec.)", suite::Format_Number(seconds, 15, 2)});
  fields.push_back({"Actual # Iterations", std::to_string(p.GA_iteration)});
  // With no demand the average is 0, and both distances share the decimals chosen for the average.
  const Extended average = p.TOTAL_DEMAND != 0 ? p.WEIGHTED_DISTANCE / p.TOTAL_DEMAND : 0;
  const int decimals = suite::Decimals_For_Width(10, average);
  fields.push_back({"Total Distance", suite::Format_Number(p.WEIGHTED_DISTANCE, 15, decimals)});
  fields.push_back({"Average Distance", suite::Format_Number(average, 15, decimals)});
  if (s.GA_use_target)
    fields.push_back({"Target Value Used:", suite::Format_Fixed(s.GA_target_value, 10, 3)});
  else
    fields.push_back({"Target Value NOT Used:", "", false});
  return fields;
}

std::vector<std::string> GA_Inputs_Report(const Problem& p) {
  const auto fields = GA_Inputs_Fields(p);
  std::size_t width = 0;
  for (const auto& f : fields) width = std::max(width, f.label.size());
  std::vector<std::string> lines = {"Genetic Algorithm Parameters", ""};
  for (const auto& f : fields) {
    // Labels are padded to the longest plus 2, so all values start in one column; trailing spaces
    // are then trimmed, which leaves a hidden value's line as its label alone.
    std::string line = suite::Pad_Right(f.label, static_cast<int>(width) + 2);
    if (f.value_visible) line += f.value;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace locavant
