#pragma once
// Lagrangian relaxation of the uncapacitated fixed-charge model and its branch and bound. The
// number to locate p may be fixed (p >= 1) or optimised (p = -1).
#include "locavant/lagrangian/lag_state.h"

namespace locavant {

// One pass on the current tree node. At the root (s.AT_ROOT) it builds the cost rows
// c(i,j) = d(i,j) x DEMAND(i) x COST_PER_MILE (with DIST_WEIGHT beyond WEIGHT_DISTANCE) and the
// starting multipliers; `product_ready` tells whether they exist. Stops once BEST_LB exceeds
// `cutoff`. Leaves BEST_LB (Lagrangian bound) and BEST_UB (best total cost) in cost units, the
// best solution in LOCATED with its assignment, and LAG_ITER.
void Fixed_Lagrangian(Problem& p, LagState& s, RunContext& ctx, int P, bool& product_ready,
                      Extended cutoff, Int32 iter_offset, int level);

// The tree search of the fixed-charge model. `located` receives the number of sites of the
// decided node; `feasible` is set once a solution was evaluated; the incumbent (1e30 at the
// root) and its sites (BEST_LOCATED) and the node bound (0 at the root) are updated.
void Branch_Fixed(Problem& p, LagState& s, RunContext& ctx, int parent_level, int& located, int P,
                  bool& feasible, bool& product_ready, Extended& incumbent, Extended& node_bound);

// c(i,j) of the fixed-charge relaxation for demand node i and site j.
Extended Fixed_Cost_Entry(const Problem& p, int i, int j);

}  // namespace locavant
