/*
 * Solves the fixed-charge location model by Lagrangian relaxation inside a branch and bound.
 * Fixed_Lagrangian runs one subgradient pass per tree node: each iteration picks sites by
 * SITE_VALUE, takes the Lagrangian value, costs the chosen sites as a feasible upper bound, and
 * steps the multipliers. Fixed_Node recurses through Branch_Restoring, keeping the incumbent, the
 * product table's readiness and the located count in a shared FixedTree, and prices fully decided
 * nodes directly with Marked_Cost. Branch_Fixed starts at the root and reports bounds, status and
 * located sites. The product table built from Fixed_Cost_Entry must exist before any pass costs
 * assignments.
 */
#include "locavant/lagrangian/fixed_lagrangian.h"

#include <cstdint>

#include "common/expects.h"
#include "locavant/heuristics/fixed_charge.h"
#include "locavant/lagrangian/branch_bound.h"
#include "locavant/lagrangian/lag_progress.h"
#include "locavant/lagrangian/median_lagrangian.h"
#include "locavant/lagrangian/subgradient.h"
#include "locavant/problem/algorithm_table.h"
#include "locavant/problem/coverage.h"

namespace locavant {

namespace {

bool Build_Fixed_Products(Problem& p, LagState& s, RunContext& ctx) {
  return Build_Product_Table(p, s, ctx, Fixed_Cost_Entry);
}

void Init_Fixed_Multipliers(Problem& p) {
  const Settings& set = p.SETTINGS;
  Extended fixed = 0;
  for (int j = 1; j <= p.Numbnodes; ++j) fixed += p.NODE[j].FIXED_COST;
  const Extended avg_fixed = fixed / p.Numbnodes;
  for (int i = 1; i <= p.Numbnodes; ++i) p.NODE[i].SUBGRAD_DIR = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    NODE_RECORD& n = p.NODE[i];
    Extended d2 = 0;
    // d2 is the distance to the second-nearest site; it stays 0 when FIX_SLOPE is 0 or there is a
    // single node.
    if (set.FIX_SLOPE != 0 && p.Numbnodes >= 2) d2 = p.DIST[i][p.NEAREST_SITES[i][2]];
    // Example: FIX_FIXED_MULT 0.5 with avg_fixed 200 plus FIX_AVG_MULT 1 with average demand 30,
    // all other terms 0, gives LAMBDA 130.
    n.LAMBDA = set.FIX_FIXED_MULT * avg_fixed + set.FIX_AVG_MULT * p.TOTAL_DEMAND / p.NUMB_DEMANDS +
               set.FIX_SLOPE * n.DEMAND * d2 + set.FIX_CONSTANT + set.FIX_DEMAND_MULT * n.DEMAND;
  }
}

// SITE_VALUE(j) := FIXED_COST(j) + sum over demand nodes of min(0, c(i,j) - LAMBDA(i)).
void Fixed_Site_Values(Problem& p, LagState& s) {
  Median_Site_Values(p, s);
  for (int j = 1; j <= p.Numbnodes; ++j) s.SITE_VALUE[j] += p.NODE[j].FIXED_COST;
}

// The relaxed choice, Y_COVER and the Lagrangian value.
Extended Fixed_Choice(Problem& p, LagState& s, int P) {
  Choose_Sites_By_Value(p, s, P);
  Mark_Chosen(p, s);
  // Y_COVER holds how many relaxed assignments the node has; the step pushes it toward exactly 1.
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) p.NODE[i].Y_COVER = Relaxed_Assignments(p, s, i);
  return Median_Lag_Value(p, s);
}

