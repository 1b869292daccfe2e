#pragma once
// Greedy adding with optional one-for-one substitution for the maximum covering model; also the
// starting heuristic of the covering Lagrangian and tradeoff runs, and the swap of the manual
// site exchange.
#include "locavant/problem/problem.h"
#include "locavant/problem/run_context.h"

namespace locavant {

// Opens up to `max_facilities` sites: forced-in and initial-solution sites first, then always the
// site adding the most uncovered demand; substitutes per SUBSTITUTE / SUBSTITUTE_EVERY_ITER.
// Needs the cover lists built. Leaves LOCATED, NTIMES, OPEN_SITES / NUMB_OPEN (in opening order)
// and CURVE_VALUE[1..k]; progress lines unless RUN_ALG_CLASS is 2 (which it resets to 0).
void Greedy_Adding(Problem& p, RunContext& ctx, int max_facilities);

// The allowed, non-excluded site with the strictly largest NEW_COVER (lowest number on ties), or
// 0 when none adds cover; then CONTINUE_ADDING is cleared and the "cover as much" line shown.
int Select_Best_Site(Problem& p, RunContext& ctx, int k);

// Repeats the best first-improving substitution while it gains more than 0.01. OPEN_SITES[1..
// NUMB_OPEN] is first rewritten in ascending order. True when a substitution was made.
bool Substitute_Sites(Problem& p, RunContext& ctx);

struct Substitution {
  int open_site = 0;   // d, the closed site to open (0: none)
  int close_site = 0;  // b, the open site to close
  Extended gain = 0;
};
// One scan of OPEN_SITES[1..NUMB_OPEN] (forced-in sites stay) against every closed, allowed,
// non-excluded site; strict improvements only, so earlier pairs win ties. With `restrict` a site
// marked SOLN_MARK 1 is never given up for one marked 0.
Substitution Best_Substitution(const Problem& p, bool first_improvement, bool restrict = false);

// Change of covered demand if open site b were replaced by closed site d; `loss` is the demand
// only b covers when `use_given_loss`, else it is computed.
Extended Swap_Gain(const Problem& p, bool use_given_loss, int b, int d, Extended loss);

// Writes the substitution lines and swaps b (closed) for d (opened), keeping NTIMES and
// OPEN_SITES in step; the average-distance and cost lines appear only with their flags.
void Make_Substitution(Problem& p, RunContext& ctx, int b, int d, bool avg_flag,
                       Extended cost_change, bool cost_flag, Extended avg_change,
                       Extended cover_change);

}  // namespace locavant
