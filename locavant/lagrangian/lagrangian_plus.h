#pragma once
// Entry of the strengthened exact solver of the fixed-charge and P-median models (the site
// search of site_search.h on the models' costs), for the dispatcher.
#include "locavant/lagrangian/search_result.h"
#include "locavant/problem/problem.h"
#include "locavant/problem/run_context.h"

namespace locavant {

// Solves p.MODEL_CODE (F or M) as Solve_Lagrangian does and leaves the same fields: the best
// solution in BEST_LOCATED and LOCATED with its assignment, the bounds in BEST_UB / BEST_LB (M:
// averages, with the totals in BEST_UB_DD / BEST_LB_DD; F: total cost), LAG_ITER (the
// subgradient steps of all tree nodes) and BB_NODES. Every STATUS is put back. Proved when the
// tree closed: on whole-number costs the bound is within 1 of the incumbent's total.
SearchResult Solve_Lagrangian_Plus(Problem& p, RunContext& ctx);

}  // namespace locavant
