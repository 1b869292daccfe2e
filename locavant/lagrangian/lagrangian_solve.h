#pragma once
// Entry of the exact solvers (Lagrangian relaxation inside branch and bound, and the center
// searches) for the dispatcher.
#include "locavant/lagrangian/search_result.h"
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
// abort (ABORT_REQUESTED) keeps the best solution found.
// The result tells how the search ended (Failed exactly when STOP_RUN is set, except an
// Infeasible or user-stopped search), its bounds (BEST_UB / BEST_LB of the tree models C, M, F,
// V), its incumbent (C: covered demand; M: average distance; F, V: total cost; S, &: number of
// facilities; P, %: coverage distance), its sites, LAG_ITER and BB_NODES (S, &, P, %: the
// feasibility searches' nodes).
// Needs a model with an exact solver (Has_Exact_Solver).
SearchResult Solve_Lagrangian(Problem& p, RunContext& ctx);

// The number of facilities must fit the statuses: at least the forced-in sites (and one), at
// most the sites not forced out (the initial solution does not count for an exact run). Shows
// the run form's message and sets STOP_RUN otherwise.
bool Check_Number(Problem& p, RunContext& ctx, int P);
// The common start of an exact run: false with STOP_RUN set when there are no nodes or demand
// nodes or the cover lists cannot be built; otherwise the statuses are counted.
bool Ready_For_Exact_Run(Problem& p);
// The figures every exact run reports, from the problem as the search left it; a status that
// says nothing of STOP_RUN's failure becomes Failed.
void Complete_Result(const Problem& p, SearchResult& r);

}  // namespace locavant
