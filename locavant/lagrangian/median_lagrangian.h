#pragma once
// Lagrangian relaxation of the P-median model (and of the weighted P-median, where distances
// beyond WEIGHT_DISTANCE carry DIST_WEIGHT): the assignment constraints are relaxed with one
// multiplier per demand node. One call works on one node of the branch and bound.
#include "locavant/lagrangian/lag_state.h"

namespace locavant {

// One pass on the current tree node with P facilities; needs DIST and NEAREST_SITES. At the root
// (s.AT_ROOT) it builds the products and the starting multipliers; `success` tells whether the
// products exist. Stops early once BEST_LB exceeds `cutoff`. Leaves the totals in BEST_UB_DD /
// BEST_LB_DD, the averages per unit of demand in BEST_UB / BEST_LB, the best solution in
// LOCATED with its assignment, and LAG_ITER.
void Median_Lagrangian(Problem& p, LagState& s, RunContext& ctx, int P, bool& success,
                       Extended cutoff, Int32 iter_offset, int level);

// Entry (i, j) of a product table for demand node i and site j.
using ProductEntry = Extended (*)(const Problem& p, int i, int j);
// Fills PRODUCT from `entry`, notes whether every row grows along NEAREST_SITES, warns once
// about negative entries. A non-zero DIST_WEIGHT switches the terminal and neighborhood
// searches off for the run.
bool Build_Product_Table(Problem& p, LagState& s, RunContext& ctx, ProductEntry entry);
// DEMAND(i) x d(i,j), plus DEMAND(i) x DIST_WEIGHT beyond WEIGHT_DISTANCE.
Extended Median_Product_Entry(const Problem& p, int i, int j);
// PRODUCT(i,j) := Median_Product_Entry(i, j).
bool Build_Products(Problem& p, LagState& s, RunContext& ctx);
void Free_Products(LagState& s);
void Init_Median_Multipliers(Problem& p, LagState& s);
// SITE_VALUE(j) := sum over demand nodes of min(0, PRODUCT(i,j) - LAMBDA(i)).
void Median_Site_Values(Problem& p, LagState& s);
// Forced-in sites and the free sites of most negative SITE_VALUE, P in all.
void Choose_Median_Sites(Problem& p, LagState& s, int P);
// The chosen sites (SOLN_MARK, as packed by Mark_Chosen) j with PRODUCT(i,j) < LAMBDA(i), for
// demand node i; needs REACH from the latest site values.
Int32 Relaxed_Assignments(const Problem& p, const LagState& s, int i);
// ASSIGN_COUNT(i) := Relaxed_Assignments(i) for every demand node.
void Count_Assignments(Problem& p, LagState& s);
// The Lagrangian value: the sum of LAMBDA over the demand nodes plus the sum of SITE_VALUE over
// the sites with SOLN_MARK 1, each sum taken on its own.
Extended Median_Lag_Value(const Problem& p, const LagState& s);
// The smallest PRODUCT(i,j) over the chosen sites (SOLN_MARK, as packed by Mark_Chosen) j; 1e30
// when none is chosen.
Extended Cheapest_Chosen_Product(const Problem& p, const LagState& s, int i);
// Cost of serving every demand node from its cheapest chosen site; a better one becomes BEST_UB
// and LOCATED (improved by the neighborhood search when NEIGH_ON_IMPROVE is on).
void Median_Primal(Problem& p, LagState& s, RunContext& ctx, int P);
// Failure rule, damped direction, step and new multipliers; true when the direction is zero.
bool Median_Step(Problem& p, LagState& s, Extended L);
// Every demand node to its nearest LOCATED site (lower site number on ties); NTIMES rebuilt.
void Assign_From_Located(Problem& p, RunContext& ctx);
void Median_Root_Forcing(Problem& p, LagState& s, const LagState::SiteValues& values, Extended L,
                         bool force_in, bool force_out, int P);

// Demand-weighted distance of the current assignment plus DIST_WEIGHT x the demand assigned
// beyond WEIGHT_DISTANCE: the objective the products describe, summed in that order.
Extended Weighted_Median_Cost(const Problem& p);

}  // namespace locavant
