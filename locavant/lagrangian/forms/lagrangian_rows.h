#pragma once
// The rows of the settings table that the covering, median and fixed-charge Lagrangian forms
// show, in their order, with each form's own default labels. The settings forms and their
// read-only report forms show the same rows.
#include <vector>

#include "locavant/problem/forms/settings_form.h"

namespace locavant {

inline constexpr const char* kLagrangianMenuTitle = "Lagrangian Parameter Setting Menu";

const std::vector<FormRow>& Covering_Lagrangian_Rows();
const std::vector<FormRow>& Median_Lagrangian_Rows();
const std::vector<FormRow>& Fixed_Charge_Lagrangian_Rows();

}  // namespace locavant
