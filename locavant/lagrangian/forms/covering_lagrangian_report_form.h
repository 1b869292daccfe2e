#pragma once
// The covering Lagrangian settings of the held solution's run, read-only.
#include "locavant/problem/forms/settings_form.h"

namespace locavant {

class TShowLagCovSettings final : public SettingsForm {
 public:
  explicit TShowLagCovSettings(FormContext& forms);
};

}  // namespace locavant
