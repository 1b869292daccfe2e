/*
 * Builds the read-only view of the covering Lagrangian settings: the editable form's rows on a
 * plain settings form, with a notice that they cannot be changed.
 */
#include "locavant/lagrangian/forms/covering_lagrangian_report_form.h"

#include "locavant/lagrangian/forms/lagrangian_rows.h"

namespace locavant {

TShowLagCovSettings::TShowLagCovSettings(FormContext& forms)
    : SettingsForm(forms, {"TShowLagCovSettings", "Show Lagrangian Cover Settings",
                           Covering_Lagrangian_Rows(),
                           "COVERING LAGRANGIAN Settings CANNOT be CHANGED from this Form"}) {}

}  // namespace locavant
