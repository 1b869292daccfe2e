/*
 * Holds the integrated model's settings rows shared by its editable form and its read-only report.
 * It also holds the multiplier rule's caption and the settings forced whenever either form is
 * shown. The row list is built once and handed out by reference. The report copies it and adds the
 * two end-search rows that the editable form shows as a radio group instead.
 */
#include "locavant/lagrangian/forms/ilm_rows.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace locavant {

namespace {

// Fixed notation, width 18, with 7 or 6 decimals matching the default texts below (e.g.
// "0.0000000" has seven).
constexpr ValueFormat kSeven = {ValueFormat::Fixed, 18, 7};
constexpr ValueFormat kSix = {ValueFormat::Fixed, 18, 6};

}  // namespace

const std::vector<FormRow>& Ilm_Settings_Rows() {
  // Static, so the returned reference stays valid for the program's life.
  static const std::vector<FormRow> rows = {
      {"DO_BRANCH", "BranchAndBound"},
      {"MAX_DEPTH", "DepthVar", "&# Depth of Branch and Bound Tree (-1 is infinite)", "-1"},
      {"PCT_DIFF_COVER", "PctDiff", nullptr, "0.0000000", kSeven},
      {"KOVEX_MAX_ITER", "NoIter", nullptr, "400"},
      {"KOVEX_ROOT_ITER", "RootNodeValue", nullptr, "1200"},
      {"MIN_ALPHA", "MinAlpha", nullptr, "0.0000000", kSeven},
      {"KOVEX_MAX_FAIL", "Failures", nullptr, "12"},
      {"KOVEX_ROOT_MAX_FAIL", "RootFail", nullptr, "36"},
      {"DAMPING", "DampingTerm", nullptr, "0.3000000", {ValueFormat::Fixed, 12, 9}},
      {"RESTART_FAILS", "FailureCount"},
      {"NEIGH_ON_IMPROVE", "ExchangeSearch", "Assignment &Search on Improved Solution"},
      {"KOVEX_ROOT_FORCING", "RootNodeForcing"},
      {"SHOW_EXCHANGE_PROGRESS", "ShowExchangeProgress"},
      {"FIX_CONSTANT", "Constant", nullptr, "0.000000", kSix},
      {"FIX_SLOPE", "Slope", nullptr, "0.000000", kSix},
      {"FIX_AVG_MULT", "Average", nullptr, "10.000000", kSix},
      {"FIX_DEMAND_MULT", "Demand", nullptr, "0.000000", kSix},
      {"FIX_FIXED_MULT", "Fixed", nullptr, "10.000000", kSix},
      {"SHOW_LAG_PROGRESS", "ShowProgress"},
      {"DIST_WEIGHT", "CovDistWeight"},
  };
  return rows;
}

std::vector<FormRow> Ilm_Report_Rows() {
  std::vector<FormRow> rows = Ilm_Settings_Rows();
  // Inserted right after DO_BRANCH, so the report runs DO_BRANCH, SUBSTITUTE_AT_END,
  // FIXED_TERMINAL_ALG, MAX_DEPTH, and so on, 22 rows in all.
  rows.insert(rows.begin() + 1, {{"SUBSTITUTE_AT_END", "Substitute"},
                                 {"FIXED_TERMINAL_ALG", "TerminalSubstitution"}});
  return rows;
}

void Add_Ilm_Multiplier_Labels(QVBoxLayout* layout, QWidget* form) {
  auto* u = new QLabel("U(i) = ", form);
  auto* rule = new QLabel(
      "CONSTANT + SLOPE*[Dem(i)*Dist(i,[2])*$/mile] + AVG*Avg Demand + DEMAND*Dem(i) + FIXED*Avg "
      "Fixed Cost",
      form);
  // Each insert goes before the current last item, so the pair lands in order: [A, Last] becomes
  // [A, U, rule, Last]. In an empty layout the index is -1, which QBoxLayout treats as append.
  layout->insertWidget(layout->count() - 1, u);
  layout->insertWidget(layout->count() - 1, rule);
}

void Activate_Ilm_Settings(Problem& p) {
  Settings& s = p.SETTINGS;
  // Under branch and bound a root limit of 4 becomes 10 and 1200 stays. Without branching the
  // limit is untouched.
  if (s.DO_BRANCH) s.KOVEX_ROOT_ITER = std::max<Int32>(s.KOVEX_ROOT_ITER, 10);
  s.SUBSTITUTE_AT_END = true;
  s.FIX_AVG_MULT = 10;
  s.FIX_FIXED_MULT = 10;
  // Weight multiplication is forced off whenever there is no distance weight.
  if (p.DIST_WEIGHT == 0) s.MULTIPLY_WEIGHT = false;
}

}  // namespace locavant
