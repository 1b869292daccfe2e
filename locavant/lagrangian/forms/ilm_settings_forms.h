#pragma once
// The integrated inventory/location model's Lagrangian settings form and its read-only report
// form, both over the model's rows of the settings table.
#include "locavant/problem/forms/settings_form.h"

class QCheckBox;

namespace locavant {

class TKovexCovSetting final : public SettingsForm {
 public:
  explicit TKovexCovSetting(FormServices& forms);
  // With a weight beyond the coverage distance the end searches and the assignment search are
  // switched off.
  void QuitClick() override;

 protected:
  void On_Activate() override;
  void After_Change(const SettingRow& row) override;
};

class TShowKovexLagSettings final : public SettingsForm {
 public:
  explicit TShowKovexLagSettings(FormServices& forms);
  QCheckBox* UpperBounding = nullptr;  // "&Do Lagrangian Upper Bounding?", always checked

 protected:
  void On_Activate() override;
};

}  // namespace locavant
