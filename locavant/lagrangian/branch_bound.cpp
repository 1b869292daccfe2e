/*
 * Depth-first branch and bound for maximum covering, P-median and the covering feasibility search,
 * plus the set covering driver built on that search. Each tree node either evaluates the fixed
 * solution when exactly P sites are forced in, or runs a Lagrangian pass for bounds and a feasible
 * value. It then updates the incumbent (sites in BEST_LOCATED), prunes when its bound cannot beat
 * the incumbent, and otherwise branches on one free open site, forced out first and then in.
 * STATUS, NUMB_FORCED_IN/OUT and TREE_PATH are shared across the recursion and put back as each
 * child returns. Solve_Set_Cover starts from a greedy cover and asks Branch_Cover for one facility
 * fewer each round until a round fails.
 */
#include "locavant/lagrangian/branch_bound.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "common/scoped_value.h"
#include "locavant/heuristics/covering.h"
#include "locavant/lagrangian/cover_lagrangian.h"
#include "locavant/lagrangian/median_lagrangian.h"
#include "locavant/problem/coverage.h"

namespace locavant {

namespace {

Extended Abs(Extended x) {
  return x < 0 ? -x : x;
}

// All three tests must hold. Example: incumbent 1000 and difference 5 give a gap of 0.5 percent,
// so the subtree stays open only when PCT_DIFF_COVER is below 0.5.
bool Gap_Open(const Problem& p, Extended gap_percent, Extended difference, Extended incumbent) {
  return gap_percent > p.SETTINGS.PCT_DIFF_COVER && difference > 1e-13L * Abs(incumbent) &&
         difference >= 0.9L;
}

// The two children of a node that branches on free site m: first m forced out (unless too few
// sites would remain; that child's bound is then `closed`), then m forced in while no abort is
// pending and `worth_in()` holds. `explore(bound)` searches a child; both bounds start at
// `node_bound`. STATUS and the forced counts are put back.
template <typename Explore, typename WorthIn>
void Branch_Out_Then_In(Problem& p, LagState& s, int level, int m, int P, Extended node_bound,
                        Extended closed, Extended& out_bound, Extended& in_bound, Explore explore,
                        WorthIn worth_in) {
  p.NODE[m].STATUS = kForcedOut;
  // Clearing AT_ROOT makes the children skip the root-only Save_Statuses and Count_Forced.
  s.AT_ROOT = false;
  ++p.NUMB_FORCED_OUT;
  out_bound = node_bound;
  // Example: 10 nodes, P 4 and 7 forced out leave 3 candidates, fewer than 4, so this child is not
  // searched and gets `closed`.
  if (p.Numbnodes - p.NUMB_FORCED_OUT < P || p.NUMB_FORCED_OUT >= p.Numbnodes) {
    out_bound = closed;
  } else {
    Path_Push(p, level, '-');
    explore(out_bound);
    Path_Pop(p);
  }
  // Only the count is undone here; m's STATUS is overwritten just below.
  --p.NUMB_FORCED_OUT;

  p.NODE[m].STATUS = kForcedIn;
  ++p.NUMB_FORCED_IN;
  in_bound = node_bound;
  // worth_in is evaluated after the out child, which may have moved the incumbent and closed the
  // gap. If it is skipped, in_bound keeps node_bound.
  if (!p.ABORT_REQUESTED && worth_in()) {
    Path_Push(p, level, '+');
    explore(in_bound);
    Path_Pop(p);
  }
  --p.NUMB_FORCED_IN;
  p.NODE[m].STATUS = kStatusFree;
}

}  // namespace

void StatusSnapshot::Take(const Problem& p) {
  // Nodes are numbered from 1, so slot 0 stays unused.
  status_.assign(p.Numbnodes + 1, 0);
  for (int j = 1; j <= p.Numbnodes; ++j) status_[j] = p.NODE[j].STATUS;
}

void StatusSnapshot::Put_Back(Problem& p) const {
  for (int j = 1; j <= p.Numbnodes; ++j) p.NODE[j].STATUS = status_[j];
}

bool Depth_Allows(const Problem& p, int level) {
  return p.SETTINGS.MAX_DEPTH == -1 || p.SETTINGS.MAX_DEPTH >= level;
}

void Path_Push(Problem& p, int level, char c) {
  // Level 11 pushes a blank before its character, so the path reads in groups of ten characters.
  if (level % 10 == 1 && level > 1) p.TREE_PATH += ' ';
  p.TREE_PATH += c;
}

void Path_Pop(Problem& p) {
  if (!p.TREE_PATH.empty()) p.TREE_PATH.pop_back();
  // Also drops the blank that Path_Push put before this character, keeping pushes and pops
  // balanced.
  if (!p.TREE_PATH.empty() && p.TREE_PATH.back() == ' ') p.TREE_PATH.pop_back();
}

void Save_Statuses(Problem& p) {
  for (int j = 1; j <= p.Numbnodes; ++j) p.SAVED_STATUS[j] = p.NODE[j].STATUS;
}

bool Max_Gap_Open(const Problem& p, Extended bound, Extended incumbent) {
  const Extended diff = bound - incumbent;
  // Example: bound 120 and incumbent 100 give difference 20 and gap 20 percent. With incumbent 0
  // and a positive difference the gap is infinite, so only the absolute tests decide.
  const Extended gap = incumbent > 0 ? diff * 100 / incumbent : (diff > 0 ? kInfinity : 0);
  return Gap_Open(p, gap, diff, incumbent);
}

bool Min_Gap_Open(const Problem& p, Extended bound, Extended incumbent) {
  const Extended diff = incumbent - bound;
  // Measured against the bound. Example: bound 90 and incumbent 100 give difference 10 and a gap
  // of about 11.1 percent.
  const Extended gap = bound > 0 ? diff * 100 / bound : (diff > 0 ? kInfinity : 0);
  return Gap_Open(p, gap, diff, incumbent);
}

void Fix_Solution(Problem& p, RunContext& ctx) {
  for (int j = 1; j <= p.Numbnodes; ++j) p.NODE[j].LOCATED = p.NODE[j].STATUS == kForcedIn;
  Recount_Cover_Times(p, ctx.dialogs);
}

void Save_Best(Problem& p) {
  for (int j = 1; j <= p.Numbnodes; ++j) p.BEST_LOCATED[j] = p.NODE[j].LOCATED ? 1 : 0;
}

int Copy_Best_Located(Problem& p, RunContext& ctx) {
  for (int j = 1; j <= p.Numbnodes; ++j) p.NODE[j].LOCATED = p.BEST_LOCATED[j] != 0;
  Recount_Cover_Times(p, ctx.dialogs);
  return Count_Located(p);
}

bool Every_Demand_Covered(const Problem& p) {
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i)
    if (p.NODE[i].NTIMES <= 0) return false;
  return true;
}

