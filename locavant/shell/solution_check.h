#pragma once
// What a run must hand back before it may report success, and the completion of a heuristic
// solution whose gain rule found nothing more to gain.
#include <string>

#include "locavant/problem/problem.h"
#include "locavant/problem/run_context.h"

namespace locavant {

// The greedy steps open a site only for a positive gain; when none remains (zero demands, every
// demand already at distance 0, no coverage at all) they stop short of P. These open the rest by
// the steps' tie rule, the lowest-numbered closed site the step may take, until `wanted`
// facilities are open or no such site is left. Returns the number of sites opened.
// Covering (model C, called when the greedy opened nothing): a site with STATUS 0, not EXCLUDED
// first; CURVE_VALUE[k] is the covered demand. Median (model M): a site with STATUS 0, opened by
// Add_Median.
int Complete_Covering_Sites(Problem& p, RunContext& ctx, int wanted);
int Complete_Median_Sites(Problem& p, RunContext& ctx, int wanted);

// The reason the held solution is no solution, empty when it is one: no open facility; fewer
// facilities than asked for (model M, and F with a number) while allowed sites remain
// closed; or a demand node not assigned to an open facility. Needs ASSIGNED_TO evaluated for the
// open set (Median_Objective, or BEST_ASSIGNED for model V).
std::string Solution_Fault(const Problem& p);

}  // namespace locavant
