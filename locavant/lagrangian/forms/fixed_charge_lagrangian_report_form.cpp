/*
 * Builds the read-only view of the fixed-charge Lagrangian settings over the editable form's rows,
 * on the plain settings form with a notice that nothing can be changed there.
 */
#include "locavant/lagrangian/forms/fixed_charge_lagrangian_report_form.h"

#include "locavant/lagrangian/forms/lagrangian_rows.h"

namespace locavant {

TShowFixLagSettings::TShowFixLagSettings(FormContext& forms)
    : SettingsForm(forms,
                   {"TShowFixLagSettings", "Show Fixed Charge Lagrangian Settings",
                    Fixed_Charge_Lagrangian_Rows(),
                    "UNCAPACITATED FIXED CHARGE LAGRANGIAN Settings CANNOT be CHANGED from this "
                    "Form"}) {}

}  // namespace locavant