int Cover_Branch_Site(const Problem& p) {
  int site = 0;
  // Starting at -1 lets a site of weight 0 be chosen. The strict comparison keeps the lowest
  // number on ties.
  Extended best = -1;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    const NODE_RECORD& n = p.NODE[j];
    if (n.LOCATED && n.STATUS == kStatusFree && n.COVER_WEIGHT > best) {
      best = n.COVER_WEIGHT;
      site = j;
    }
  }
  return site;
}

int Median_Branch_Site(const Problem& p) {
  int first_free = 0;
  bool open_free = false;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    if (p.NODE[j].STATUS != kStatusFree) continue;
    if (first_free == 0) first_free = j;
    if (p.NODE[j].LOCATED) open_free = true;
  }
  if (!open_free) return first_free;
  // Demand served per site, summed from ASSIGNED_TO; an out-of-range assignment is ignored.
  std::vector<Extended> served(p.Numbnodes + 1, 0);
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    const int j = p.NODE[i].ASSIGNED_TO;
    if (j >= 1 && j <= p.Numbnodes) served[j] += p.NODE[i].DEMAND;
  }
  int site = 0;
  Extended best = -1;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    if (p.NODE[j].LOCATED && p.NODE[j].STATUS == kStatusFree && served[j] > best) {
      best = served[j];
      site = j;
    }
  }
  return site;
}

