/*
 * Sets and resets named settings through the settings table and checks that table.
 * Set_Setting_From_Text looks up a row by name, parses the text and checks it against bounds that
 * Setting_Bounds works out from the current settings and the problem. On refusal it writes the
 * form's message and keeps the old value. Some rows live on the Problem rather than on Settings:
 * the overload that takes only a Settings refuses them, and Reset_Problem restores both kinds.
 * Raise_Pct_Diff lifts the percentage difference to a floor derived from total demand.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "locavant/problem/problem.h"
#include "locavant/problem/settings_table.h"

namespace locavant {
namespace {

// Bounds exist only for Integer and Real rows. They are computed here for a fresh problem with no
// extra context, so each default must be valid before anything else is set.
TEST(SettingsTable, NamesAreUniqueAndEveryDefaultLiesInItsRange) {
  Problem p;
  std::set<std::string> names;
  for (const SettingRow& row : Settings_Table()) {
    // insert's second member is false when the name is already in the set, which flags a duplicate
    // row.
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    if (row.kind == SettingKind::Integer || row.kind == SettingKind::Real) {
      const SettingBounds b = Setting_Bounds(row, p.SETTINGS, nullptr);
      EXPECT_LE(b.low, row.default_value) << row.name;
      EXPECT_GE(b.high, row.default_value) << row.name;
    }
  }
}

TEST(SettingsTable, FreshSettingsCarryTheDefaults) {
  const Settings s;
  EXPECT_TRUE(s.DO_BRANCH);
  EXPECT_EQ(s.MAX_DEPTH, -1);
  EXPECT_EQ(s.MAX_ITER, 400);
  EXPECT_EQ(s.ROOT_ITER, 1200);
  EXPECT_EQ(s.MAX_FAIL, 36);
  // The long double fields are compared with L-suffixed literals. A plain 0.3 widened to long
  // double is not equal to 0.3L, so the literal type matters.
  EXPECT_EQ(s.MIN_ALPHA, 1e-8L);
  EXPECT_EQ(s.DAMPING, 0.3L);
  EXPECT_EQ(s.LAG_LB_IN_STEP, 1);
  EXPECT_EQ(s.INIT_SLOPE, 0.5L);
  EXPECT_EQ(s.AVG_MULT, 10);
  EXPECT_EQ(s.TERMINAL_ALG, 'E');
  EXPECT_EQ(s.MED_REFRESH_EVERY, 50);
  EXPECT_EQ(s.FIX_ROOT_ITER, 400);
  EXPECT_EQ(s.FIX_MAX_FAIL, 12);
  EXPECT_EQ(s.FIX_FIXED_MULT, 10);
  EXPECT_FALSE(s.MULTIPLY_WEIGHT);
  EXPECT_FALSE(s.EXCHANGE_ON_IMPROVE);
  EXPECT_EQ(s.LAG_REFRESH_PAUSE, 100);
  EXPECT_EQ(s.KOVEX_MAX_ITER, 400);
  EXPECT_EQ(s.KOVEX_ROOT_ITER, 1200);
  EXPECT_EQ(s.KOVEX_MAX_FAIL, 12);
  EXPECT_EQ(s.KOVEX_ROOT_MAX_FAIL, 36);
  EXPECT_TRUE(s.KOVEX_ROOT_FORCING);
  EXPECT_FALSE(s.SHOW_EXCHANGE_PROGRESS);
  // These fields are compared against plain double literals, unlike the long double fields above.
  EXPECT_EQ(s.DEMAND_PER_POP, 3e-6);
  EXPECT_EQ(s.Z_ALPHA, 1.96);
  EXPECT_EQ(s.DELIVERY_RATE, 0.01);
  EXPECT_EQ(s.UNIT_SHIP_CONST, 5);
}

// Booleans are given as "off", "0" and "false" to exercise each accepted spelling. DIST_WEIGHT,
// SHOW_LAG_PROGRESS and EXCLUDE_DOMINATED are fields of the Problem, not of SETTINGS, yet the same
// setter reaches them.
TEST(SettingsTable, ResetBringsBackEveryDefaultIncludingTheProblemHeldOnes) {
  Problem p;
  std::string error;
  for (const auto& [name, value] :
       std::initializer_list<std::pair<const char*, const char*>>{{"MAX_ITER", "800"},
                                                                  {"DAMPING", "0.9"},
                                                                  {"ROOT_FORCING", "off"},
                                                                  {"TERMINAL_ALG", "n"},
                                                                  {"DIST_WEIGHT", "5"},
                                                                  {"SHOW_LAG_PROGRESS", "0"},
                                                                  {"EXCLUDE_DOMINATED", "false"}}) {
    ASSERT_TRUE(Set_Setting_From_Text(p, name, value, error)) << name << ": " << error;
  }
  EXPECT_EQ(p.SETTINGS.MAX_ITER, 800);
  // The text was "n", so the algorithm letter is stored upper-cased.
  EXPECT_EQ(p.SETTINGS.TERMINAL_ALG, 'N');
  EXPECT_EQ(p.DIST_WEIGHT, 5);
  EXPECT_FALSE(p.SHOW_LAG_PROGRESS);
  // Reset must restore the problem-held rows as well as the Settings struct; the three checks
  // after the Settings ones prove that.
  Reset_Problem(p);
  EXPECT_EQ(p.SETTINGS.MAX_ITER, 400);
  EXPECT_EQ(p.SETTINGS.DAMPING, 0.3L);
  EXPECT_TRUE(p.SETTINGS.ROOT_FORCING);
  EXPECT_EQ(p.SETTINGS.TERMINAL_ALG, 'E');
  EXPECT_EQ(p.DIST_WEIGHT, 0);
  EXPECT_TRUE(p.SHOW_LAG_PROGRESS);
  EXPECT_TRUE(p.EXCLUDE_DOMINATED);
}

// Each case starts from a fresh problem. Real bounds print with two decimals and integer bounds
// with none. A real that does not parse gives "Conversion Error", while a malformed integer gives
// the longer message; "\r" separates the lines of a message.
TEST(SettingsTable, RefusedValuesShowTheFormMessageAndKeepTheOldValue) {
  struct Case {
    const char* name;
    const char* value;
    const char* message;
  };
  const Case cases[] = {
      {"DAMPING", "1.5", "Invalid Parameter Value.  Must have 0.00 <= X <= 1.00"},
      {"MIN_ALPHA", "0", "Invalid Parameter Value.  Must have 0.00 <= X <= 0.50"},
      {"MAX_ITER", "5", "Invalid Parameter Value.  Must have 10 <= X <= 25000"},
      {"MAX_FAIL", "402", "Invalid Parameter Value.  Must have 1 <= X <= 401"},
      {"FIX_ROOT_MAX_FAIL", "0", "Invalid Parameter Value.  Must have 1 <= X <= 401"},
      {"DIST_WEIGHT", "200000000", "Invalid Parameter Value.  Must have 0.00 <= X <= 100000000.00"},
      {"DAMPING", "abc", "Conversion Error"},
      {"MAX_ITER", "4x",
       "Specified value did not convert correctly... Warning\rDefault value used and shown"},
      {"TERMINAL_ALG", "Q", "Invalid Parameter Value.  Must be one of EN"},
      {"DO_BRANCH", "maybe", "Invalid Parameter Value.  Must be 0 or 1"},
      {"NO_SUCH_SETTING", "1", "Unknown setting NO_SUCH_SETTING"},
      {"KOVEX_MAX_FAIL", "1202", "Invalid Parameter Value.  Must have 1 <= X <= 1201"},
      {"KOVEX_ROOT_ITER", "9", "Invalid Parameter Value.  Must have 10 <= X <= 25000"},
      {"DEMAND_PER_POP", "0", "Invalid Parameter Value.  Must have 0.00 <= X <= 100.00"},
      {"VAR_TO_MEAN", "2000000", "Invalid Parameter Value.  Must have 0.00 <= X <= 1000000.00"},
  };
  for (const Case& c : cases) {
    Problem p;
    std::string error;
    EXPECT_FALSE(Set_Setting_From_Text(p, c.name, c.value, error)) << c.name;
    EXPECT_EQ(error, c.message) << c.name;
  }
  // The refused value must leave the default 0.3L in place, not a clamped or partly parsed value.
  Problem p;
  std::string error;
  EXPECT_FALSE(Set_Setting_From_Text(p, "DAMPING", "2", error));
  EXPECT_EQ(p.SETTINGS.DAMPING, 0.3L);
}

// Example traced below: with branching MAX_ITER must be at least 10, but after do_branch is 0 it
// may be 1. The lower-case "do_branch" shows that name lookup ignores case.
TEST(SettingsTable, BoundsFollowBranchingTheIterationLimitAndTheNodeCount) {
  Problem p;
  std::string error;
  // Without branching a single iteration per node is allowed.
  EXPECT_FALSE(Set_Setting_From_Text(p, "MAX_ITER", "1", error));
  ASSERT_TRUE(Set_Setting_From_Text(p, "do_branch", "0", error));
  EXPECT_TRUE(Set_Setting_From_Text(p, "MAX_ITER", "1", error));
  // The failure limit follows the iteration limit.
  EXPECT_TRUE(Set_Setting_From_Text(p, "MAX_FAIL", "2", error));
  EXPECT_FALSE(Set_Setting_From_Text(p, "MAX_FAIL", "3", error));
  // The integrated model's failure limits follow its root iterations.
  ASSERT_TRUE(Set_Setting_From_Text(p, "KOVEX_ROOT_ITER", "20", error));
  EXPECT_TRUE(Set_Setting_From_Text(p, "KOVEX_ROOT_MAX_FAIL", "21", error));
  EXPECT_FALSE(Set_Setting_From_Text(p, "KOVEX_MAX_FAIL", "22", error));
  // The depth may not exceed the number of nodes held.
  p.Numbnodes = 12;
  EXPECT_TRUE(Set_Setting_From_Text(p, "MAX_DEPTH", "12", error));
  EXPECT_FALSE(Set_Setting_From_Text(p, "MAX_DEPTH", "13", error));
  EXPECT_EQ(error, "Invalid Parameter Value.  Must have -1 <= X <= 12");
}

// The Settings-only overload can set rows held in Settings but refuses rows that belong to the
// Problem, with a message naming the setting.
TEST(SettingsTable, SettingsOnlyFormCannotReachTheProblemHeldRows) {
  Settings s;
  std::string error;
  EXPECT_TRUE(Set_Setting_From_Text(s, "ROOT_ITER", "2000", error));
  EXPECT_EQ(s.ROOT_ITER, 2000);
  EXPECT_FALSE(Set_Setting_From_Text(s, "DIST_WEIGHT", "5", error));
  EXPECT_EQ(error, "Setting DIST_WEIGHT belongs to the problem");
}

// Total demand is 40 + 60 = 100, so the floor is 50 / 100 = 0.5. The default lies below it, so the
// first call raises the value and warns. The second call finds it already at the floor and returns
// no warning.
TEST(SettingsTable, PercentageDifferenceIsRaisedToFiftyOverTotalDemand) {
  Problem p;
  p.Numbnodes = p.NUMB_DEMANDS = 2;
  p.NODE.resize(3);
  p.NODE[1].DEMAND = 40;
  p.NODE[2].DEMAND = 60;
  const auto warning = Raise_Pct_Diff(p);
  ASSERT_TRUE(warning.has_value());
  EXPECT_EQ(*warning, "Minimum value for Percent Difference is 0.5000000000");
  EXPECT_EQ(p.SETTINGS.PCT_DIFF_COVER, 0.5L);
  EXPECT_FALSE(Raise_Pct_Diff(p).has_value());
}

}  // namespace
}  // namespace locavant
