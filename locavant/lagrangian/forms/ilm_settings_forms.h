#pragma once
// The integrated inventory/location model's Lagrangian settings form and its read-only report
// form, both over the model's rows of the settings table.
#include "locavant/problem/forms/settings_form.h"

#include <vector>

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace locavant {

class TKovexCovSetting final : public SettingsForm {
 public:
  explicit TKovexCovSetting(FormServices& forms);
  // "Substitution Options at End of Lagrangian": "&None" (no end search), "E&Xchange",
  // "Neighbor&Hood".
  QGroupBox* TerminalSubstitution = nullptr;
  std::vector<QRadioButton*> Terminal;
  void TerminalClick(int choice);
  // With a weight beyond the coverage distance the end searches and the assignment search are
  // switched off.
  void QuitClick() override;

 protected:
  void On_Activate() override;
  void After_Change(const SettingRow& row) override;

 private:
  void Show_Terminal();
};

class TShowKovexLagSettings final : public SettingsForm {
 public:
  explicit TShowKovexLagSettings(FormServices& forms);
  QCheckBox* UpperBounding = nullptr;  // "&Do Lagrangian Upper Bounding?", always checked

 protected:
  void On_Activate() override;
};

}  // namespace locavant
