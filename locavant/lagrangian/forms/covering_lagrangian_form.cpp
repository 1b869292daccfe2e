/*
 * Builds the covering Lagrangian's editable settings form on the shared Lagrangian base, over the
 * covering rows, passing it the MAX_ITER setting name.
 */
#include "locavant/lagrangian/forms/covering_lagrangian_form.h"

#include "locavant/forms/form_context.h"
#include "locavant/lagrangian/forms/lagrangian_rows.h"

namespace locavant {

TLagCovSetting::TLagCovSetting(FormContext& forms)
    : LagrangianSettingsForm(
          forms, {"TLagCovSetting", kLagrangianMenuTitle, Covering_Lagrangian_Rows()}, "MAX_ITER") {
}

}  // namespace locavant
