/*
 * Builds the ordered row lists for the covering, median and fixed-charge Lagrangian forms. The
 * covering and median lists start with the twelve rows from Lagrangian_Rows and append their own.
 * The fixed-charge list is written out whole because it uses the FIX_ iteration and failure rows.
 * With_Labels then overwrites the default label of each named row. Each accessor returns a
 * reference to a function-local static, so each vector is built on its first call and shared by
 * every later caller.
 */
#include "locavant/lagrangian/forms/lagrangian_rows.h"

#include <map>
#include <string_view>

namespace locavant {

namespace {

// The only explicit format in these lists, used by the damping row in all three; every other row
// takes FormRow's default for this field.
constexpr ValueFormat kDampingFormat = {ValueFormat::Fixed, 18, 9};

// The rows the covering and median forms share, in their order, then each form's own.
std::vector<FormRow> Lagrangian_Rows(std::initializer_list<FormRow> own) {
  // The third and fourth FormRow fields stay null on the damping row so that only its format
  // differs; the other rows leave all three to FormRow's defaults.
  std::vector<FormRow> rows = {{"DO_BRANCH", "BranchAndBound"},
                               {"MAX_DEPTH", "DepthVar"},
                               {"PCT_DIFF_COVER", "PctDiff"},
                               {"MAX_ITER", "NoIter"},
                               {"ROOT_ITER", "RootNodeValue"},
                               {"MIN_ALPHA", "MinAlpha"},
                               {"MAX_FAIL", "MaxFail"},
                               {"ROOT_MAX_FAIL", "RootFailures"},
                               {"DAMPING", "DampingTerm", nullptr, nullptr, kDampingFormat},
                               {"RESTART_FAILS", "FailureCount"},
                               {"SHOW_LAG_PROGRESS", "ShowProgress"},
                               {"ROOT_FORCING", "RootNodeBox"}};
  // The initializer list's rows are appended in their given order, so a form's own rows always
  // follow the shared twelve.
  rows.insert(rows.end(), own);
  return rows;
}

// Each form writes its own default labels, which are not always the table's defaults.
std::vector<FormRow> With_Labels(std::vector<FormRow> rows,
                                 const std::map<std::string_view, const char*>& labels) {
  // A row with no entry in labels keeps the default_label it was built with, and an entry naming
  // no row is ignored, since only rows are walked. For example, MAX_DEPTH is given "-1" in every
  // list.
  for (FormRow& row : rows)
    if (const auto it = labels.find(row.name); it != labels.end()) row.default_label = it->second;
  return rows;
}

}  // namespace

const std::vector<FormRow>& Covering_Lagrangian_Rows() {
  // C++ makes this static's initialisation thread-safe; it happens once, and every later call
  // returns the same vector.
  static const std::vector<FormRow> rows =
      With_Labels(Lagrangian_Rows({{"SUBSTITUTE_AT_END", "Substitute"},
                                   {"EXCLUDE_DOMINATED", "DominatedBox"},
                                   {"EXCHANGE_ON_IMPROVE", "ExchangeSearch"},
                                   {"LAG_LB_IN_STEP", "LBinStepsize"},
                                   {"INIT_CONSTANT", "Constant"},
                                   {"INIT_SLOPE", "Slope"},
                                   {"BOUND_MULTIPLIERS", "BoundLagrCheckBox"}}),
                  {{"PCT_DIFF_COVER", "0.0000000"},
                   {"MAX_DEPTH", "-1"},
                   {"MAX_ITER", "400"},
                   {"ROOT_ITER", "1200"},
                   {"MIN_ALPHA", "0.0000000"},
                   {"MAX_FAIL", "36"},
                   {"ROOT_MAX_FAIL", "36"},
                   {"DAMPING", "0.3000000"},
                   {"INIT_CONSTANT", "1.000000"},
                   {"INIT_SLOPE", "0.500000"}});
  return rows;
}

const std::vector<FormRow>& Median_Lagrangian_Rows() {
  // The median labels give no ROOT_ITER entry, so that row keeps its built default label, unlike
  // the covering list's "1200".
  static const std::vector<FormRow> rows =
      With_Labels(Lagrangian_Rows({{"MED_CONSTANT", "Constant"},
                                   {"MED_SLOPE", "Slope"},
                                   {"AVG_MULT", "Average"},
                                   {"DEMAND_MULT", "Demand"},
                                   {"DIST_WEIGHT", "CovDistWeight"},
                                   {"NEIGH_ON_IMPROVE", "ExchangeSearch"},
                                   {"SUBSTITUTE_AT_END", "Substitute"},
                                   {"TERMINAL_ALG", "TerminalSubstitution"}}),
                  {{"PCT_DIFF_COVER", "0"},
                   {"MAX_DEPTH", "-1"},
                   {"MAX_ITER", "400"},
                   {"MIN_ALPHA", "1e-8"},
                   {"MAX_FAIL", "36"},
                   {"ROOT_MAX_FAIL", "36"},
                   {"DAMPING", "0.3"},
                   {"MED_CONSTANT", "0"},
                   {"MED_SLOPE", "0"},
                   {"AVG_MULT", "10"},
                   {"DEMAND_MULT", "0"}});
  return rows;
}

const std::vector<FormRow>& Fixed_Charge_Lagrangian_Rows() {
  // Written out whole rather than through Lagrangian_Rows. Its iteration and failure rows are the
  // FIX_ variants, with failure defaults of 12 rather than 36. MAX_DEPTH and NEIGH_ON_IMPROVE also
  // carry a third field with their own text.
  static const std::vector<FormRow> rows = With_Labels(
      {{"DO_BRANCH", "BranchAndBound"},
       {"MAX_DEPTH", "DepthVar", "&# Depth of Branch and Bound Tree (-1 is infinite)"},
       {"PCT_DIFF_COVER", "PctDiff"},
       {"FIX_MAX_ITER", "NoIter"},
       {"FIX_ROOT_ITER", "RootNodeValue"},
       {"MIN_ALPHA", "MinAlpha"},
       {"FIX_MAX_FAIL", "Failures"},
       {"FIX_ROOT_MAX_FAIL", "RootFail"},
       {"DAMPING", "DampingTerm", nullptr, nullptr, kDampingFormat},
       {"RESTART_FAILS", "FailureCount"},
       {"SHOW_LAG_PROGRESS", "ShowProgress"},
       {"ROOT_FORCING", "RootNodeBox"},
       {"FIX_CONSTANT", "Constant"},
       {"FIX_SLOPE", "Slope"},
       {"FIX_AVG_MULT", "Average"},
       {"FIX_DEMAND_MULT", "Demand"},
       {"FIX_FIXED_MULT", "Fixed"},
       {"DIST_WEIGHT", "CovDistWeight"},
       {"MULTIPLY_WEIGHT", "MultiplyBox"},
       {"NEIGH_ON_IMPROVE", "ExchangeSearch", "Neighborhood &Search on Improved Solution"},
       {"SUBSTITUTE_AT_END", "Substitute"},
       {"FIXED_TERMINAL_ALG", "TerminalSubstitution"}},
      {{"PCT_DIFF_COVER", "0"},
       {"FIX_MAX_ITER", "400"},
       {"FIX_ROOT_ITER", "1200"},
       {"MIN_ALPHA", "1e-8"},
       {"FIX_MAX_FAIL", "12"},
       {"FIX_ROOT_MAX_FAIL", "12"},
       {"DAMPING", "0.3"},
       {"FIX_CONSTANT", "0"},
       {"FIX_SLOPE", "0"},
       {"FIX_AVG_MULT", "10"},
       {"FIX_DEMAND_MULT", "0"},
       {"FIX_FIXED_MULT", "10"},
       {"MAX_DEPTH", "-1"}});
  return rows;
}

}  // namespace locavant
