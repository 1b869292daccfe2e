/*
 * Implements the rules the Lagrangian settings forms share. On activation, the iteration limit
 * named at construction is raised to at least 10 when branching is on, the depth row follows the
 * branch flag, and a label states the percentage-difference floor derived from total demand. After
 * each change the floor is enforced through Raise_Pct_Diff, with a note and a warning when it
 * acts. The weighted subclass adds the distance-weight rule, which disables and clears the
 * improvement options.
 */
#include "locavant/lagrangian/forms/lagrangian_settings_form.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "common/format.h"
#include "locavant/forms/form_context.h"

namespace locavant {

bool Is_Row(const SettingRow& row, const char* name) {
  return std::string_view(name) == row.name;
}

LagrangianSettingsForm::LagrangianSettingsForm(FormContext& forms, const SettingsFormPlan& plan,
                                               const char* iterations)
    : SettingsForm(forms, plan), iterations_(iterations) {
  PctDiffRule = new QLabel(this);
  PctDiffRule->setObjectName("PctDiffRule");
  PctDiffRule->setWordWrap(true);
  layout_->insertWidget(layout_->count() - 1, PctDiffRule);
}

void LagrangianSettingsForm::Follow_Branching() {
  Set_Row_Visible("MAX_DEPTH", forms_.problem.SETTINGS.DO_BRANCH);
}

void LagrangianSettingsForm::On_Activate() {
  Settings& s = forms_.problem.SETTINGS;
  if (s.DO_BRANCH) {
    // Only the exact string FIX_MAX_ITER selects the fixed-charge limit; any other name falls to
    // MAX_ITER. Example: with DO_BRANCH on, a MAX_ITER of 4 becomes 10, while 400 stays 400.
    Int32& limit = std::string_view(iterations_) == "FIX_MAX_ITER" ? s.FIX_MAX_ITER : s.MAX_ITER;
    limit = std::max<Int32>(limit, 10);
  }
  Follow_Branching();
  Extended total = 0;
  const Problem& p = forms_.problem;
  // Nodes are indexed from 1 to Numbnodes. With no nodes or zero total demand the label is left
  // empty, which also avoids dividing by zero. Example: a total of 200 gives 0.25.
  for (int i = 1; i <= p.Numbnodes; ++i) total += p.NODE[i].DEMAND;
  PctDiffRule->setText(
      total > 0 ? QString::fromStdString("Critical Percentage Difference is kept at least 50 / "
                                         "total demand = " +
                                         suite::Format_Number(50 / total, 12, 10) +
                                         " (raised when any field is left)")
                : QString());
}

void LagrangianSettingsForm::After_Change(const SettingRow& row) {
  if (Is_Row(row, "DO_BRANCH")) Follow_Branching();
  // Read before Raise_Pct_Diff runs, so that the note can show the old value beside the raised
  // one.
  const Extended before = forms_.problem.SETTINGS.PCT_DIFF_COVER;
  if (const auto raised = Raise_Pct_Diff(forms_.problem)) {
    // The rule changed a field the user did not touch: the form says which and why.
    Show_Note(QString::fromStdString(
        "Critical Percentage Difference raised from " + suite::Format_General(before) + " to " +
        suite::Format_Number(forms_.problem.SETTINGS.PCT_DIFF_COVER, 12, 10) +
        ": it is kept at least 50 / total demand"));
    forms_.dialogs.Warning(*raised);
  }
}

void WeightedLagrangianForm::Apply_Weight_Rule() {
  Problem& p = forms_.problem;
  const bool weighted = p.DIST_WEIGHT != 0;
  for (const char* name :
       {"NEIGH_ON_IMPROVE", "SUBSTITUTE_AT_END", "TERMINAL_ALG", "FIXED_TERMINAL_ALG"})
    Set_Row_Enabled(name, !weighted);
  p.SETTINGS.NEIGH_ON_IMPROVE = !weighted;
  p.SETTINGS.SUBSTITUTE_AT_END = !weighted;
  // With a weight set, TERMINAL_ALG keeps its value and only its row is disabled.
  if (!weighted) p.SETTINGS.TERMINAL_ALG = 'E';
}

void WeightedLagrangianForm::On_Activate() {
  LagrangianSettingsForm::On_Activate();
  forms_.problem.SETTINGS.SUBSTITUTE_AT_END = true;
  Apply_Weight_Rule();
}

void WeightedLagrangianForm::After_Change(const SettingRow& row) {
  LagrangianSettingsForm::After_Change(row);
  if (Is_Row(row, "DIST_WEIGHT")) Apply_Weight_Rule();
}

void WeightedLagrangianForm::QuitClick() {
  Settings& s = forms_.problem.SETTINGS;
  if (forms_.problem.DIST_WEIGHT != 0) {
    s.SUBSTITUTE_AT_END = false;
    s.NEIGH_ON_IMPROVE = false;
  }
  SettingsForm::QuitClick();
}

}  // namespace locavant