void Branch_Max_Cover(Problem& p, LagState& s, RunContext& ctx, int parent_level, int P,
                      Extended& node_bound, Extended& incumbent) {
  if (s.AT_ROOT) {
    Save_Statuses(p);
    Count_Forced(p);
  }
  ++p.BB_NODES;
  const int level = parent_level + 1;

  Extended pass_ub = 0, pass_lb = 0;
  // -1 marks an infeasible node, lower than any covered demand.
  if (p.NUMB_FORCED_IN > P) {  // more sites forced in than may be opened
    node_bound = -1;
    return;
  }
  // The solution is fully fixed, so its covered demand is both the bound and the feasible value.
  if (p.NUMB_FORCED_IN == P) {
    Fix_Solution(p, ctx);
    pass_ub = pass_lb = p.BEST_UB = p.BEST_LB = Covered_Demand(p);
    p.NUMB_OPEN = p.NUMB_FORCED_IN;
  } else {
    Cover_Lagrangian(p, s, ctx, P, p.TOTAL_LAG_ITER, incumbent, level);
    // The pass leaves BEST_UB (upper bound) and BEST_LB (feasible value); its LAG_ITER adds to the
    // running total.
    p.TOTAL_LAG_ITER += p.LAG_ITER;
    pass_ub = p.BEST_UB;
    pass_lb = p.BEST_LB;
  }
  if (pass_lb > incumbent) {
    incumbent = pass_lb;
    Save_Best(p);
  }
  // No cover in this subtree can beat the incumbent, so the subtree is pruned.
  if (pass_ub <= incumbent) {
    node_bound = incumbent;
    return;
  }
  if (pass_ub < node_bound) node_bound = pass_ub;

  if (p.SETTINGS.DO_BRANCH && !Poll_Abort(p, ctx) && Max_Gap_Open(p, node_bound, incumbent) &&
      Depth_Allows(p, level) && incumbent < p.TOTAL_DEMAND) {
    const int m = Cover_Branch_Site(p);
    if (m == 0) {
      node_bound = pass_ub;
      return;
    }
    Extended out_bound = 0, in_bound = 0;
    Branch_Out_Then_In(
        p, s, level, m, P, node_bound, -1, out_bound, in_bound,
        [&](Extended& bound) { Branch_Max_Cover(p, s, ctx, level, P, bound, incumbent); },
        [&] { return Max_Gap_Open(p, node_bound, incumbent); });

    // A maximization subtree is bounded by its better child; node_bound is only ever tightened.
    const Extended child = in_bound > out_bound ? in_bound : out_bound;
    if (child < node_bound) node_bound = child;
    p.RUN_NOW_TIME = ctx.clock.Seconds();
    return;
  }
  if (pass_ub < node_bound) node_bound = pass_ub;
}

void Branch_Median(Problem& p, LagState& s, RunContext& ctx, int parent_level, int P,
                   Extended& node_bound, bool& success, Extended& incumbent) {
  if (s.AT_ROOT) {
    Save_Statuses(p);
    Count_Forced(p);
  }
  ++p.BB_NODES;
  const int level = parent_level + 1;

  Extended pass_ub = 0, pass_lb = 0;
  // kInfinity marks infeasibility for minimization.
  if (p.NUMB_FORCED_IN > P) {
    node_bound = kInfinity;
    return;
  }
  if (p.NUMB_FORCED_IN == P) {
    Fix_Solution(p, ctx);
    Assign_From_Located(p, ctx);
    pass_ub = pass_lb = p.BEST_UB_DD = p.BEST_LB_DD = Weighted_Median_Cost(p);
    // BEST_UB/BEST_LB hold the cost per unit of demand, while the _DD values hold totals.
    p.BEST_UB = p.BEST_LB = pass_ub / p.TOTAL_DEMAND;
  } else {
    Median_Lagrangian(p, s, ctx, P, success, incumbent, p.TOTAL_LAG_ITER, level);
    // Returns with node_bound untouched; `success` stays false for the caller.
    if (!success) return;
    p.TOTAL_LAG_ITER += p.LAG_ITER;
    pass_ub = p.BEST_UB_DD;
    pass_lb = p.BEST_LB_DD;
  }
  if (pass_ub < incumbent) {
    incumbent = pass_ub;
    Save_Best(p);
  }
  // The lower bound already reaches the incumbent, so this subtree cannot improve it.
  if (pass_lb >= incumbent) {
    node_bound = incumbent;
    return;
  }
  if (pass_lb > node_bound) node_bound = pass_lb;

  if (p.SETTINGS.DO_BRANCH && !Poll_Abort(p, ctx) && Min_Gap_Open(p, node_bound, incumbent) &&
      Depth_Allows(p, level)) {
    const int m = Median_Branch_Site(p);
    if (m == 0) {
      node_bound = pass_lb;
      return;
    }
    Extended out_bound = 0, in_bound = 0;
    Branch_Out_Then_In(
        p, s, level, m, P, node_bound, kInfinity, out_bound, in_bound,
        [&](Extended& bound) { Branch_Median(p, s, ctx, level, P, bound, success, incumbent); },
        [&] { return Min_Gap_Open(p, node_bound, incumbent); });

    // The subtree's lower bound is the smaller of its children's bounds.
    const Extended child = in_bound < out_bound ? in_bound : out_bound;
    if (child > node_bound) node_bound = child;
    p.RUN_NOW_TIME = ctx.clock.Seconds();
    return;
  }
  if (pass_lb > node_bound) node_bound = pass_lb;
}

