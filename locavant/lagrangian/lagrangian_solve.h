#pragma once
// Entry of the exact solvers (Lagrangian relaxation inside branch and bound, and the center
// searches) for the dispatcher.
#include "locavant/problem/problem.h"
#include "locavant/problem/run_context.h"

namespace locavant {

// Runs the exact solver of p.MODEL_CODE (C, M, F, S, &, P, %, V) after the dispatcher has cleared
// the solution; needs DIST and NEAREST_SITES (the cover lists are built when missing). Leaves
// the best solution in BEST_LOCATED and LOCATED (with its assignment and NTIMES), the bounds in
// BEST_UB / BEST_LB (C: covered demand; M: average distance, with the totals in BEST_UB_DD /
// BEST_LB_DD; F and V: total cost), LAG_ITER and BB_NODES; P and % leave their objective in
// COVERAGE_DISTANCE. Puts every STATUS back as it found it. Sets STOP_RUN (after its own
// message where there is one) when no solution was found or the input cannot be solved; a user
// abort (ABORT_REQUESTED) keeps the best solution found. False when the model has no exact
// solver.
bool Solve_Lagrangian(Problem& p, RunContext& ctx);

}  // namespace locavant
