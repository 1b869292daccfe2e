/*
 * Defines the three Lagrangian settings forms and their read-only report forms in one unit, with
 * the row lists built once as namespace-scope vectors. LagrangianSettingsForm raises the iteration
 * limit under branch and bound and shows the depth row only while branching is on. TLagCovSetting
 * adds the percentage-difference label and its enforcement. WeightedLagrangianForm ties the
 * improvement options to the distance weight, and TFixCovSetting also shows the multiply row while
 * a weight is set. The report forms reuse the same row vectors, with a fixed title and a notice
 * that nothing can be changed.
 */
#include "locavant/lagrangian/forms/lagrangian_settings_forms.h"

#include <QLabel>
#include <QVBoxLayout>
#include <map>
#include <string_view>

#include "common/format.h"
#include "locavant/problem/forms/form_services.h"

namespace locavant {

namespace {

// The damping rows are the only ones given an explicit format; every other row takes FormRow's
// default.
constexpr ValueFormat kDampingFormat = {ValueFormat::Fixed, 18, 9};

// The rows the covering and median forms share, in their order, then each form's own.
std::vector<FormRow> Lagrangian_Rows(std::initializer_list<FormRow> own) {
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
  // Each form's own rows are appended after the shared twelve, in their given order.
  rows.insert(rows.end(), own);
  return rows;
}

// Each form writes its own default labels, which are not always the table's defaults.
std::vector<FormRow> With_Labels(std::vector<FormRow> rows,
                                 const std::map<std::string_view, const char*>& labels) {
  // Rows with no entry in labels keep their built default_label, and entries that name no row are
  // ignored.
  for (FormRow& row : rows)
    if (const auto it = labels.find(row.name); it != labels.end()) row.default_label = it->second;
  return rows;
}

// These vectors are built during this unit's static initialisation, before main, and each form
// constructor below passes one of them in its plan.
const std::vector<FormRow> kCoverRows =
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
// No ROOT_ITER label is given here, so that row keeps its built default label, while the covering
// list sets it to 1200.
const std::vector<FormRow> kMedianRows =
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
// Written out whole because it uses the FIX_ iteration and failure rows, with failure defaults of
// 12, and MAX_DEPTH and NEIGH_ON_IMPROVE carry their own third-field text.
const std::vector<FormRow> kFixedRows = With_Labels(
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

constexpr const char* kMenuTitle = "Lagrangian Parameter Setting Menu";

// Compares string contents, not pointers, so a name matches a row whenever the characters are
// equal.
bool Is(const SettingRow& row, std::string_view name) {
  return name == row.name;
}

}  // namespace

LagrangianSettingsForm::LagrangianSettingsForm(FormServices& forms, const SettingsFormPlan& plan,
                                               const char* iterations)
    : SettingsForm(forms, plan), iterations_(iterations) {}

void LagrangianSettingsForm::Follow_Branching() {
  Set_Row_Visible("MAX_DEPTH", forms_.problem.SETTINGS.DO_BRANCH);
}

void LagrangianSettingsForm::On_Activate() {
  Settings& s = forms_.problem.SETTINGS;
  if (s.DO_BRANCH) {
    // Any name other than FIX_MAX_ITER selects MAX_ITER. Example: with branching on, a limit of 3
    // becomes 10.
    Int32& limit = std::string_view(iterations_) == "FIX_MAX_ITER" ? s.FIX_MAX_ITER : s.MAX_ITER;
    limit = std::max<Int32>(limit, 10);
  }
  Follow_Branching();
}

void LagrangianSettingsForm::After_Change(const SettingRow& row) {
  if (Is(row, "DO_BRANCH")) Follow_Branching();
}

TLagCovSetting::TLagCovSetting(FormServices& forms)
    : LagrangianSettingsForm(forms, {"TLagCovSetting", kMenuTitle, kCoverRows}, "MAX_ITER") {
  PctDiffRule = new QLabel(this);
  PctDiffRule->setObjectName("PctDiffRule");
  PctDiffRule->setWordWrap(true);
  // Inserting at count() - 1 places the label before the layout's last item.
  layout_->insertWidget(layout_->count() - 1, PctDiffRule);
}

void TLagCovSetting::On_Activate() {
  // The base runs first, so the limit and the depth row are settled before the label is written.
  // For example, demands of 60 and 40 give 50 / 100 = 0.5, while a total of zero leaves the label
  // empty and avoids dividing by zero.
  LagrangianSettingsForm::On_Activate();
  Extended total = 0;
  const Problem& p = forms_.problem;
  for (int i = 1; i <= p.Numbnodes; ++i) total += p.NODE[i].DEMAND;
  PctDiffRule->setText(
      total > 0 ? QString::fromStdString("Critical Percentage Difference is kept at least 50 / "
                                         "total demand = " +
                                         suite::FormatNumber(50 / total, 12, 10) +
                                         " (raised when any field is left)")
                : QString());
}

void TLagCovSetting::After_Change(const SettingRow& row) {
  LagrangianSettingsForm::After_Change(row);
  // The warning is shown only when the result of Raise_Pct_Diff tests true, and its text is that
  // dereferenced result.
  if (const auto raised = Raise_Pct_Diff(forms_.problem)) forms_.dialogs.Warning(*raised);
}

void WeightedLagrangianForm::Apply_Weight_Rule() {
  Problem& p = forms_.problem;
  // Any non-zero DIST_WEIGHT, a negative one included, counts as weighted.
  const bool weighted = p.DIST_WEIGHT != 0;
  for (const char* name :
       {"NEIGH_ON_IMPROVE", "SUBSTITUTE_AT_END", "TERMINAL_ALG", "FIXED_TERMINAL_ALG"})
    Set_Row_Enabled(name, !weighted);
  // Unlike QuitClick, this also turns both options back on when the weight returns to zero.
  p.SETTINGS.NEIGH_ON_IMPROVE = !weighted;
  p.SETTINGS.SUBSTITUTE_AT_END = !weighted;
  // TERMINAL_ALG is reset to 'E' only when there is no weight; FIXED_TERMINAL_ALG is never written
  // here, only enabled or disabled.
  if (!weighted) p.SETTINGS.TERMINAL_ALG = 'E';
}

void WeightedLagrangianForm::On_Activate() {
  LagrangianSettingsForm::On_Activate();
  // Set true first, then cleared by Apply_Weight_Rule if a weight is set, so opening an unweighted
  // form always turns substitution on.
  forms_.problem.SETTINGS.SUBSTITUTE_AT_END = true;
  Apply_Weight_Rule();
}

void WeightedLagrangianForm::After_Change(const SettingRow& row) {
  LagrangianSettingsForm::After_Change(row);
  // Only a change to DIST_WEIGHT reapplies the rule, and it runs after the base has handled
  // branching.
  if (Is(row, "DIST_WEIGHT")) Apply_Weight_Rule();
}

void WeightedLagrangianForm::QuitClick() {
  Settings& s = forms_.problem.SETTINGS;
  // With a zero weight both options stay as the user left them; they are cleared only before the
  // base QuitClick runs under a weight.
  if (forms_.problem.DIST_WEIGHT != 0) {
    s.SUBSTITUTE_AT_END = false;
    s.NEIGH_ON_IMPROVE = false;
  }
  SettingsForm::QuitClick();
}

TMedCovSetting::TMedCovSetting(FormServices& forms)
    : WeightedLagrangianForm(forms, {"TMedCovSetting", kMenuTitle, kMedianRows}, "MAX_ITER") {}

bool TMedCovSetting::Keeps_On_Restore(const SettingRow& row) const {
  // True only for PCT_DIFF_COVER, the one row this form marks to be kept on restore.
  return Is(row, "PCT_DIFF_COVER");
}

TFixCovSetting::TFixCovSetting(FormServices& forms)
    : WeightedLagrangianForm(forms, {"TFixCovSetting", kMenuTitle, kFixedRows}, "FIX_MAX_ITER") {}

bool TFixCovSetting::Keeps_On_Restore(const SettingRow& row) const {
  // Three rows are marked to be kept: the percentage difference and the multipliers FIX_AVG_MULT
  // and FIX_FIXED_MULT.
  return Is(row, "PCT_DIFF_COVER") || Is(row, "FIX_AVG_MULT") || Is(row, "FIX_FIXED_MULT");
}

void TFixCovSetting::Apply_Weight_Rule() {
  WeightedLagrangianForm::Apply_Weight_Rule();
  // Runs after the shared rule, so MULTIPLY_WEIGHT appears and disappears with DIST_WEIGHT
  // whenever that rule runs.
  Set_Row_Visible("MULTIPLY_WEIGHT", forms_.problem.DIST_WEIGHT != 0);
}

TShowLagCovSettings::TShowLagCovSettings(FormServices& forms)
    : SettingsForm(forms, {"TShowLagCovSettings", "Show Lagrangian Cover Settings", kCoverRows,
                           "COVERING LAGRANGIAN Settings CANNOT be CHANGED from this Form"}) {}

TShowMedLagSettings::TShowMedLagSettings(FormServices& forms)
    : SettingsForm(forms, {"TShowMedLagSettings", "Show Median Lagrangian Settings", kMedianRows,
                           "MEDIAN LAGRANGIAN Settings CANNOT be CHANGED from this Form"}) {}

TShowFixLagSettings::TShowFixLagSettings(FormServices& forms)
    : SettingsForm(forms,
                   {"TShowFixLagSettings", "Show Fixed Charge Lagrangian Settings", kFixedRows,
                    "UNCAPACITATED FIXED CHARGE LAGRANGIAN Settings CANNOT be CHANGED from this "
                    "Form"}) {}

}  // namespace locavant