bool Branch_Cover(Problem& p, LagState& s, RunContext& ctx, int P, Int32& nodes, Extended required,
                  int parent_level) {
  // Once a cover has been found, every later call returns at once, ending the search.
  if (p.FEASIBLE_FOUND) return false;
  if (parent_level == 0 && p.MODEL_CODE != kSetCovering) Save_Statuses(p);
  ++nodes;
  ++p.BB_NODES;
  const int level = parent_level + 1;
  // Recounted at every node because the parent has just changed a STATUS.
  Count_Forced(p);

  auto succeed = [&] {
    p.FEASIBLE_FOUND = true;
    Save_Best(p);
    return true;
  };

  // Only exactly P forced-in sites can succeed; more than P fail.
  if (p.NUMB_FORCED_IN >= P) {
    Fix_Solution(p, ctx);
    if (p.NUMB_FORCED_IN == P && Covered_Demand(p) >= required) return succeed();
    return false;
  }

  Cover_Lagrangian(p, s, ctx, P, p.TOTAL_LAG_ITER, required, level);
  p.TOTAL_LAG_ITER += p.LAG_ITER;
  // After an abort, success only when the pass's feasible value already meets the requirement.
  if (Poll_Abort(p, ctx)) return p.BEST_LB >= required && succeed();
  if (p.BEST_LB >= required) return succeed();
  // Stops when even the upper bound (with 1e-5 tolerance) falls short, or when depth forbids
  // children.
  if (!(p.BEST_UB >= required - 1e-5L) || !Depth_Allows(p, level)) return false;
  const int m = Cover_Branch_Site(p);
  if (m == 0) return false;
  p.NODE[m].STATUS = kForcedOut;
  s.AT_ROOT = false;
  ++p.NUMB_FORCED_OUT;
  bool child = false;
  if (p.Numbnodes - p.NUMB_FORCED_OUT >= P) {
    Path_Push(p, level, '-');
    child = Branch_Cover(p, s, ctx, P, nodes, required, level);
    Path_Pop(p);
  }
  --p.NUMB_FORCED_OUT;
  // A cover found in the out child makes the in child unnecessary.
  if (child) {
    succeed();
  } else if (!p.ABORT_REQUESTED) {
    p.NODE[m].STATUS = kForcedIn;
    ++p.NUMB_FORCED_IN;
    Path_Push(p, level, '+');
    child = Branch_Cover(p, s, ctx, P, nodes, required, level);
    Path_Pop(p);
    --p.NUMB_FORCED_IN;
    if (child) succeed();
  }
  p.NODE[m].STATUS = kStatusFree;
  p.RUN_NOW_TIME = ctx.clock.Seconds();
  return child;
}

Extended Partial_Requirement(Problem& p, std::vector<Extended>& saved) {
  saved.clear();
  if (p.COVER_TYPE == 'N') {
    saved.assign(p.NUMB_DEMANDS + 1, 0);
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
      saved[i] = p.NODE[i].DEMAND;
      // Each node's weight is 100000 plus its number. Example: n 2 gives a requirement of 200003,
      // which any two distinct covered nodes reach (at least 100001 + 100002). One node reaches it
      // only with a node number of at least 100003.
      p.NODE[i].DEMAND = 100000 + i;
    }
    p.TOTAL_DEMAND = 0;
    // The sum runs over all nodes, not only demand nodes.
    for (int i = 1; i <= p.Numbnodes; ++i) p.TOTAL_DEMAND += p.NODE[i].DEMAND;
    Sum_Cover_Weights(p);
    p.DOMINATION_STALE = true;
    const Extended n = p.NODES_TO_COVER;
    return 100000 * n + n * (n + 1) / 2;
  }
  // Example: TOTAL_DEMAND 250 and COVER_FRACTION 0.3 give 75.
  return std::ceil(p.TOTAL_DEMAND * static_cast<Extended>(p.COVER_FRACTION));
}