void Fixed_Upper_Bound(Problem& p, LagState& s, RunContext& ctx) {
  const int n = p.Numbnodes;
  Extended serve = 0, fixed = 0;
  Mark_Chosen(p, s);
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    const Extended best = Cheapest_Chosen_Product(p, s, i);
    // REDUCED_DEMAND is reused here to hold each node's cheapest cost from a chosen site.
    p.NODE[i].REDUCED_DEMAND = best;
    serve += best;
  }
  for (int j = 1; j <= n; ++j)
    if (p.NODE[j].SOLN_MARK == 1) fixed += p.NODE[j].FIXED_COST;
  const Extended ub = serve + fixed;
  // A new upper bound is kept only if it improves by more than a relative 1e-12, so changes at the
  // level of rounding do not replace LOCATED.
  if (ub < p.BEST_UB && (p.BEST_UB - ub) / ub > 1e-12L) {
    p.BEST_UB = ub;
    for (int j = 1; j <= n; ++j) p.NODE[j].LOCATED = p.NODE[j].SOLN_MARK == 1;
    const int located = Count_Located(p);
    p.NUMB_OPEN = static_cast<Word>(located);
    // The improved solution is assigned and refined by the neighborhood heuristic, whose total
    // cost then becomes BEST_UB.
    if (s.NEIGH_ON_IMPROVE && located >= 1) {
      Assign_From_Located(p, ctx);
      fixed_neighborhood(p, ctx);
      p.BEST_UB = fixed_total_cost(p);
    }
  }
}

bool Fixed_Step(Problem& p, LagState& s, Extended L) {
  const Settings& set = p.SETTINGS;
  // The direction is Y_COVER - 1: positive for a node assigned more than once, -1 for an
  // unassigned one.
  return Min_Subgradient_Step(p, s, L, s.AT_ROOT ? set.FIX_ROOT_MAX_FAIL : set.FIX_MAX_FAIL,
                              [&](int i) { return p.NODE[i].Y_COVER - 1; });
}

void Fixed_Root_Forcing(Problem& p, LagState& s, const LagState::SiteValues& values, Extended L,
                        int P) {
  // t is the cost a node must beat by the PCT_DIFF_COVER tolerance: BEST_UB 1100 with
  // PCT_DIFF_COVER 10 gives 1000, raised by a relative 1e-9.
  const Extended t = p.BEST_UB / (1 + p.SETTINGS.PCT_DIFF_COVER / 100) * 1.000000001L;
  Force_Against_Bound(p, s, values, L, t, kInfinity * kInfinity, true, true, P);
  int in = 0, out = 0;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    if (p.NODE[j].STATUS == kForcedIn) ++in;
    if (p.NODE[j].STATUS == kForcedOut) ++out;
  }
  // When no more than P sites remain not forced out, all can open, so the node closes.
  if (P > 0 && P >= p.Numbnodes - out) p.BEST_LB = p.BEST_UB;
  // With exactly P sites forced in, BEST_LB is set so BEST_UB exceeds it by 99.5% of
  // PCT_DIFF_COVER percent. Example: BEST_UB 1100 and 10 give 1100 / 1.0995, about 1000.45.
  if (in == P) p.BEST_LB = p.BEST_UB / (1 + p.SETTINGS.PCT_DIFF_COVER * 0.01L * 0.995L);
}

// Cost of serving every demand node from its cheapest marked site plus the marked fixed costs;
// 1e30 when nothing is marked. Without a weight it is COST_PER_MILE x the demand-weighted
// distance to the nearest marked site plus the fixed costs; with one, the weighted cost rows
// serve, so that the value compares with the passes' weighted bounds.
Extended Marked_Cost(const Problem& p) {
  bool any = false;
  Extended fixed = 0;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].SOLN_MARK == 1) {
      any = true;
      fixed += p.NODE[j].FIXED_COST;
    }
  if (!any) return kInfinity;
  if (p.DIST_WEIGHT == 0) {
    Extended distance = 0;
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
      // Some site is marked here, so every demand node finds a nearest one.
      Int32 nearest = INT32_MAX;
      for (int j = 1; j <= p.Numbnodes; ++j)
        if (p.NODE[j].SOLN_MARK == 1 && p.DIST[i][j] < nearest) nearest = p.DIST[i][j];
      distance += p.NODE[i].DEMAND * nearest;
    }
    return p.COST_PER_MILE * distance + fixed;
  }
  Extended serve = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    Extended best = kInfinity;
    for (int j = 1; j <= p.Numbnodes; ++j)
      if (p.NODE[j].SOLN_MARK == 1) {
        const Extended c = Fixed_Cost_Entry(p, i, j);
        if (c < best) best = c;
      }
    serve += best;
  }
  return serve + fixed;
}

}  // namespace

