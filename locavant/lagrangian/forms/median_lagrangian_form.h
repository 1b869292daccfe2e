#pragma once
// The median Lagrangian's settings form.
#include "locavant/lagrangian/forms/lagrangian_settings_form.h"

namespace locavant {

class TMedCovSetting final : public WeightedLagrangianForm {
 public:
  explicit TMedCovSetting(FormContext& forms);

 protected:
  bool Keeps_On_Restore(const SettingRow& row) const override;
};

}  // namespace locavant
