/*
 * Builds the integrated model's editable Lagrangian settings form and its read-only report over
 * FormServices, both from one local row list. The editable form joins SUBSTITUTE_AT_END and
 * FIXED_TERMINAL_ALG into a three-way radio group. The report lists those two as rows and adds an
 * always-checked upper-bounding box. Showing either form runs Activate, which rewrites several
 * settings in the Problem, so opening the report changes them too.
 */
#include "locavant/lagrangian/forms/ilm_settings_forms.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "locavant/problem/forms/form_services.h"

namespace locavant {

namespace {

// Fixed notation, width 18, with 7 or 6 decimals to match the row defaults such as "0.0000000" and
// "10.000000".
constexpr ValueFormat kSeven = {ValueFormat::Fixed, 18, 7};
constexpr ValueFormat kSix = {ValueFormat::Fixed, 18, 6};

// The editable form shows the end search as one group of three choices (TerminalSubstitution);
// the report lists its two settings.
const std::vector<FormRow> kKovexRows = {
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

std::vector<FormRow> Report_Rows() {
  std::vector<FormRow> rows = kKovexRows;
  // Inserted after DO_BRANCH, giving the report 22 rows with MAX_DEPTH moved to the fourth place.
  rows.insert(rows.begin() + 1, {{"SUBSTITUTE_AT_END", "Substitute"},
                                 {"FIXED_TERMINAL_ALG", "TerminalSubstitution"}});
  return rows;
}

void Add_Multiplier_Labels(QVBoxLayout* layout, QWidget* form) {
  auto* u = new QLabel("U(i) = ", form);
  auto* rule = new QLabel(
      "CONSTANT + SLOPE*[Dem(i)*Dist(i,[2])*$/mile] + AVG*Avg Demand + DEMAND*Dem(i) + FIXED*Avg "
      "Fixed Cost",
      form);
  // Each insert goes before the current last item: [A, Last] becomes [A, U, rule, Last]. In an
  // empty layout the index -1 appends.
  layout->insertWidget(layout->count() - 1, u);
  layout->insertWidget(layout->count() - 1, rule);
}

// What showing either form does: the root iterations at least 10 under branch and bound, the
// end searches on, the average and fixed-cost multiplier coefficients back to 10.
void Activate(Problem& p) {
  Settings& s = p.SETTINGS;
  // Under branch and bound a root limit of 4 rises to 10 while 1200 stays; without branching
  // nothing changes.
  if (s.DO_BRANCH) s.KOVEX_ROOT_ITER = std::max<Int32>(s.KOVEX_ROOT_ITER, 10);
  s.SUBSTITUTE_AT_END = true;
  s.FIX_AVG_MULT = 10;
  s.FIX_FIXED_MULT = 10;
  // Weight multiplication stays on only while a distance weight is set.
  if (p.DIST_WEIGHT == 0) s.MULTIPLY_WEIGHT = false;
}

}  // namespace

TKovexCovSetting::TKovexCovSetting(FormServices& forms)
    : SettingsForm(forms, {"TKovexCovSetting",
                           "KOVEX Loc/Inv Model Lagrangian Parameter Setting Menu", kKovexRows}) {
  // The caption goes before the last item; the radio group then goes to index 0, above everything.
  Add_Multiplier_Labels(layout_, this);
  TerminalSubstitution = new QGroupBox("Substitution Options at End of Lagrangian", this);
  TerminalSubstitution->setObjectName("TerminalSubstitution");
  auto* choices = new QHBoxLayout(TerminalSubstitution);
  for (const char* caption : {"&None", "E&Xchange", "Neighbor&Hood"}) {
    auto* button = new QRadioButton(caption, TerminalSubstitution);
    choices->addWidget(button);
    Terminal.push_back(button);
  }
  layout_->insertWidget(0, TerminalSubstitution);
  // k is captured by value so each button passes its own index to TerminalClick.
  for (int k = 0; k < 3; ++k)
    connect(Terminal[k], &QRadioButton::clicked, this, [this, k] { TerminalClick(k); });
  // Restoring also returns the median end search, the covering step bound and the weight
  // multiplication to their defaults.
  connect(RestoreDefaults, &QPushButton::clicked, this, [this] {
    // After the reset, Show_Values and Show_Terminal redraw the rows and the radio group from the
    // new values.
    Settings& s = forms_.problem.SETTINGS;
    s.SUBSTITUTE_AT_END = true;
    s.FIXED_TERMINAL_ALG = 'E';
    s.TERMINAL_ALG = 'E';
    s.LAG_LB_IN_STEP = 1;
    s.MULTIPLY_WEIGHT = false;
    s.PCT_DIFF_COVER = 0;
    Set_Row_Enabled("NEIGH_ON_IMPROVE", true);
    TerminalSubstitution->setEnabled(true);
    Show_Values();
    Show_Terminal();
  });
}

void TKovexCovSetting::Show_Terminal() {
  const Settings& s = forms_.problem.SETTINGS;
  // Index 0 when no end search, 1 for 'E', and 2 for any other letter, 'N' included.
  Terminal[!s.SUBSTITUTE_AT_END ? 0 : s.FIXED_TERMINAL_ALG == 'E' ? 1 : 2]->setChecked(true);
}

void TKovexCovSetting::TerminalClick(int choice) {
  Settings& s = forms_.problem.SETTINGS;
  s.SUBSTITUTE_AT_END = choice != 0;
  // None leaves FIXED_TERMINAL_ALG as it was; picking Exchange or Neighborhood sets it again.
  if (choice != 0) s.FIXED_TERMINAL_ALG = choice == 1 ? 'E' : 'N';
  Show_Terminal();
}

void TKovexCovSetting::On_Activate() {
  Problem& p = forms_.problem;
  Activate(p);
  // The depth row appears only under branching.
  Set_Row_Visible("MAX_DEPTH", p.SETTINGS.DO_BRANCH);
  Show_Terminal();
}

void TKovexCovSetting::After_Change(const SettingRow& row) {
  if (std::string_view(row.name) == "DO_BRANCH")
    Set_Row_Visible("MAX_DEPTH", forms_.problem.SETTINGS.DO_BRANCH);
  // Checked after every change, so MULTIPLY_WEIGHT cannot stay on with a zero distance weight.
  if (forms_.problem.DIST_WEIGHT == 0) forms_.problem.SETTINGS.MULTIPLY_WEIGHT = false;
}

void TKovexCovSetting::QuitClick() {
  Problem& p = forms_.problem;
  // With a distance weight, the end search and the assignment search are switched off before the
  // base QuitClick runs.
  if (p.DIST_WEIGHT != 0) {
    p.SETTINGS.SUBSTITUTE_AT_END = false;
    p.SETTINGS.NEIGH_ON_IMPROVE = false;
  }
  SettingsForm::QuitClick();
}

TShowKovexLagSettings::TShowKovexLagSettings(FormServices& forms)
    : SettingsForm(forms, {"TShowKovexLagSettings", "ShowKovexLagSettings", Report_Rows(),
                           "KOVEX LAGRANGIAN Settings CANNOT be CHANGED from this Form",
                           "Restore Default &Values", nullptr}) {
  // The selector names this object, so only the form's own background turns white and its children
  // keep theirs.
  setStyleSheet("QWidget#TShowKovexLagSettings { background: white; }");
  UpperBounding = new QCheckBox("&Do Lagrangian Upper Bounding?", this);
  UpperBounding->setObjectName("UpperBounding");
  UpperBounding->setChecked(true);
  // Checked and disabled, so the box only displays the setting and cannot be unticked.
  UpperBounding->setEnabled(false);
  // Inserted before the last item; the caption then follows it: [..., UpperBounding, U, rule,
  // Last].
  layout_->insertWidget(layout_->count() - 1, UpperBounding);
  Add_Multiplier_Labels(layout_, this);
  PrintButton->setText("&/ Print Form /");
}

void TShowKovexLagSettings::On_Activate() {
  // Showing the report also runs Activate, so it rewrites the same settings the editable form
  // does.
  Activate(forms_.problem);
  // Re-checked on each show so the box always reads as on.
  UpperBounding->setChecked(true);
}

}  // namespace locavant
