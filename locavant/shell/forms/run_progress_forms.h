#pragma once
// The progress forms a run shows and hides.
#include "locavant/shell/forms/heuristic_progress_form.h"
#include "locavant/shell/forms/lagrangian_progress_form.h"
#include "locavant/shell/forms/running_form.h"

namespace locavant {

struct RunProgressForms {
  TLagProgForm& lagrangian;
  THeuristicProgressForm& heuristic;
  TRunning& running;
};

}  // namespace locavant
