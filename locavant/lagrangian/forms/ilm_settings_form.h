#pragma once
// The integrated model's Lagrangian settings form, over the model's rows of the settings table.
#include <vector>

#include "locavant/problem/forms/settings_form.h"

class QGroupBox;
class QRadioButton;

namespace locavant {

class TKovexCovSetting final : public SettingsForm {
 public:
  explicit TKovexCovSetting(FormContext& forms);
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

}  // namespace locavant
