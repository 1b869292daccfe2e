#pragma once
// The settings forms of the covering, median and fixed-charge Lagrangians and their read-only
// report forms, each a settings form over its rows of the settings table with its own rules.
#include "locavant/problem/forms/settings_form.h"

class QLabel;

namespace locavant {

// The rules the three editable forms share: the iteration limit raised to 10 under branch and
// bound, the depth row only with branch and bound.
class LagrangianSettingsForm : public SettingsForm {
 public:
  LagrangianSettingsForm(FormServices& forms, const SettingsFormPlan& plan, const char* iterations);

 protected:
  void On_Activate() override;
  void After_Change(const SettingRow& row) override;
  void Follow_Branching();

 private:
  const char* iterations_;
};

// The covering form also keeps the percentage difference at least 50 / total demand, and says
// so on the form: the rule may change that field when another one is left.
class TLagCovSetting final : public LagrangianSettingsForm {
 public:
  explicit TLagCovSetting(FormServices& forms);

  QLabel* PctDiffRule;

 protected:
  void On_Activate() override;
  void After_Change(const SettingRow& row) override;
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

class TMedCovSetting final : public WeightedLagrangianForm {
 public:
  explicit TMedCovSetting(FormServices& forms);

 protected:
  bool Keeps_On_Restore(const SettingRow& row) const override;
};

class TFixCovSetting final : public WeightedLagrangianForm {
 public:
  explicit TFixCovSetting(FormServices& forms);

 protected:
  bool Keeps_On_Restore(const SettingRow& row) const override;
  void Apply_Weight_Rule() override;
};

class TShowLagCovSettings final : public SettingsForm {
 public:
  explicit TShowLagCovSettings(FormServices& forms);
};
class TShowMedLagSettings final : public SettingsForm {
 public:
  explicit TShowMedLagSettings(FormServices& forms);
};
class TShowFixLagSettings final : public SettingsForm {
 public:
  explicit TShowFixLagSettings(FormServices& forms);
};

}  // namespace locavant
