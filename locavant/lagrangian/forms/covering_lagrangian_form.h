#pragma once
// The covering Lagrangian's settings form.
#include "locavant/lagrangian/forms/lagrangian_settings_form.h"

namespace locavant {

class TLagCovSetting final : public LagrangianSettingsForm {
 public:
  explicit TLagCovSetting(FormContext& forms);
};

}  // namespace locavant
