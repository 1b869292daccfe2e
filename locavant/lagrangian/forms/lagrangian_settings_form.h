#pragma once
// What the covering, median and fixed-charge Lagrangian settings forms share.
#include "locavant/problem/forms/settings_form.h"

class QLabel;

namespace locavant {

// The rules the three editable forms share: the iteration limit raised to 10 under branch and
// bound, the depth row only with branch and bound, the percentage difference at least 50 /
// total demand, stated on the form (the rule may change that field when another one is left).
class LagrangianSettingsForm : public SettingsForm {
 public:
  LagrangianSettingsForm(FormContext& forms, const SettingsFormPlan& plan, const char* iterations);

  QLabel* PctDiffRule;

 protected:
  void On_Activate() override;
  void After_Change(const SettingRow& row) override;
  void Follow_Branching();

 private:
  const char* iterations_;
};

// The weight rule of the median and fixed-charge forms: a non-zero weight for distances beyond
// the coverage distance disables the improvement options and clears them.
class WeightedLagrangianForm : public LagrangianSettingsForm {
 public:
  using LagrangianSettingsForm::LagrangianSettingsForm;
  void QuitClick() override;

 protected:
  void On_Activate() override;
  void After_Change(const SettingRow& row) override;
  virtual void Apply_Weight_Rule();
};

// A row of the settings table is the named one.
bool Is_Row(const SettingRow& row, const char* name);

}  // namespace locavant
