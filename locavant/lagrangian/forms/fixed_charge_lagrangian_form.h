/*
 * Declares the fixed-charge Lagrangian settings form, which narrows two hooks of the weighted
 * base: the Keeps_On_Restore row test and the weight rule.
 */
#pragma once
// The fixed-charge Lagrangian's settings form.
#include "locavant/lagrangian/forms/lagrangian_settings_form.h"

namespace locavant {

class TFixCovSetting final : public WeightedLagrangianForm {
 public:
  explicit TFixCovSetting(FormContext& forms);

 protected:
  bool Keeps_On_Restore(const SettingRow& row) const override;
  void Apply_Weight_Rule() override;
};

}  // namespace locavant