Extended Fixed_Cost_Entry(const Problem& p, int i, int j) {
  const Int32 d = p.DIST[i][j];
  const Extended h = p.NODE[i].DEMAND;
  // Within WEIGHT_DISTANCE (compared with the distance times 10000), or with no DIST_WEIGHT, the
  // cost is distance x demand x COST_PER_MILE. Beyond it, MULTIPLY_WEIGHT adds DIST_WEIGHT to the
  // distance; otherwise demand x DIST_WEIGHT is added. Example: d 12, h 5, COST_PER_MILE 2 and
  // DIST_WEIGHT 3 give 120 inside, 150 multiplied and 135 added.
  if (static_cast<Int64>(d) * 10000 <= p.WEIGHT_DISTANCE || p.DIST_WEIGHT == 0)
    return static_cast<Extended>(d) * h * p.COST_PER_MILE;
  if (p.SETTINGS.MULTIPLY_WEIGHT)
    return (static_cast<Extended>(d) + p.DIST_WEIGHT) * h * p.COST_PER_MILE;
  return static_cast<Extended>(d) * h * p.COST_PER_MILE + h * p.DIST_WEIGHT;
}

CostRows Fixed_Lagrangian(Problem& p, LagState& s, RunContext& ctx, int P, Extended cutoff,
                          Int32 iter_offset, int level) {
  if (Poll_Abort(p, ctx)) return CostRows::Unchanged;
  const Settings& set = p.SETTINGS;
  s.ITER_OFFSET = iter_offset;
  s.TREE_LEVEL = level;

  CostRows rows = CostRows::Unchanged;
  // Only the root builds the product table and starts the multipliers; lower nodes reuse both. The
  // returned CostRows tells Fixed_Node whether a table now exists.
  if (s.AT_ROOT) {
    if (!Build_Fixed_Products(p, s, ctx)) return CostRows::Failed;
    rows = CostRows::Built;
    Init_Fixed_Multipliers(p);
  }
  Fixed_Site_Values(p, s);
  p.BEST_LB = 0;
  p.BEST_UB = kInfinity;
  Extended best_L = 0;
  Start_Subgradient(p, s);

  Extended L = 0;
  for (;;) {
    L = Fixed_Choice(p, s, P);
    Note_Lagrangian_Value(p, s, L, best_L);
    Fixed_Upper_Bound(p, s, ctx);
    s.LAG_GAP = Min_Gap_Percent(p);
    Refresh_Lag_Progress_Every(p, s, ctx, 50);

    const Int32 limit = s.AT_ROOT ? set.FIX_ROOT_ITER : set.FIX_MAX_ITER;
    // BEST_LB above cutoff means this node cannot beat the incumbent.
    if (s.LAG_GAP <= set.PCT_DIFF_COVER || p.LAG_ITER >= limit || p.BEST_LB > cutoff ||
        s.ALPHA < set.MIN_ALPHA)
      break;
    if (Fixed_Step(p, s, L)) break;
    ++p.LAG_ITER;
    if (Poll_Abort(p, ctx)) break;
    // The step moved the multipliers, so site values are rebuilt before the next choice.
    Fixed_Site_Values(p, s);
  }

  Assign_From_Located(p, ctx);
  const int located = Count_Located(p);
  p.NUMB_OPEN = static_cast<Word>(located);
  p.SOLUTION_READY = false;
  p.SECOND_VALID = false;
  // The terminal heuristic runs only while the gap is open and the node is not cut off. Otherwise
  // an unweighted model rescores LOCATED with fixed_total_cost, and a weighted one keeps the
  // pass's bound.
  if (p.SUBSTITUTE && s.LAG_GAP > set.PCT_DIFF_COVER && p.BEST_LB <= cutoff && located >= 1) {
    if (set.FIXED_TERMINAL_ALG == kAlgExchange)
      fixed_exchange(p, ctx);
    else
      fixed_neighborhood(p, ctx);
    p.BEST_UB = fixed_total_cost(p);
  } else if (p.DIST_WEIGHT == 0 && located >= 1) {
    p.BEST_UB = fixed_total_cost(p);
  }

  if (s.AT_ROOT && set.ROOT_FORCING) {
    Keep_Root_Choice(p, s);
    Fixed_Root_Forcing(p, s, s.SITE_VALUE, L, P);
  }
  Count_Forced(p);
  return rows;
}

