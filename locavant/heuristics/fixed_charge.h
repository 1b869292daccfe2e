#pragma once
// Uncapacitated fixed-charge heuristics: greedy adding and dropping, pairwise exchange and
// neighborhood search, with the swap evaluation the manual site exchange shares. Total cost is
// COST_PER_MILE x demand-weighted assigned distance + fixed costs of the open sites. Every
// routine needs DIST and NEAREST_SITES; while RUN_ALG_CLASS is 2 they write nothing and never
// pause.
#include "locavant/problem/problem.h"
#include "locavant/problem/run_context.h"

namespace locavant {

// Total cost of the current assignment (no reassignment).
Extended fixed_total_cost(const Problem& p);

// Greedy adding: forced-in and initial sites, then the cheapest additions. With p >= 1 it opens
// p facilities (negative savings included); with p = -1 (any negative p) at least one and then
// only while a saving is positive. Stops, whatever p, when no allowed closed site is left, and
// opens nothing beyond the forced and initial sites when they already number p or more.
// Returns the number of open sites.
int fixed_add(Problem& p, RunContext& ctx, int number);
// Greedy dropping from every site that is not excluded, down to p (p >= 1) or while a drop saves
// (p = -1). Never closes a forced-in site or the last open site. Returns the number open.
int fixed_drop(Problem& p, RunContext& ctx, int number);
// Best-pair exchange of an allowed open site for an allowed closed one until no swap saves.
// True when a swap was made; WEIGHTED_DISTANCE holds Median_Objective afterwards.
bool fixed_exchange(Problem& p, RunContext& ctx);
// Moves facilities to closed nodes they serve while that saves, reassigning demand after each
// pass; CURVE_VALUE[number of open sites] receives the final cost.
void fixed_neighborhood(Problem& p, RunContext& ctx);

// Decrease of total cost if open site `out` is closed and closed site `in` opened (second-closest
// sites recomputed first when stale).
Extended fixed_swap_saving(Problem& p, int out, int in);
struct FixedSwap {
  int in = 0;
  int out = 0;
  Extended saving = -10;
};
// The pair with the largest swap saving above -10 over open, not forced-in `out` and closed, not
// excluded `in` (first pair on ties); with `restrict` an `out` marked SOLN_MARK 1 is never
// paired with an `in` marked 0. Both sites 0 and saving -10 when no pair qualifies.
FixedSwap fixed_best_swap(Problem& p, bool restrict);
// Performs the exchange step out -> in with its progress lines.
void fixed_swap(Problem& p, RunContext& ctx, int out, int in, Extended saving);

}  // namespace locavant
