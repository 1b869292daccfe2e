#pragma once
// The genetic algorithm's settings form, over its rows of the settings table.
#include "locavant/problem/forms/settings_form.h"

namespace locavant {

class TGAForm final : public SettingsForm {
 public:
  explicit TGAForm(FormContext& forms);
  void QuitClick() override;

 protected:
  void On_Activate() override;
  void After_Change(const SettingRow& row) override;

 private:
  void Follow_Rules();
};

}  // namespace locavant
