#pragma once
// Lagrangian relaxation of the uncapacitated fixed-charge model and its branch and bound. The
// number to locate p may be fixed (p >= 1) or optimised (p = -1).
#include "locavant/lagrangian/lag_state.h"
#include "locavant/lagrangian/search_result.h"

namespace locavant {

// What a pass did with the cost rows: built them at the root, failed to (a message was shown;
// the pass stopped there), or left them as they were (below the root, or aborted first).
enum class CostRows { Unchanged, Built, Failed };

// One pass on the current tree node. At the root (s.AT_ROOT) it builds the cost rows
// c(i,j) = d(i,j) x DEMAND(i) x COST_PER_MILE (with DIST_WEIGHT beyond WEIGHT_DISTANCE) and the
// starting multipliers. Stops once BEST_LB exceeds `cutoff`. Leaves BEST_LB (Lagrangian bound)
// and BEST_UB (best total cost) in cost units, the best solution in LOCATED with its
// assignment, and LAG_ITER.
CostRows Fixed_Lagrangian(Problem& p, LagState& s, RunContext& ctx, int P, Extended cutoff,
                          Int32 iter_offset, int level);

// Where a tree search starts: the number of facilities (-1: optimised where the model allows
// it), the incumbent's objective (kInfinity: none yet) and the root's bound.
struct TreeInput {
  int P = 1;
  Extended incumbent = kInfinity;
  Extended node_bound = 0;
};

// The tree search of the fixed-charge model from its root. The incumbent's sites go to
// BEST_LOCATED. The result: Failed when no solution was evaluated; otherwise the incumbent's
// cost as upper bound and incumbent, the tree's bound as lower bound, its sites, and
// StoppedByUser, LimitReached (gap still open) or Proved. Needs P = -1 or 1 <= P <= Numbnodes.
SearchResult Branch_Fixed(Problem& p, LagState& s, RunContext& ctx, const TreeInput& input);

// c(i,j) of the fixed-charge relaxation for demand node i and site j.
Extended Fixed_Cost_Entry(const Problem& p, int i, int j);

}  // namespace locavant
