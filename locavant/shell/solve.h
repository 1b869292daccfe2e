#pragma once
// The solve dispatcher and the engine side of the run form's "&Quit and Run".
#include <string>

#include "locavant/lagrangian/search_result.h"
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
// RUN_NOW_TIME through ctx.clock. Returns the exact search's result (status Completed for a
// heuristic run; Failed, or the search's Infeasible, when STOP_RUN is set).
SearchResult Solve(Problem& p, RunContext& ctx);

// Runs the chosen model and algorithm without any form ("&Quit and Run"): clears STOP_RUN and,
// for heuristic runs, the progress list; Solve; then WEIGHTED_DISTANCE, the closing message,
// FAR_CONSTANT_IN_USE and the coverage-distance note of the center models. A run that was not
// stopped by the user and hands back no solution (Solution_Fault) ends as a failed one, after a
// message saying what is missing. Status: Failed or Infeasible (STOP_RUN set, "Fatal Error in
// execution of algorithm." shown, no sites), StoppedByUser (an exact run the user aborted; the
// best solution found is kept), Proved or LimitReached (an exact run), Completed (a heuristic
// run).
RunResult Run_Model(Problem& p, RunContext& ctx);

// Seconds between RUN_START_TIME and RUN_NOW_TIME, across midnight too.
double Run_Seconds(const Problem& p);

}  // namespace locavant
