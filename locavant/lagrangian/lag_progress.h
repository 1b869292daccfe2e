#pragma once
// The Lagrangian progress display: what the progress form shows of a running exact solver.
#include <string>

#include "common/interaction.h"
#include "locavant/lagrangian/lag_state.h"

namespace locavant {

// The display of the form for the current solver state (model p.MODEL_CODE) at clock reading
// `now` (seconds since midnight).
suite::LagrangianDisplay Build_Lag_Display(const Problem& p, const LagState& s, double now);

// The display of the form as the run ended (Solve_Lagrangian finished: LAG_ITER is the run's
// total, BEST_UB / BEST_LB final): both iteration fields show the total, the P-median's bounds
// are in demand-distance units as during the run, the percent is the final bounds' gap, and the
// gauge is full unless the run was stopped.
suite::LagrangianDisplay Build_Final_Lag_Display(const Problem& p, const LagState& s, double now);

// Showing the form at the start of a run: caption, abort button and counters set, fields empty.
void Show_Lag_Form(Problem& p, const LagState& s, RunContext& ctx);

// Refresh_Lag_Progress: RUN_NOW_TIME from the clock, the display sent to the form, then a pause
// of LAG_REFRESH_PAUSE milliseconds.
void Refresh_Lag_Progress(Problem& p, const LagState& s, RunContext& ctx);
// The last refresh of a run with SHOW_LAG_PROGRESS on: the final display, no pause.
void Show_Final_Lag_Progress(const Problem& p, const LagState& s, RunContext& ctx);
// Refresh_Lag_Progress at iterations 1, every + 1, 2 x every + 1, ... of the run (ITER_OFFSET +
// LAG_ITER) while SHOW_LAG_PROGRESS is on.
void Refresh_Lag_Progress_Every(Problem& p, const LagState& s, RunContext& ctx, Int32 every);

// The explored share of the tree for a path of '-', '+' and blanks, as a whole percentage.
int Tree_Gauge_Percent(const std::string& path);

}  // namespace locavant
