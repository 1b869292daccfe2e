/*
 * Builds the read-only median report form over the same rows as the editable median form, with its
 * own title and a notice.
 */
#include "locavant/lagrangian/forms/median_lagrangian_report_form.h"

#include "locavant/lagrangian/forms/lagrangian_rows.h"

namespace locavant {

TShowMedLagSettings::TShowMedLagSettings(FormContext& forms)
    : SettingsForm(forms, {"TShowMedLagSettings", "Show Median Lagrangian Settings",
                           Median_Lagrangian_Rows(),
                           "MEDIAN LAGRANGIAN Settings CANNOT be CHANGED from this Form"}) {}

}  // namespace locavant