void Restore_Partial_Demands(Problem& p, std::vector<Extended>& saved) {
  if (saved.empty()) return;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) p.NODE[i].DEMAND = saved[i];
  p.TOTAL_DEMAND = 0;
  for (int i = 1; i <= p.Numbnodes; ++i) p.TOTAL_DEMAND += p.NODE[i].DEMAND;
  Sum_Cover_Weights(p);
  p.DOMINATION_STALE = true;
  saved.clear();
}

SearchResult Solve_Set_Cover(Problem& p, LagState& s, RunContext& ctx, bool partial) {
  SearchResult result;
  StatusSnapshot statuses;
  statuses.Take(p);
  auto put_back = [&] { statuses.Put_Back(p); };

  std::vector<Extended> saved_demands;
  Extended required = p.TOTAL_DEMAND;
  if (partial) {
    // Uppercased so that 'n' also selects the node-count requirement.
    p.COVER_TYPE = static_cast<char>(std::toupper(static_cast<unsigned char>(p.COVER_TYPE)));
    required = Partial_Requirement(p, saved_demands);
  }

  p.RUN_START_TIME = ctx.clock.Seconds();
  p.RUN_ALG_CLASS = kHeuristicClass;
  p.SUBSTITUTE = false;
  put_back();
  Count_Forced(p);
  ctx.progress.Clear_Lines();
  // The greedy cover may use every site not forced out; its size k is the first upper limit.
  Greedy_Adding(p, ctx, p.Numbnodes - p.NUMB_FORCED_OUT);
  const int k = Count_Located(p);
  p.SUBSTITUTE = true;
  p.RUN_ALG_CLASS = kExactClass;
  p.MODEL_CODE = p.SOLVED_MODEL = partial ? kPartialSetCovering : kSetCovering;
  // Branching is forced on for the run and restored when `branch` leaves scope.
  const suite::ScopedValue<bool> branch(p.SETTINGS.DO_BRANCH, true);
  p.TOTAL_LAG_ITER = 0;

  // Even the greedy cover falls short, so no cover within the allowed sites exists.
  if (Covered_Demand(p) < required) {
    ctx.dialogs.Information(partial ? kImpossiblePartialCover : kImpossibleCover);
    Save_Best(p);
    Restore_Partial_Demands(p, saved_demands);
    result.status = RunStatus::Infeasible;
    return result;
  }

  // Each round asks for a cover with one facility less than the last one found.
  int top = k;
  for (;;) {
    Save_Best(p);
    --top;
    // Example: greedy opens 5, so round one asks for 4. If that succeeds, the next asks for 3, and
    // a failure there leaves the 4-site cover in BEST_LOCATED.
    if (top < p.NUMB_FORCED_IN || top < 1) break;
    s.AT_ROOT = true;
    p.FEASIBLE_FOUND = false;
    p.TREE_PATH.clear();
    put_back();
    Count_Forced(p);
    if (!partial) required = p.TOTAL_DEMAND;
    const bool found = Branch_Cover(p, s, ctx, top, result.tree_nodes, required, 0);
    put_back();
    Count_Forced(p);
    if (found) {
      // LOCATED takes the cover just found, so the Save_Best at the top of the next round keeps
      // it.
      for (int j = 1; j <= p.Numbnodes; ++j) p.NODE[j].LOCATED = p.BEST_LOCATED[j] != 0;
    }
    // After a one-facility cover, no smaller count is tried.
    if (!found || top < 2 || p.ABORT_REQUESTED) break;
  }

  // A failed round may have left another LOCATED, so the last saved cover is reloaded.
  Copy_Best_Located(p, ctx);
  List_Open_Sites(p);
  // Set covering must cover every demand node; the partial model covers its requirement only.
  const bool covered = Every_Demand_Covered(p);
  Restore_Partial_Demands(p, saved_demands);
  result.status = !partial && !covered ? RunStatus::Infeasible : Search_End_Status(p, false);
  result.located = Located_Sites(p);
  // The objective of set covering is the number of open facilities.
  result.incumbent = static_cast<Extended>(result.located.size());
  return result;
}

}  // namespace locavant
