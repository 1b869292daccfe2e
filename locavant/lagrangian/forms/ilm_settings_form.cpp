/*
 * Builds the integrated model's editable Lagrangian settings form on the shared rows, adding the
 * multiplier caption and a three-way radio group for the end search. The group maps
 * SUBSTITUTE_AT_END and FIXED_TERMINAL_ALG onto one choice. Showing the form first applies
 * Activate_Ilm_Settings, and quitting turns the end and assignment searches off when a distance
 * weight is set.
 */
#include "locavant/lagrangian/forms/ilm_settings_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "locavant/forms/form_context.h"
#include "locavant/lagrangian/forms/ilm_rows.h"

namespace locavant {

TKovexCovSetting::TKovexCovSetting(FormContext& forms)
    : SettingsForm(forms,
                   {"TKovexCovSetting", "KOVEX Loc/Inv Model Lagrangian Parameter Setting Menu",
                    Ilm_Settings_Rows()}) {
  Add_Ilm_Multiplier_Labels(layout_, this);
  TerminalSubstitution = new QGroupBox("Substitution Options at End of Lagrangian", this);
  TerminalSubstitution->setObjectName("TerminalSubstitution");
  auto* choices = new QHBoxLayout(TerminalSubstitution);
  for (const char* caption : {"&None", "E&Xchange", "Neighbor&Hood"}) {
    auto* button = new QRadioButton(caption, TerminalSubstitution);
    choices->addWidget(button);
    Terminal.push_back(button);
  }
  // Index 0 puts the group above the rows and the caption.
  layout_->insertWidget(0, TerminalSubstitution);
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
  // Index 0 with no end search, 1 for 'E', and 2 for any other letter, so 'N' shows Neighborhood.
  Terminal[!s.SUBSTITUTE_AT_END ? 0 : s.FIXED_TERMINAL_ALG == 'E' ? 1 : 2]->setChecked(true);
}

void TKovexCovSetting::TerminalClick(int choice) {
  Settings& s = forms_.problem.SETTINGS;
  s.SUBSTITUTE_AT_END = choice != 0;
  // None keeps the stored letter, so the report still lists it beside SUBSTITUTE_AT_END false.
  if (choice != 0) s.FIXED_TERMINAL_ALG = choice == 1 ? 'E' : 'N';
  Show_Terminal();
}

void TKovexCovSetting::On_Activate() {
  Problem& p = forms_.problem;
  Activate_Ilm_Settings(p);
  // The depth row shows only under branching.
  Set_Row_Visible("MAX_DEPTH", p.SETTINGS.DO_BRANCH);
  Show_Terminal();
}

void TKovexCovSetting::After_Change(const SettingRow& row) {
  if (std::string_view(row.name) == "DO_BRANCH")
    Set_Row_Visible("MAX_DEPTH", forms_.problem.SETTINGS.DO_BRANCH);
  // Runs after every change, so MULTIPLY_WEIGHT cannot stay on with a zero distance weight.
  if (forms_.problem.DIST_WEIGHT == 0) forms_.problem.SETTINGS.MULTIPLY_WEIGHT = false;
}

void TKovexCovSetting::QuitClick() {
  Problem& p = forms_.problem;
  // These are set before the base QuitClick runs.
  if (p.DIST_WEIGHT != 0) {
    p.SETTINGS.SUBSTITUTE_AT_END = false;
    p.SETTINGS.NEIGH_ON_IMPROVE = false;
  }
  SettingsForm::QuitClick();
}

}  // namespace locavant
