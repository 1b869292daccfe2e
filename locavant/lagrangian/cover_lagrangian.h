#pragma once
// Lagrangian relaxation of the maximum covering model: the coverage constraints are relaxed with
// one multiplier per demand node, improved by a damped subgradient method. One call works on one
// node of the branch and bound and respects every STATUS.
#include "locavant/lagrangian/lag_state.h"

namespace locavant {

// One pass on the current tree node with P facilities. Needs the cover lists built. Leaves the
// smallest Lagrangian value in BEST_UB, the best covered demand in BEST_LB, that solution in
// LOCATED and NTIMES, the iterations in LAG_ITER; at the root (s.AT_ROOT) it may force sites in
// or out through STATUS. `target` is what the tree needs from this node (INCUMBENT_IN).
void Cover_Lagrangian(Problem& p, LagState& s, RunContext& ctx, int P, Int32 iter_offset,
                      Extended target, int level);

// Starting multipliers (root only): the constant-and-slope rule on the average demand.
void Init_Multipliers(Problem& p, LagState& s);
// SITE_VALUE := sum of LAMBDA over the site's COVER_LIST (0 for fixed or excluded sites).
void Compute_Site_Values(Problem& p, LagState& s);
// The relaxed choice: forced-in sites and the free sites of largest SITE_VALUE, P in all.
void Choose_Lag_Sites(Problem& p, LagState& s, int P);
// NTIMES of the choice and the Lagrangian value.
Extended Lagrangian_Value(Problem& p, RunContext& ctx);
// Covered demand of the choice; a better one becomes BEST_LB and LOCATED.
void Primal_Check(Problem& p, LagState& s, RunContext& ctx);
// Failure rule, damped direction, step and new multipliers and site values. True when the
// subgradient is zero (nothing changed).
bool Subgradient_Step(Problem& p, LagState& s, Extended L);
// Root forcing: fixes sites that cannot be in (or out of) a solution better than BEST_LB.
void Root_Forcing(Problem& p, LagState& s, const LagState::SiteValues& values, Extended L,
                  bool force_in, bool force_out, int P);

}  // namespace locavant
