#pragma once
// The solve dispatcher and the engine side of the run form's "&Quit and Run".
#include <string>

#include "locavant/problem/model_table.h"  // Progress_Caption_Suffix for the run form
#include "locavant/problem/problem.h"
#include "locavant/problem/run_context.h"
#include "locavant/problem/run_messages.h"

namespace locavant {

inline constexpr const char* kNoDemand =
    "The total demand is 0: there is no demand to serve or to cover.";
inline constexpr const char* kNotAvailable =
    "The selected algorithm is not available for this model.";

// Solve: runs the solver of MODEL_CODE and its algorithm letter on a problem with demands
// restored and cover lists built, then copies the exact solvers' best solution (BEST_LOCATED,
// BEST_ASSIGNED) into the node records, restores STATUS and evaluates WEIGHTED_DISTANCE.
// The exact solvers (Solve_Lagrangian) leave BEST_UB / BEST_LB in the model's own units; for the
// P-median those are demand-distance units unless the solver filled BEST_UB_DD / BEST_LB_DD
// itself, and Solve divides them by TOTAL_DEMAND. An algorithm without a solver shows
// kNotAvailable. Sets STOP_RUN exactly when the run failed; times the run in RUN_START_TIME /
// RUN_NOW_TIME through ctx.clock.
void Solve(Problem& p, RunContext& ctx);

struct ExecuteOutcome {
  bool fatal = false;             // STOP_RUN: "Fatal Error in execution of algorithm."
  bool stopped_by_user = false;   // an exact run aborted by the user
  bool results_enabled = false;   // "Display Results" and "Map Results"
  bool exchange_enabled = false;  // "Exchange Sites"
};
// Execute without the forms: clears STOP_RUN and, for heuristic runs, the progress list; Solve;
// then WEIGHTED_DISTANCE, the closing message, FAR_CONSTANT_IN_USE and the coverage-distance
// note of the center models. A run that was not stopped by the user and hands back no solution
// (Solution_Fault) ends as a fatal one, after a message saying what is missing.
ExecuteOutcome Execute_Run(Problem& p, RunContext& ctx);

// Seconds between RUN_START_TIME and RUN_NOW_TIME, across midnight too.
double Run_Seconds(const Problem& p);

}  // namespace locavant
