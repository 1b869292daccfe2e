/*
 * Builds the fixed-charge Lagrangian's settings form on the weighted base. It picks out three rows
 * through Keeps_On_Restore and hides the weight multiplication row when no distance weight is set.
 */
#include "locavant/lagrangian/forms/fixed_charge_lagrangian_form.h"

#include "locavant/forms/form_context.h"
#include "locavant/lagrangian/forms/lagrangian_rows.h"

namespace locavant {

TFixCovSetting::TFixCovSetting(FormContext& forms)
    : WeightedLagrangianForm(
          forms, {"TFixCovSetting", kLagrangianMenuTitle, Fixed_Charge_Lagrangian_Rows()},
          "FIX_MAX_ITER") {}

// True for exactly PCT_DIFF_COVER, FIX_AVG_MULT and FIX_FIXED_MULT; every other row gets false.
bool TFixCovSetting::Keeps_On_Restore(const SettingRow& row) const {
  return Is_Row(row, "PCT_DIFF_COVER") || Is_Row(row, "FIX_AVG_MULT") ||
         Is_Row(row, "FIX_FIXED_MULT");
}

void TFixCovSetting::Apply_Weight_Rule() {
  WeightedLagrangianForm::Apply_Weight_Rule();
  // The base rule runs first, so this visibility is the last word on MULTIPLY_WEIGHT.
  Set_Row_Visible("MULTIPLY_WEIGHT", forms_.problem.DIST_WEIGHT != 0);
}

}  // namespace locavant
