// Branch_ILM: the depth-first tree of the integrated model around its Lagrangian passes.
#include "locavant/lagrangian/branch_bound.h"
#include "locavant/lagrangian/ilm_lagrangian.h"

namespace locavant {

namespace {

// Besides what Save_Best keeps, copies each demand node's ASSIGNED_TO into BEST_ASSIGNED, because
// later passes overwrite ASSIGNED_TO with their own solutions.
void Save_Best_ILM(Problem& p) {
  Save_Best(p);
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) p.BEST_ASSIGNED[i] = p.NODE[i].ASSIGNED_TO;
}

}  // namespace

// The gap is a percentage of the bound; a bound of zero or below counts any positive difference as
// an infinite gap. Example: bound 200, incumbent 203 gives diff 3 and gap 1.5, open when
// PCT_DIFF_COVER is 1 and 3 exceeds 1e-13 * 203.
bool ILM_Gap_Open(const Problem& p, Extended bound, Extended incumbent) {
  const Extended diff = incumbent - bound;
  const Extended gap = bound > 0 ? diff * 100 / bound : (diff > 0 ? kInfinity : 0);
  const Extended size = incumbent < 0 ? -incumbent : incumbent;
  return gap > p.SETTINGS.PCT_DIFF_COVER && diff > 1e-13L * size;
}

void Branch_ILM(Problem& p, LagState& s, IlmWork& w, RunContext& ctx, int parent_level, int P,
                int& located, Extended& node_bound, Extended& incumbent) {
  const bool root = s.AT_ROOT;
  if (root) {
    Save_Statuses(p);
    Count_Forced(p);
  }
  // The node is counted before its pass, so nodes that end in an abort are counted too.
  ++p.BB_NODES;
  const int level = parent_level + 1;

  ILM_Lagrangian(p, s, w, ctx, located, P, incumbent, p.TOTAL_LAG_ITER, level);
  if (!s.PRODUCT_READY) return;  // aborted before the root pass
  p.TOTAL_LAG_ITER += p.LAG_ITER;
  // Only an improvement of more than 1e-9 replaces the incumbent, so near-ties keep the earlier
  // solution.
  if (p.BEST_UB < incumbent - 1e-9L) {
    incumbent = p.BEST_UB;
    s.BEST_COST = incumbent;
    Save_Best_ILM(p);
  }
  if (root && incumbent >= kInfinity) {
    ctx.dialogs.Warning(kIlmNoPrimalAtRoot);
    p.STOP_RUN = true;
    return;
  }
  if (p.ABORT_REQUESTED) {
    node_bound = 0;
    return;
  }
  const Extended pass_lb = p.BEST_LB;
  // The pass cannot beat the incumbent, so the subtree is pruned with the incumbent as its bound.
  if (pass_lb >= incumbent) {
    node_bound = incumbent;
    return;
  }
  if (pass_lb > node_bound) node_bound = pass_lb;

  Count_Forced(p);
  const int in = p.NUMB_FORCED_IN, out = p.NUMB_FORCED_OUT;
  // Nothing is left to branch on when P sites are already forced in or every site is forced one
  // way.
  const bool decided = (P >= 0 && in >= P) || in + out >= p.Numbnodes;
  if (!p.SETTINGS.DO_BRANCH || decided || Poll_Abort(p, ctx) ||
      !ILM_Gap_Open(p, node_bound, incumbent) || !Depth_Allows(p, level))
    return;
  const int m = Median_Branch_Site(p);
  // No branching site was found, so the node keeps the bound of its own pass.
  if (m == 0) {
    node_bound = pass_lb;
    return;
  }
  Extended out_bound = 0, in_bound = 0;
  // The lambdas give the feasibility test (enough sites not forced out for P, or for one when P <
  // 0), the recursion into each child and the gap test between the children.
  Branch_Restoring(
      p, s, level, m, node_bound, kInfinity, out_bound, in_bound,
      [&] { return p.Numbnodes - p.NUMB_FORCED_OUT >= (P > 0 ? P : 1); },
      [&](Extended& bound) { Branch_ILM(p, s, w, ctx, level, P, located, bound, incumbent); },
      [&] { return ILM_Gap_Open(p, node_bound, incumbent); });
  if (p.ABORT_REQUESTED) {
    node_bound = 0;
    return;
  }
  // The subtree's bound is the weaker of its two children, and it only ever raises node_bound.
  const Extended child = in_bound < out_bound ? in_bound : out_bound;
  if (child > node_bound) node_bound = child;
  p.RUN_NOW_TIME = ctx.clock.Seconds();
}

}  // namespace locavant
