/*
 * Keeps one constant table of solver settings, where each row gives a name, kind, default, lower
 * and upper bound with the rule that finds each bound, allowed letters, family, caption and a
 * pointer to the field that holds the value. Text input runs through Find_Setting (a name lookup
 * that ignores case), parsing by kind, a range check against Setting_Bounds and then Write_Value,
 * which dispatches on the pointer's type to store into Settings or, for rows held by Problem, into
 * the problem. A bound whose rule is not Fixed is worked out at each check from the current
 * settings or the loaded problem. The reset functions walk the same table writing defaults, and
 * Setting_Value reads a row back as an Extended.
 */
#include "locavant/problem/settings_table.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

#include "common/convert.h"
#include "common/format.h"

namespace locavant {

using suite::Extended;
using suite::Int32;

namespace {

using K = SettingKind;
using L = SettingLimit;
using S = Settings;
using P = Problem;

// Upper bound of DistanceDemand rows when no problem is given, so MED_CONSTANT and FIX_CONSTANT
// then accept any value at or above their low of 0.
constexpr Extended kNoLimit = std::numeric_limits<Extended>::max();

// clang-format off
constexpr std::array kTable{
  // Shared by every Lagrangian.
  SettingRow{"DO_BRANCH", K::Flag, 1, 0, L::Fixed, 1, L::Fixed, "", "Lagrangian", "&Branch and Bound", &S::DO_BRANCH},
  SettingRow{"SUBSTITUTE_AT_END", K::Flag, 1, 0, L::Fixed, 1, L::Fixed, "", "Lagrangian", "&Substitute at End", &S::SUBSTITUTE_AT_END},
  SettingRow{"EXCLUDE_DOMINATED", K::Flag, 1, 0, L::Fixed, 1, L::Fixed, "", "Covering", "&Exclude Dominated Nodes", &P::EXCLUDE_DOMINATED},
  SettingRow{"MAX_DEPTH", K::Integer, -1, -1, L::Fixed, 0, L::Nodes, "", "Lagrangian", "&# Depth of Branch and Bound Tree ", &S::MAX_DEPTH},
  SettingRow{"PCT_DIFF_COVER", K::Real, 0, 0, L::Fixed, 10, L::Fixed, "", "Lagrangian", "Critical &Percentage Difference", &S::PCT_DIFF_COVER},
  SettingRow{"MIN_ALPHA", K::Real, 1e-8L, 1e-8L, L::Fixed, 0.5L, L::Fixed, "", "Lagrangian", "Minimum A&Lpha Value Allowed", &S::MIN_ALPHA},
  SettingRow{"DAMPING", K::Real, 0.3L, 0, L::Fixed, 1, L::Fixed, "", "Lagrangian", "Crowder &Damping Term", &S::DAMPING},
  SettingRow{"RESTART_FAILS", K::Flag, 1, 0, L::Fixed, 1, L::Fixed, "", "Lagrangian", "&Restart Failure Count on Improved Solution", &S::RESTART_FAILS},
  SettingRow{"SHOW_LAG_PROGRESS", K::Flag, 1, 0, L::Fixed, 1, L::Fixed, "", "Lagrangian", "Displa&Y Lagrangian Progress", &P::SHOW_LAG_PROGRESS},
  SettingRow{"ROOT_FORCING", K::Flag, 1, 0, L::Fixed, 1, L::Fixed, "", "Lagrangian", "&> Root Node Forcing", &S::ROOT_FORCING},
  SettingRow{"LAG_REFRESH_PAUSE", K::Integer, 100, 0, L::Fixed, 65535, L::Fixed, "", "Progress", "Pause after each progress refresh (ms)", &S::LAG_REFRESH_PAUSE},
  // Covering and median iteration limits.
  SettingRow{"MAX_ITER", K::Integer, 400, 10, L::IterationsLow, 25000, L::Fixed, "", "Lagrangian", "Number of &Iterations", &S::MAX_ITER},
  SettingRow{"ROOT_ITER", K::Integer, 1200, 10, L::IterationsLow, 25000, L::Fixed, "", "Lagrangian", "&$ Number of Iterations at Root Node", &S::ROOT_ITER},
  SettingRow{"MAX_FAIL", K::Integer, 36, 1, L::Fixed, 0, L::MaxIterPlusOne, "", "Lagrangian", "Number of &Failures Before Changing Alpha", &S::MAX_FAIL},
  SettingRow{"ROOT_MAX_FAIL", K::Integer, 36, 1, L::Fixed, 0, L::MaxIterPlusOne, "", "Lagrangian", "&@ No Failures Before Changing Alpha at Root Node", &S::ROOT_MAX_FAIL},
  // Covering Lagrangian.
  SettingRow{"EXCHANGE_ON_IMPROVE", K::Flag, 0, 0, L::Fixed, 1, L::Fixed, "", "Covering", "Exchange Search on Improved Solutio&N", &S::EXCHANGE_ON_IMPROVE},
  SettingRow{"LAG_LB_IN_STEP", K::Integer, 1, 0, L::Fixed, 1, L::Fixed, "", "Covering", "Lower Bound In Stepsize", &S::LAG_LB_IN_STEP},
  SettingRow{"INIT_CONSTANT", K::Real, 1, 0, L::Fixed, 2, L::Fixed, "", "Covering", "&Constant", &S::INIT_CONSTANT},
  SettingRow{"INIT_SLOPE", K::Real, 0.5L, 0, L::Fixed, 1, L::Fixed, "", "Covering", "Sl&Ope", &S::INIT_SLOPE},
  SettingRow{"BOUND_MULTIPLIERS", K::Flag, 1, 0, L::Fixed, 1, L::Fixed, "", "Covering", "&Upper bound Lagrange variables?", &S::BOUND_MULTIPLIERS},
  // Median Lagrangian.
  SettingRow{"MED_CONSTANT", K::Real, 0, 0, L::Fixed, 0, L::DistanceDemand, "", "Median", "&Constant", &S::MED_CONSTANT},
  SettingRow{"MED_SLOPE", K::Real, 0, 0, L::Fixed, 10, L::Fixed, "", "Median", "Sl&Ope", &S::MED_SLOPE},
  SettingRow{"AVG_MULT", K::Real, 10, 0, L::Fixed, 100, L::Fixed, "", "Median", "Avera&Ge", &S::AVG_MULT},
  SettingRow{"DEMAND_MULT", K::Real, 0, 0, L::Fixed, 10000, L::Fixed, "", "Median", "De&Mand", &S::DEMAND_MULT},
  SettingRow{"DIST_WEIGHT", K::Real, 0, 0, L::Fixed, 1e8L, L::Fixed, "", "Median", "&Weight for Dist > Coverage Distance", &P::DIST_WEIGHT},
  SettingRow{"NEIGH_ON_IMPROVE", K::Flag, 1, 0, L::Fixed, 1, L::Fixed, "", "Median", "Neighborhood &Search On Improved Solution", &S::NEIGH_ON_IMPROVE},
  SettingRow{"TERMINAL_ALG", K::Letter, 'E', 0, L::Fixed, 0, L::Fixed, "EN", "Median", "Substitution Options at End of Lagrangian", &S::TERMINAL_ALG},
  SettingRow{"MED_REFRESH_EVERY", K::Integer, 50, 1, L::Fixed, 25000, L::Fixed, "", "Median", "Iterations between progress refreshes", &S::MED_REFRESH_EVERY},
  // Fixed-charge Lagrangian.
  SettingRow{"FIX_MAX_ITER", K::Integer, 400, 10, L::IterationsLow, 25000, L::Fixed, "", "Fixed charge", "Number of &Iterations", &S::FIX_MAX_ITER},
  SettingRow{"FIX_ROOT_ITER", K::Integer, 400, 10, L::IterationsLow, 25000, L::Fixed, "", "Fixed charge", "Number of Iterations at Roo&T Node", &S::FIX_ROOT_ITER},
  SettingRow{"FIX_MAX_FAIL", K::Integer, 12, 1, L::Fixed, 0, L::FixMaxIterPlusOne, "", "Fixed charge", "Number of &Failures Before Changing Alpha", &S::FIX_MAX_FAIL},
  SettingRow{"FIX_ROOT_MAX_FAIL", K::Integer, 12, 1, L::Fixed, 0, L::FixMaxIterPlusOne, "", "Fixed charge", "&@ No Failures Before Changing Alpha at Root Node", &S::FIX_ROOT_MAX_FAIL},
  SettingRow{"FIX_CONSTANT", K::Real, 0, 0, L::Fixed, 0, L::DistanceDemand, "", "Fixed charge", "&Constant", &S::FIX_CONSTANT},
  SettingRow{"FIX_SLOPE", K::Real, 0, 0, L::Fixed, 10, L::Fixed, "", "Fixed charge", "Sl&Ope", &S::FIX_SLOPE},
  SettingRow{"FIX_AVG_MULT", K::Real, 10, 0, L::Fixed, 100, L::Fixed, "", "Fixed charge", "Avera&Ge", &S::FIX_AVG_MULT},
  SettingRow{"FIX_DEMAND_MULT", K::Real, 0, 0, L::Fixed, 10000, L::Fixed, "", "Fixed charge", "De&Mand", &S::FIX_DEMAND_MULT},
  SettingRow{"FIX_FIXED_MULT", K::Real, 10, 0, L::Fixed, 10000, L::Fixed, "", "Fixed charge", "Fix&Ed", &S::FIX_FIXED_MULT},
  SettingRow{"MULTIPLY_WEIGHT", K::Flag, 0, 0, L::Fixed, 1, L::Fixed, "", "Fixed charge", "M&Ultiply Weight by Cost/mile?", &S::MULTIPLY_WEIGHT},
  SettingRow{"FIXED_TERMINAL_ALG", K::Letter, 'E', 0, L::Fixed, 0, L::Fixed, "EN", "Fixed charge", "Substitution Options at End of Lagrangian", &S::FIXED_TERMINAL_ALG},
  // Median genetic algorithm.
  SettingRow{"GA_Pop_size", K::Integer, 50, 20, L::Fixed, 250, L::Fixed, "", "Genetic", "Population Size", &S::GA_Pop_size},
  SettingRow{"GA_init_pop_size", K::Integer, 150, 0, L::PopSize, 300, L::Fixed, "", "Genetic", "Initial Population Size", &S::GA_init_pop_size},
  SettingRow{"GA_no_2_improve", K::Integer, 0, 0, L::Fixed, 0, L::PopSize, "", "Genetic", "Number to Improve", &S::GA_no_2_improve},
  SettingRow{"GA_imp_type", K::Letter, 'N', 0, L::Fixed, 0, L::Fixed, "NE", "Genetic", "Improvement Type", &S::GA_imp_type},
  SettingRow{"max_GA_Iteration", K::Integer, 200, 1, L::Fixed, 1000, L::Fixed, "", "Genetic", "Number of Generations", &S::max_GA_Iteration},
  SettingRow{"GA_gen_no_improvement", K::Integer, 50, 0, L::Fixed, 1000, L::Fixed, "", "Genetic", "Generations Without Improvement", &S::GA_gen_no_improvement},
  SettingRow{"min_GA_Compatibility", K::Real, 0.1L, 0, L::Fixed, 0.5L, L::Fixed, "", "Genetic", "Minimum Compatibility", &S::min_GA_Compatibility},
  SettingRow{"GA_mother_size", K::Integer, 10, 1, L::Fixed, 10, L::Fixed, "", "Genetic", "Maximum Number of Dates", &S::GA_mother_size},
  SettingRow{"GA_mutation_prob", K::Real, 0.25L, 0, L::Fixed, 0.5L, L::Fixed, "", "Genetic", "Mutation Probability", &S::GA_mutation_prob},
  SettingRow{"GA_randseed", K::Integer, 9873573, -2147483647, L::Fixed, 2147483647, L::Fixed, "", "Genetic", "Random Number Seed", &S::GA_randseed},
  SettingRow{"GA_father_rule", K::Letter, 'F', 0, L::Fixed, 0, L::Fixed, "RF", "Genetic", "Father Selection", &S::GA_father_rule},
  SettingRow{"GA_date_rule", K::Letter, 'F', 0, L::Fixed, 0, L::Fixed, "RF", "Genetic", "Date Selection", &S::GA_date_rule},
  SettingRow{"GA_use_target", K::Flag, 0, 0, L::Fixed, 1, L::Fixed, "", "Genetic", "Use Target", &S::GA_use_target},
  SettingRow{"GA_target_value", K::Real, 0, -1e30L, L::Fixed, 1e30L, L::Fixed, "", "Genetic", "Target Value", &S::GA_target_value},
  // Integrated inventory/location Lagrangian.
  SettingRow{"KOVEX_MAX_ITER", K::Integer, 400, 10, L::IterationsLow, 25000, L::Fixed, "", "ILM", "Number of &Iterations", &S::KOVEX_MAX_ITER},
  SettingRow{"KOVEX_ROOT_ITER", K::Integer, 1200, 10, L::IterationsLow, 25000, L::Fixed, "", "ILM", "Number of Iterations at Roo&T Node", &S::KOVEX_ROOT_ITER},
  SettingRow{"KOVEX_MAX_FAIL", K::Integer, 12, 1, L::Fixed, 0, L::KovexRootIterPlusOne, "", "ILM", "Number of &Failures Before Changing Alpha", &S::KOVEX_MAX_FAIL},
  SettingRow{"KOVEX_ROOT_MAX_FAIL", K::Integer, 36, 1, L::Fixed, 0, L::KovexRootIterPlusOne, "", "ILM", "&@ No Failures Before Changing Alpha at Root Node", &S::KOVEX_ROOT_MAX_FAIL},
  SettingRow{"KOVEX_ROOT_FORCING", K::Flag, 1, 0, L::Fixed, 1, L::Fixed, "", "ILM", "&> Root Node Forcing", &S::KOVEX_ROOT_FORCING},
  SettingRow{"SHOW_EXCHANGE_PROGRESS", K::Flag, 0, 0, L::Fixed, 1, L::Fixed, "", "ILM", "&< Show Exchange Progress", &S::SHOW_EXCHANGE_PROGRESS},
  // Cost inputs of the integrated inventory/location model.
  SettingRow{"DEMAND_PER_POP", K::Real, 3e-6L, 1e-8L, L::Fixed, 100, L::Fixed, "", "ILM costs", "Demands per &Unit Pop/Day", &S::DEMAND_PER_POP},
  SettingRow{"LEAD_TIME", K::Real, 5, 0, L::Fixed, 120, L::Fixed, "", "ILM costs", "&Lead Time (days)", &S::LEAD_TIME},
  SettingRow{"VAR_TO_MEAN", K::Real, 1, 0.0001L, L::Fixed, 1000000, L::Fixed, "", "ILM costs", "&Variance to Mean Ratio", &S::VAR_TO_MEAN},
  SettingRow{"Z_ALPHA", K::Real, 1.96L, 0, L::Fixed, 4, L::Fixed, "", "ILM costs", "&Z-alpha", &S::Z_ALPHA},
  SettingRow{"HOLDING_COST", K::Real, 100, 0, L::Fixed, 10000, L::Fixed, "", "ILM costs", "&Holding Cost Per Unit Per Year", &S::HOLDING_COST},
  SettingRow{"ORDER_COST", K::Real, 250, 0, L::Fixed, 10000, L::Fixed, "", "ILM costs", "Fixed &Order Cost at DC", &S::ORDER_COST},
  SettingRow{"TRANS_WEIGHT", K::Real, 1, 0, L::Fixed, 10000, L::Fixed, "", "ILM costs", "&Transport Cost Weight", &S::TRANS_WEIGHT},
  SettingRow{"INV_WEIGHT", K::Real, 1, 0, L::Fixed, 10000, L::Fixed, "", "ILM costs", "Inventory Cost &Weight", &S::INV_WEIGHT},
  SettingRow{"DELIVERY_RATE", K::Real, 0.01L, 0, L::Fixed, 100, L::Fixed, "", "ILM costs", "&Dollars/(demand-mile) in local delivery", &S::DELIVERY_RATE},
  SettingRow{"DAYS_PER_YEAR", K::Real, 365, 0, L::Fixed, 500, L::Fixed, "", "ILM costs", "Days Per &Year", &S::DAYS_PER_YEAR},
  SettingRow{"SHIP_CONST", K::Real, 10, 0, L::Fixed, 10000, L::Fixed, "", "ILM costs", "&Constant in Shipping Cost to DC", &S::SHIP_CONST},
  SettingRow{"SHIP_MILEAGE", K::Real, 0, 0, L::Fixed, 100, L::Fixed, "", "ILM costs", "&Mileage Related Cost", &S::SHIP_MILEAGE},
  SettingRow{"UNIT_SHIP_CONST", K::Real, 5, 0, L::Fixed, 100, L::Fixed, "", "ILM costs", "Constant in &Unit Demand Cost", &S::UNIT_SHIP_CONST},
  SettingRow{"UNIT_SHIP_MILEAGE", K::Real, 0, 0, L::Fixed, 100, L::Fixed, "", "ILM costs", "Mileage Related Unit &Demand Cost", &S::UNIT_SHIP_MILEAGE},
};
// clang-format on

bool Equal_No_Case(std::string_view a, std::string_view b) {
  // The size test comes first so std::equal never reads past the end of b. Each char is cast to
  // unsigned char before std::toupper, because a negative char value is undefined behaviour for
  // that call.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

// Demand maxima come from nodes 1..NUMB_DEMANDS and distances from each of those rows across all
// nodes 1..Numbnodes, all 1-based. The two maxima may belong to different nodes. Example: a
// longest distance of 500 and a largest demand of 30 give 2 * 500 * 30 = 30000. With no demand
// nodes both stay 0, so the bound is 0 and only 0 passes.
Extended Largest_Distance_Times_Demand(const Problem& p) {
  Extended dist = 0, demand = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    demand = std::max(demand, p.NODE[i].DEMAND);
    for (int j = 1; j <= p.Numbnodes; ++j) dist = std::max<Extended>(dist, p.DIST[i][j]);
  }
  return 2 * dist * demand;
}

// Only a Fixed bound uses the row's own number; every other rule ignores `own` and reads the live
// settings or problem. A bound is therefore checked only when its own row is set. Example: with
// MAX_ITER at 400, MAX_FAIL accepts 1..401, and a later change to MAX_ITER does not recheck
// MAX_FAIL.
Extended Limit_Value(SettingLimit limit, Extended own, const Settings& s, const Problem* p) {
  switch (limit) {
    case L::Fixed:
      return own;
    case L::Nodes:
      return p != nullptr ? p->Numbnodes : suite::kMaxNodes;
    case L::IterationsLow:
      // DO_BRANCH on gives a low of 10, off gives 1, so the iteration rows with an IterationsLow
      // bound accept 1..25000 when branching is off.
      return s.DO_BRANCH ? 10 : 1;
    case L::MaxIterPlusOne:
      return static_cast<Extended>(s.MAX_ITER) + 1;
    case L::FixMaxIterPlusOne:
      return static_cast<Extended>(s.FIX_MAX_ITER) + 1;
    case L::DistanceDemand:
      // Without a problem this rule has no upper limit at all, through kNoLimit.
      return p != nullptr ? Largest_Distance_Times_Demand(*p) : kNoLimit;
    case L::PopSize:
      return s.GA_Pop_size;
    case L::KovexRootIterPlusOne:
      return static_cast<Extended>(s.KOVEX_ROOT_ITER) + 1;
  }
  // The switch covers every enumerator, so this line is reached only for a value outside them; it
  // then falls back to the row's own number.
  return own;
}

// Stores a checked value; false when the row lives in the problem and none was given.
bool Write_Value(Settings& s, Problem* p, const SettingTarget& target, Extended v) {
  // std::visit calls the lambda with the pointer of whichever alternative the row holds. The
  // if-constexpr chain picks the conversion for that field type: flags become v != 0, and Int32,
  // char and double fields take a static_cast. A problem-held field with p null is left alone and
  // gives false.
  return std::visit(
      [&](auto member) -> bool {
        using M = decltype(member);
        if constexpr (std::is_same_v<M, bool Problem::*>) {
          if (p == nullptr) return false;
          p->*member = v != 0;
        } else if constexpr (std::is_same_v<M, Extended Problem::*>) {
          if (p == nullptr) return false;
          p->*member = v;
        } else if constexpr (std::is_same_v<M, bool Settings::*>) {
          s.*member = v != 0;
        } else if constexpr (std::is_same_v<M, char Settings::*>) {
          s.*member = static_cast<char>(v);
        } else if constexpr (std::is_same_v<M, Int32 Settings::*>) {
          s.*member = static_cast<Int32>(v);
        } else if constexpr (std::is_same_v<M, double Settings::*>) {
          s.*member = static_cast<double>(v);
        } else {
          // The one alternative not matched above is Extended Settings::*, which stores v
          // unchanged.
          s.*member = v;
        }
        return true;
      },
      target);
}

// Removes spaces and tabs everywhere, not only at the ends, and uppercases the rest. Example: " o
// n " becomes "ON".
std::string Upper(std::string_view text) {
  std::string t;
  for (char c : text) {
    if (c != ' ' && c != '\t') t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return t;
}

// Parses, range-checks and only then writes. Every failure returns before Write_Value, so the
// setting keeps its old value whenever `error` is filled.
bool Set_From_Text(Settings& s, Problem* p, const std::string& name, const std::string& value,
                   std::string& error) {
  const SettingRow* row = Find_Setting(name);
  if (row == nullptr) {
    error = "Unknown setting " + name;
    return false;
  }
  Extended v = 0;
  switch (row->kind) {
    case K::Flag: {
      const std::string t = Upper(value);
      // Flags accept four spellings each way, in any case and with blanks ignored. Example: "yes"
      // and " 1 " both give 1.
      if (t == "1" || t == "ON" || t == "TRUE" || t == "YES") {
        v = 1;
      } else if (t == "0" || t == "OFF" || t == "FALSE" || t == "NO") {
        v = 0;
      } else {
        error = "Invalid Parameter Value.  Must be 0 or 1";
        return false;
      }
      break;
    }
    case K::Letter: {
      const std::string t = Upper(value);
      // A letter must be exactly one character after blanks are removed, and it must be listed in
      // the row's letters. Example: TERMINAL_ALG with "n" is stored as the code of 'N', while "X"
      // or "EN" is refused.
      if (t.size() != 1 || std::string_view(row->letters).find(t[0]) == std::string_view::npos) {
        error = "Invalid Parameter Value.  Must be one of " + std::string(row->letters);
        return false;
      }
      v = t[0];
      break;
    }
    case K::Integer: {
      // A failed conversion leaves `n` empty and the setting unchanged.
      const auto n = suite::Text_To_Int(value);
      if (!n) {
        error =
            "Specified value did not convert correctly... Warning\rDefault value used and shown";
        return false;
      }
      v = static_cast<Extended>(*n);
      break;
    }
    case K::Real: {
      const auto x = suite::Text_To_Float(value);
      if (!x) {
        error = "Conversion Error";
        return false;
      }
      v = *x;
      break;
    }
  }
  // Only Integer and Real rows are range-checked; flags are already 0 or 1 and letters were
  // checked against their list. The bounds use the current `s` and `p`, so limits that follow
  // other settings see their present values.
  if (row->kind == K::Integer || row->kind == K::Real) {
    const SettingBounds b = Setting_Bounds(*row, s, p);
    if (v < b.low || v > b.high) {
      error = Range_Message(*row, b);
      return false;
    }
  }
  // Write_Value fails only for a problem-held row when no problem was passed, which happens
  // through the Settings overload.
  if (!Write_Value(s, p, row->target, v)) {
    error = "Setting " + std::string(row->name) + " belongs to the problem";
    return false;
  }
  // Compares the row's target with the GA_Pop_size member pointer, so the dependent genetic sizes
  // are brought in line only after the population size itself changes.
  if (row->target == SettingTarget(&S::GA_Pop_size)) Follow_Pop_Size(s);
  return true;
}

}  // namespace

// The span views the static constexpr table, so it stays valid for the whole program.
std::span<const SettingRow> Settings_Table() {
  return kTable;
}

// Linear scan over the table that returns the first row whose name matches, ignoring case, or
// nullptr.
const SettingRow* Find_Setting(std::string_view name) {
  for (const SettingRow& row : kTable)
    if (Equal_No_Case(row.name, name)) return &row;
  return nullptr;
}

// Both ends go through Limit_Value. Example: a ROOT_ITER row with DO_BRANCH off gives {1, 25000}.
SettingBounds Setting_Bounds(const SettingRow& row, const Settings& s, const Problem* p) {
  return {Limit_Value(row.low_limit, row.low, s, p), Limit_Value(row.high_limit, row.high, s, p)};
}

// Real rows print with 2 decimals and other rows as whole numbers. Example: MAX_FAIL with MAX_ITER
// at 400 gives "... Must have 1 <= X <= 401".
std::string Range_Message(const SettingRow& row, const SettingBounds& b) {
  auto text = [&](Extended x) {
    if (row.kind == K::Real) return suite::Format_Fixed(x, 18, 2);
    return std::to_string(static_cast<long long>(x));
  };
  return "Invalid Parameter Value.  Must have " + text(b.low) + " <= X <= " + text(b.high);
}

// Passes no problem, so the problem-held rows are refused here and problem-dependent bounds use
// their fallbacks.
bool Set_Setting_From_Text(Settings& s, const std::string& name, const std::string& value,
                           std::string& error) {
  return Set_From_Text(s, nullptr, name, value, error);
}

bool Set_Setting_From_Text(Problem& p, const std::string& name, const std::string& value,
                           std::string& error) {
  // The settings are written into the problem's own SETTINGS, and the problem-held rows into p
  // itself.
  return Set_From_Text(p.SETTINGS, &p, name, value, error);
}

void Settings::Reset() {
  // Called without a problem, Write_Value returns false for the rows Problem holds; that result is
  // ignored and those fields keep their values.
  for (const SettingRow& row : kTable) Write_Value(*this, nullptr, row.target, row.default_value);
}

Extended Setting_Value(const Problem& p, const SettingRow& row) {
  return std::visit(
      [&](auto member) -> Extended {
        using M = decltype(member);
        // Problem-held members are read from p and all others from p.SETTINGS. A bool reads as 0
        // or 1 and a char as its character code.
        if constexpr (std::is_same_v<M, bool Problem::*> || std::is_same_v<M, Extended Problem::*>)
          return static_cast<Extended>(p.*member);
        else
          return static_cast<Extended>(p.SETTINGS.*member);
      },
      row.target);
}

// Integer division sets the cap on GA_mother_size. Example: a population lowered from 50 to 24
// leaves an initial size of max(150, 24) = 150, caps the dates at min(10, 24 / 5 = 4) = 4, and
// leaves 0 chromosomes to improve unchanged.
void Follow_Pop_Size(Settings& s) {
  s.GA_init_pop_size = std::max(s.GA_init_pop_size, s.GA_Pop_size);
  s.GA_mother_size = std::min(s.GA_mother_size, s.GA_Pop_size / 5);
  s.GA_no_2_improve = std::min(s.GA_no_2_improve, s.GA_Pop_size);
}

void Reset_All_Settings(Problem& p) {
  // With the problem passed, every row is written, including the problem-held ones.
  // Follow_Pop_Size is not called because the defaults already agree: 150 >= 50, 10 = 50 / 5 and 0
  // <= 50.
  for (const SettingRow& row : kTable) Write_Value(p.SETTINGS, &p, row.target, row.default_value);
}

std::optional<std::string> Raise_Pct_Diff(Problem& p) {
  Extended total = 0;
  // Demand is summed over all nodes 1..Numbnodes, not only the demand nodes.
  for (int i = 1; i <= p.Numbnodes; ++i) total += p.NODE[i].DEMAND;
  // With no positive total the quotient below is never formed and the setting is left alone.
  if (total <= 0) return std::nullopt;
  // Example: a total demand of 1000 gives a floor of 0.05. The default PCT_DIFF_COVER of 0 is then
  // raised to 0.05 and the warning returned, while a value already at or above 0.05 gives nullopt.
  const Extended least = 50 / total;
  if (p.SETTINGS.PCT_DIFF_COVER >= least) return std::nullopt;
  p.SETTINGS.PCT_DIFF_COVER = least;
  return "Minimum value for Percent Difference is " + suite::Format_Number(least, 12, 10);
}

}  // namespace locavant