namespace {

// The state of one fixed-charge tree shared by its nodes.
struct FixedTree {
  Problem& p;
  LagState& s;
  RunContext& ctx;
  int P;
  int located = 0;  // the number of sites of the last decided node
  bool feasible = false;
  bool product_ready = false;
  // This is the best total cost in the tree, passed to each pass as its cutoff.
  Extended incumbent = kInfinity;
};

// One node of the tree below `parent_level`; `node_bound` is raised to the subtree's bound.
void Fixed_Node(FixedTree& t, int parent_level, Extended& node_bound) {
  Problem& p = t.p;
  LagState& s = t.s;
  RunContext& ctx = t.ctx;
  const int P = t.P;
  int& located = t.located;
  bool& feasible = t.feasible;
  bool& product_ready = t.product_ready;
  Extended& incumbent = t.incumbent;
  // The root saves the starting statuses and counts forced sites, so NUMB_FORCED_IN and
  // NUMB_FORCED_OUT are current.
  if (s.AT_ROOT) {
    Save_Statuses(p);
    Count_Forced(p);
  }
  ++p.BB_NODES;
  const int level = parent_level + 1;
  const int in = p.NUMB_FORCED_IN, out = p.NUMB_FORCED_OUT;

  Extended pass_lb = 0;
  // A node is decided when the forced-in sites fill P or, with P = -1, when every site is forced
  // in or out.
  const bool decided = (P >= 0 && in >= P) || (P < 0 && in + out >= p.Numbnodes);
  if (decided) {
    if (P >= 0 && in > P) {  // more sites forced in than may be opened
      node_bound = kInfinity;
      return;
    }
    // For P >= 1, a decided node has at least one site in, so in = 0 means P = -1 with every site
    // forced out; opening nothing gets an infinite bound.
    if (in == 0) {
      pass_lb = kInfinity;
    } else {
      for (int j = 1; j <= p.Numbnodes; ++j)
        p.NODE[j].SOLN_MARK = p.NODE[j].STATUS == kForcedIn ? 1 : 0;
      // Building the table here resets BEST_UB and the incumbent to infinity, so the marked cost
      // below is taken.
      if (!s.PRODUCT_READY) {
        product_ready = Build_Fixed_Products(p, s, ctx);
        p.BEST_UB = kInfinity;
        incumbent = kInfinity;
      }
      // A decided node's cost is exact, so it serves both as the node's bound and as a candidate
      // incumbent.
      pass_lb = Marked_Cost(p);
      if (pass_lb < p.BEST_UB) {
        Fix_Solution(p, ctx);  // LOCATED := the marked (forced-in) sites, NTIMES rebuilt
        p.BEST_UB = pass_lb;
        p.WEIGHTED_DISTANCE = Median_Objective(p);
      }
      feasible = true;
      located = in;
    }
  } else {
    const CostRows rows = Fixed_Lagrangian(p, s, ctx, P, incumbent, p.TOTAL_LAG_ITER, level);
    // Unchanged keeps the earlier readiness. Failed clears product_ready, and the node returns
    // leaving node_bound as it was.
    if (rows != CostRows::Unchanged) product_ready = rows == CostRows::Built;
    if (!product_ready) return;
    p.TOTAL_LAG_ITER += p.LAG_ITER;
    feasible = true;
    pass_lb = p.BEST_LB;
  }

  if (p.BEST_UB < incumbent) {
    incumbent = p.BEST_UB;
    s.BEST_COST = incumbent;
    Save_Best(p);
  }
  if (p.ABORT_REQUESTED) {
    node_bound = 0;
    return;
  }
  // A pass bound at or above the incumbent prunes the node, which reports the incumbent as its
  // bound.
  if (pass_lb >= incumbent) {
    node_bound = incumbent;
    return;
  }
  if (pass_lb > node_bound) node_bound = pass_lb;

  const int now_in = p.NUMB_FORCED_IN, now_out = p.NUMB_FORCED_OUT;
  // For P = -1 the first half never holds and now_in >= P always does, so this needs every site
  // fixed; for P >= 1 it needs P sites forced in.
  const bool fixed_enough =
      (P >= 0 && now_in >= P) || (now_in >= P && (P >= 0 || now_in + now_out >= p.Numbnodes));
  if (p.SETTINGS.DO_BRANCH && !decided && !fixed_enough && !Poll_Abort(p, ctx) &&
      Min_Gap_Open(p, node_bound, incumbent) && Depth_Allows(p, level)) {
    const int m = Median_Branch_Site(p);
    // With no site to branch on, the node's bound falls back to its own pass bound.
    if (m == 0) {
      node_bound = pass_lb;
      return;
    }
    Extended out_bound = 0, in_bound = 0;
    // The first callback is true while enough sites remain not forced out for P and not every site
    // is forced out. The second recurses with a child's bound. The third is true only while the
    // gap is open by at least 0.9 COST_PER_MILE.
    Branch_Restoring(
        p, s, level, m, node_bound, kInfinity, out_bound, in_bound,
        [&] { return !(p.Numbnodes - p.NUMB_FORCED_OUT < P || p.NUMB_FORCED_OUT >= p.Numbnodes); },
        [&](Extended& bound) { Fixed_Node(t, level, bound); },
        [&] {
          return Min_Gap_Open(p, node_bound, incumbent) &&
                 incumbent - node_bound >= 0.9L * p.COST_PER_MILE;
        });

    if (p.ABORT_REQUESTED) {
      node_bound = 0;
      return;
    }
    // The subtree's bound is the smaller child bound, kept only if it raises node_bound.
    const Extended child = in_bound < out_bound ? in_bound : out_bound;
    if (child > node_bound) node_bound = child;
    p.RUN_NOW_TIME = ctx.clock.Seconds();
    return;
  }
  if (pass_lb > node_bound) node_bound = pass_lb;
}

}  // namespace

SearchResult Branch_Fixed(Problem& p, LagState& s, RunContext& ctx, const TreeInput& input) {
  SUITE_EXPECTS(input.P == -1 || (input.P >= 1 && input.P <= p.Numbnodes),
                "a number of facilities to locate, or -1");
  FixedTree tree{p, s, ctx, input.P};
  tree.incumbent = input.incumbent;
  Extended bound = input.node_bound;
  Fixed_Node(tree, 0, bound);
  SearchResult result;
  result.upper_bound = tree.incumbent;
  result.lower_bound = bound;
  result.incumbent = tree.incumbent;
  // With no feasible node or no finite incumbent, the run fails with only the bounds filled.
  if (!tree.feasible || tree.incumbent >= kInfinity) {
    result.status = RunStatus::Failed;
    return result;
  }
  result.status = Search_End_Status(p, Min_Gap_Open(p, bound, tree.incumbent));
  // Located sites are read from BEST_LOCATED rather than LOCATED, which later nodes overwrite.
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.BEST_LOCATED[j] != 0) result.located.push_back(j);
  return result;
}

}  // namespace locavant
