#pragma once
// Entry of the exact solvers (Lagrangian relaxation inside branch and bound, and the center
// searches) for the dispatcher.
#include "locavant/problem/problem.h"
#include "locavant/shell/run_context.h"

namespace locavant {

// Runs the exact solver of p.MODEL_CODE (C, M, F, S, &, P, %) after the dispatcher has cleared
// the solution. Leaves the best solution in BEST_LOCATED / BEST_ASSIGNED, the bounds in BEST_UB /
// BEST_LB, LAG_ITER and BB_NODES; sets STOP_RUN (after its own message) on a fatal error.
// False when the model has no exact solver.
bool Solve_Lagrangian(Problem& p, RunContext& ctx);

}  // namespace locavant
