#pragma once
// The median Lagrangian settings of the held solution's run, read-only.
#include "locavant/problem/forms/settings_form.h"

namespace locavant {

class TShowMedLagSettings final : public SettingsForm {
 public:
  explicit TShowMedLagSettings(FormContext& forms);
};

}  // namespace locavant
