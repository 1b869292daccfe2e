#pragma once
// What the integrated model's settings form and its read-only report share: their rows of the
// settings table, the multiplier rule's caption and what showing either form does.
#include <vector>

#include "locavant/problem/forms/settings_form.h"

class QVBoxLayout;
class QWidget;

namespace locavant {

// The settings form's rows; it shows the end search as one group of three choices
// (TerminalSubstitution).
const std::vector<FormRow>& Ilm_Settings_Rows();
// The report's rows: the settings form's with the end search's two settings.
std::vector<FormRow> Ilm_Report_Rows();
// The caption of the multiplier rule, above the last item of `layout`.
void Add_Ilm_Multiplier_Labels(QVBoxLayout* layout, QWidget* form);
// What showing either form does: the root iterations at least 10 under branch and bound, the
// end searches on, the average and fixed-cost multiplier coefficients back to 10.
void Activate_Ilm_Settings(Problem& p);

}  // namespace locavant
