/*
 * Builds the median settings form over the shared median rows, with MAX_ITER as its iteration
 * limit, and marks only the percentage difference to be kept on restore.
 */
#include "locavant/lagrangian/forms/median_lagrangian_form.h"

#include "locavant/forms/form_context.h"
#include "locavant/lagrangian/forms/lagrangian_rows.h"

namespace locavant {

TMedCovSetting::TMedCovSetting(FormContext& forms)
    : WeightedLagrangianForm(
          forms, {"TMedCovSetting", kLagrangianMenuTitle, Median_Lagrangian_Rows()}, "MAX_ITER") {}

bool TMedCovSetting::Keeps_On_Restore(const SettingRow& row) const {
  return Is_Row(row, "PCT_DIFF_COVER");
}

}  // namespace locavant
