#pragma once
// The fixed-charge Lagrangian settings of the held solution's run, read-only.
#include "locavant/problem/forms/settings_form.h"

namespace locavant {

class TShowFixLagSettings final : public SettingsForm {
 public:
  explicit TShowFixLagSettings(FormContext& forms);
};

}  // namespace locavant
