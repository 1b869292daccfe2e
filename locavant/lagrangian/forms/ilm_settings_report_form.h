#pragma once
// The integrated model's Lagrangian settings of the held solution's run, read-only.
#include "locavant/problem/forms/settings_form.h"

class QCheckBox;

namespace locavant {

class TShowKovexLagSettings final : public SettingsForm {
 public:
  explicit TShowKovexLagSettings(FormContext& forms);
  QCheckBox* UpperBounding = nullptr;  // "&Do Lagrangian Upper Bounding?", always checked

 protected:
  void On_Activate() override;
};

}  // namespace locavant
