#pragma once
// P-center and partial P-center models solved as a search over the coverage distance: for a
// trial distance the covering branch and bound decides whether P facilities cover the required
// demand; the upper estimate is doubled until feasible, the lower one halved until infeasible,
// and the bracket is bisected on whole distance units.
#include <string>
#include <vector>

#include "locavant/lagrangian/lag_state.h"
#include "locavant/lagrangian/search_result.h"

namespace locavant {

// Upper estimates are doubled at most this often: beyond it the distance exceeds every distance
// of the data, so that a still infeasible trial means no P facilities can cover the demand.
inline constexpr int kMaxDoublings = 40;

// Runs the search with P = NUMB_TO_LOCATE from UPPER_ESTIMATE and LOWER_ESTIMATE (changed by
// it). `partial` selects the partial model (COVER_TYPE 'N' with NODES_TO_COVER, else the
// fraction COVER_FRACTION; DO_WEIGHTED weights distances by demand). Leaves the objective in
// COVERAGE_DISTANCE with its cover lists built, the answer in LOCATED, BEST_LOCATED and NTIMES,
// and FEASIBLE_FOUND telling whether every demand node is covered. Its message lines go to the
// progress list. The result: Proved (incumbent = the coverage distance, the bracket's ends as
// bounds), StoppedByUser (the best distance found so far; RUN_ALG_CLASS then says heuristic),
// Infeasible (no P allowed sites meet the requirement; STOP_RUN set after the message) or Failed
// (a cover-list build set STOP_RUN). DO_BRANCH is on while it runs.
// Needs NUMB_TO_LOCATE >= 1.
SearchResult Center_Search(Problem& p, LagState& s, RunContext& ctx, bool partial);

}  // namespace locavant
