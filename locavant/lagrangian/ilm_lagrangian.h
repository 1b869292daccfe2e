#pragma once
// Lagrangian relaxation of the integrated inventory/location model and its branch and bound.
// Relaxing "every demand node is served once" splits the model into one subproblem per site:
// which nodes would the site serve when its cost grows with the square root of the demand it
// serves. Each subproblem is a sort of the nodes by a key and one walk along it. The number of
// DCs p may be fixed (p >= 1) or optimised (p = -1). The cost rows c(i, j) live in the run's
// LagState::PRODUCT table.
#include <cmath>
#include <vector>

#include "common/quick_sort.h"
#include "locavant/lagrangian/lag_state.h"
#include "locavant/lagrangian/search_result.h"
#include "locavant/problem/ilm_model.h"

namespace locavant {

inline constexpr const char* kIlmNoFacilities = "No Facilities Identified ... Fatal Condition";
inline constexpr const char* kIlmNoPrimalAtRoot =
    "At root node and no feasible primal solution found\rTerminating execution now... SORRY";

// Working arrays of one run, sized by the problem when the rows are built.
struct IlmWork {
  std::vector<Word> WORK_ASSIGN;  // per demand node: its site in the working assignment
  std::vector<Extended> served;   // per site: demand of the working assignment (D)
  std::vector<Int32> members;     // per site: demand nodes of the working assignment
  std::vector<Word> open;         // the open list, in node order unless a swap reordered it
  // Subproblem buffers, per demand node.
  std::vector<Extended> reduced, keys;
  std::vector<Word> order;
  void Size(const Problem& p);
};

// ILM_Build_Rows: PRODUCT(i, j) := c(i, j) for every demand node and site, once per run at the
// root; needs the derived costs. Sizes the working arrays.
void ILM_Build_Rows(Problem& p, LagState& s, IlmWork& w);
// ILM_Free_Rows: frees the cost rows when they exist.
void ILM_Free_Rows(LagState& s);

// The subproblem of site j with the current multipliers: w.order receives the demand nodes by
// ascending key (c(i,j) - LAMBDA(i)) / (h(i) (K(j) + s)^2) and w.reduced their c(i,j) - LAMBDA(i);
// the walk along that order keeps V(k) = sqrt(H) (K(j) + s) + T over the first k nodes and takes
// the smallest V, ties to the longer prefix, starting from V(0) = 0. `visit(k, i, H, T, V,
// improved)` sees each step. Returns the best V; its prefix length goes to `best_k`.
template <typename Visit>
Extended ILM_Site_Walk(const Problem& p, const LagState& s, IlmWork& w, int j, int& best_k,
                       Visit visit) {
  const int m = p.NUMB_DEMANDS;
  const Extended factor = ILM_Root_Factor(p, j);
  const Extended square = factor * factor;
  for (int i = 1; i <= m; ++i) {
    const Extended t = s.PRODUCT.At(i, j) - p.NODE[i].LAMBDA;
    const Extended scale = p.NODE[i].DEMAND * square;
    w.reduced[i] = t;
    // A node without demand (or any node when the cost is linear) goes by its reduced cost:
    // to the front when it lowers the value, else to the back.
    if (scale > 0)
      w.keys[i] = t / scale;
    else if (square == 0)
      w.keys[i] = t;
    else
      w.keys[i] = t < 0 ? -1e300L : 1e300L;
  }
  suite::Quick_Sort_Extended(1, m, w.keys, w.order);
  Extended H = 0, T = 0, best = 0;
  best_k = 0;
  for (int k = 1; k <= m; ++k) {
    const int i = w.order[k];
    H += p.NODE[i].DEMAND;
    T += w.reduced[i];
    const Extended V = std::sqrt(H < 0 ? -H : H) * factor + T;
    const bool improved = V <= best;
    if (improved) {
      best = V;
      best_k = k;
    }
    visit(k, i, H, T, V, improved);
  }
  return best;
}

// ILM_Site_Values: for every site j the best subproblem value (the cheapest prefix of the demand
// nodes ordered by (c(i,j) - LAMBDA(i)) / (h(i) (K(j) + s)^2), ties to the longer prefix) plus
// FIXED_COST(j) in SITE_VALUE, and ASSIGN_ROW(i)[j] = 1 for the nodes of that prefix. O(n log n)
// per site. Needs the rows.
void ILM_Site_Values(Problem& p, LagState& s, IlmWork& w);

// ILM_Lagrangian: one pass on the current tree node with p DCs (-1: optimised). `incumbent` is
// the tree's best cost. Leaves BEST_LB and BEST_UB of the pass, the pass's best solution in
// LOCATED and ASSIGNED_TO (with ASSIGNED_DIST and NTIMES), its size in `located`, LAG_ITER; at
// the root it builds the rows (s.PRODUCT_READY) and may force sites in or out.
void ILM_Lagrangian(Problem& p, LagState& s, IlmWork& w, RunContext& ctx, int& located, int P,
                    Extended incumbent, Int32 iter_offset, int level);

// Branch_ILM: the depth-first tree. The incumbent (1e30 at the root) improves when a pass finds
// a cost lower by more than 1e-9; its sites go to BEST_LOCATED and its assignment to
// BEST_ASSIGNED. `node_bound` (0 at the root) is raised to the subtree's bound. Sets STOP_RUN
// (after its message) when the root finds no feasible solution.
void Branch_ILM(Problem& p, LagState& s, IlmWork& w, RunContext& ctx, int parent_level, int P,
                int& located, Extended& node_bound, Extended& incumbent);

// The integrated tree's convergence test: the bound differs from the incumbent by more than
// PCT_DIFF_COVER percent and by more than 1e-13 relative (its costs are not sums of whole
// numbers).
bool ILM_Gap_Open(const Problem& p, Extended bound, Extended incumbent);

// The improvement searches on the working assignment (open list, served, members,
// WORK_ASSIGN), which they keep consistent. The cost the moves take off is taken off BEST_UB.
// With P < 0 a free site may open or close; a site closes only once no demand node is left at
// it, so every node keeps an open site.
void ILM_Node_Moves(Problem& p, const LagState& s, IlmWork& w, int P);
// ILM_Exchange (neighborhood = false) and ILM_Neighborhood (candidates limited to the closed
// sites whose own DC is that of the site leaving): passes of swaps of an open free site for a
// closed free one, each priced by a greedy reassignment, then node moves, while a pass lowers
// BEST_UB. Works on LOCATED and ASSIGNED_TO.
void ILM_Swap_Search(Problem& p, const LagState& s, IlmWork& w, RunContext& ctx, int P,
                     bool neighborhood);

// The working assignment's open list, served demand and members rebuilt from LOCATED and
// ASSIGNED_TO; WORK_ASSIGN := ASSIGNED_TO.
void ILM_Load_Working(Problem& p, IlmWork& w);

// The diagnostic listing of a negative gap at the root, appended to the heuristic progress list.
void ILM_Diagnostics(Problem& p, LagState& s, IlmWork& w, RunContext& ctx);

}  // namespace locavant
