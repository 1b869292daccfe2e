#pragma once
// The one table of solver settings: name, kind, default, range and caption of each. Defaults,
// Reset_Problem, the settings forms and `locavant-cli --set NAME=VALUE` all read it. A family of
// solvers adds its settings as rows of this table (and the fields they point to).
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "locavant/problem/problem.h"

namespace locavant {

enum class SettingKind { Flag, Integer, Real, Letter };

// Bounds that depend on the problem or on other settings.
enum class SettingLimit {
  Fixed,              // the row's own number
  Nodes,              // Numbnodes (300 without a problem)
  IterationsLow,      // 10 while DO_BRANCH is on, else 1
  MaxIterPlusOne,     // MAX_ITER + 1
  FixMaxIterPlusOne,  // FIX_MAX_ITER + 1
  DistanceDemand,     // 2 x the largest distance x the largest demand (no limit without a problem)
  PopSize,            // GA_Pop_size
  KovexRootIterPlusOne,  // KOVEX_ROOT_ITER + 1
};

// Where a setting is kept: a field of Settings or, for the few the problem itself holds
// (DIST_WEIGHT, SHOW_LAG_PROGRESS, EXCLUDE_DOMINATED), a field of Problem.
using SettingTarget =
    std::variant<bool Settings::*, suite::Int32 Settings::*, suite::Extended Settings::*,
                 char Settings::*, bool Problem::*, suite::Extended Problem::*, double Settings::*>;

struct SettingRow {
  const char* name;
  SettingKind kind;
  suite::Extended default_value;  // flags 0/1; letters their character code
  suite::Extended low;
  SettingLimit low_limit;
  suite::Extended high;
  SettingLimit high_limit;
  const char* letters;  // allowed letters of a Letter setting
  const char* family;  // "Lagrangian", "Covering", "Median", "Fixed charge", "Genetic", "Progress",
                       // "ILM", "ILM costs"
  const char* caption;
  SettingTarget target;
};

std::span<const SettingRow> Settings_Table();
// The row named `name` (case-insensitive), or nullptr.
const SettingRow* Find_Setting(std::string_view name);

struct SettingBounds {
  suite::Extended low, high;
};
// The allowed range of a numeric setting now; `p` may be null (no problem loaded: the problem
// dependent bounds fall back to 300 nodes and no distance limit).
SettingBounds Setting_Bounds(const SettingRow& row, const Settings& s, const Problem* p);

// "Invalid Parameter Value.  Must have low <= X <= high" (real bounds with 2 decimals).
std::string Range_Message(const SettingRow& row, const SettingBounds& bounds);

// Sets `name` from text with the table's range check. False with `error` filled (the message
// the settings form would show) otherwise; the setting keeps its value then. The Settings form
// cannot reach the three rows the problem holds.
bool Set_Setting_From_Text(Settings& s, const std::string& name, const std::string& value,
                           std::string& error);
bool Set_Setting_From_Text(Problem& p, const std::string& name, const std::string& value,
                           std::string& error);

// The rule that follows a new population size: the initial population raised to it, the dates
// lowered to a fifth of it, the improved chromosomes lowered to it.
void Follow_Pop_Size(Settings& s);

// The current value of a row's setting (flags 0/1, letters their character code).
suite::Extended Setting_Value(const Problem& p, const SettingRow& row);

// Every setting of the table back to its default, the problem-held ones included.
void Reset_All_Settings(Problem& p);

// The covering form's rule: a percentage difference below 50 / total demand is raised to it.
// Returns the warning "Minimum value for Percent Difference is ..." when it raised the value.
std::optional<std::string> Raise_Pct_Diff(Problem& p);

}  // namespace locavant
