#include "locavant/tradeoff/covering_median.h"

#include <memory>

#include "locavant/lagrangian/branch_bound.h"
#include "locavant/lagrangian/lag_progress.h"
#include "locavant/lagrangian/median_lagrangian.h"
#include "locavant/problem/coverage.h"

namespace locavant {

namespace {

bool Run_Ended(const Problem& p) {
  return p.ABORT_REQUESTED || p.STOP_RUN;
}

void Clear_Solution(Problem& p) {
  Clear_Located(p);
}

// The point of the solution now held.
TRADEOFF_POINT Current_Point(const Problem& p, const WeightedSolve& r, Extended w) {
  TRADEOFF_POINT t;
  t.objective = r.objective;
  t.coverage = r.coverage;
  t.weight = w;
  t.located.assign(static_cast<std::size_t>(p.Numbnodes) + 1, 0);
  for (int j = 1; j <= p.Numbnodes; ++j) t.located[j] = p.NODE[j].LOCATED ? 1 : 0;
  return t;
}

void Record_At_Head(Problem& p, TRADEOFF_POINT t) {
  p.TRADEOFF_LIST.insert(p.TRADEOFF_LIST.begin(), std::move(t));
}

// LOCATED := BEST_LOCATED with the cover counts rebuilt and the statuses put back.
void Take_Best(Problem& p, RunContext& ctx) {
  for (int j = 1; j <= p.Numbnodes; ++j) p.NODE[j].STATUS = p.SAVED_STATUS[j];
  for (int j = 1; j <= p.Numbnodes; ++j) p.NODE[j].LOCATED = p.BEST_LOCATED[j] != 0;
  Recount_Cover_Times(p, ctx.dialogs);
}

// The largest coverage with P facilities, by the covering branch and bound.
Extended Max_Coverage(Problem& p, RunContext& ctx, int P) {
  p.SETTINGS.PCT_DIFF_COVER = 0;
  p.DIST_WEIGHT = 0;
  p.NUMB_OPEN = static_cast<Word>(P);
  Clear_Solution(p);
  const auto s = std::make_unique<LagState>();
  s->AT_ROOT = true;
  Extended incumbent = -1, bound = 1e30L;
  p.BB_NODES = 0;
  p.TOTAL_LAG_ITER = 0;
  p.ABORT_REQUESTED = false;
  if (p.SHOW_LAG_PROGRESS) Show_Lag_Form(p, *s, ctx);
  p.RUN_START_TIME = ctx.clock.Seconds();
  p.TREE_PATH.clear();
  Branch_Max_Cover(p, *s, ctx, 0, P, bound, incumbent);
  Take_Best(p, ctx);
  p.LAG_ITER = p.TOTAL_LAG_ITER;
  p.BEST_UB = bound;
  p.BEST_LB = incumbent;
  p.SOLUTION_READY = false;
  return incumbent;
}

}  // namespace

WeightedSolve do_weighted_median(Problem& p, RunContext& ctx, Extended w) {
  p.DIST_WEIGHT = w;
  const int P = p.NUMB_TO_LOCATE;
  p.NUMB_OPEN = static_cast<Word>(P);
  const auto s = std::make_unique<LagState>();
  s->AT_ROOT = true;
  // As in the P-median run; a nonzero weight switches the searches off when the products are
  // built.
  p.SUBSTITUTE = p.SETTINGS.SUBSTITUTE_AT_END;
  s->NEIGH_ON_IMPROVE = p.SETTINGS.NEIGH_ON_IMPROVE;
  Extended incumbent = 1e30L, bound = 0;
  bool success = false;
  p.ABORT_REQUESTED = false;
  p.WEIGHT_DISTANCE = p.COVERAGE_DISTANCE;
  const Int64 coverage_distance = p.COVERAGE_DISTANCE;
  if (p.SHOW_LAG_PROGRESS) Show_Lag_Form(p, *s, ctx);
  p.TREE_PATH.clear();
  Branch_Median(p, *s, ctx, 0, P, bound, success, incumbent);
  Free_Products(*s);
  if (p.COVERAGE_DISTANCE != coverage_distance) {
    p.COVERAGE_DISTANCE = coverage_distance;
    Prepare_Coverage(p);
  }
  Take_Best(p, ctx);
  p.NUMB_OPEN = static_cast<Word>(P);
  p.LAG_ITER = p.TOTAL_LAG_ITER;
  if (p.TOTAL_DEMAND != 0) {
    p.BEST_LB = bound / p.TOTAL_DEMAND;
    p.BEST_UB = incumbent / p.TOTAL_DEMAND;
  }
  p.BEST_UB_DD = incumbent;
  p.BEST_LB_DD = bound;
  p.SOLUTION_READY = false;
  WeightedSolve r;
  r.coverage = Covered_Demand(p);
  r.objective = Count_Located(p) > 0 ? static_cast<Extended>(Median_Objective(p)) : 0;
  return r;
}

void Free_Tradeoff_List(Problem& p) {
  p.TRADEOFF_LIST.clear();
}

void Add_Intermediate_Points(Problem& p, RunContext& ctx, Extended c1, Extended z1, Extended c2,
                             Extended z2) {
  if (c1 == c2 || Run_Ended(p)) return;  // no weight separates points of equal coverage
  const Extended w = (z1 - z2) / (c1 - c2);
  Clear_Solution(p);
  const WeightedSolve r = do_weighted_median(p, ctx, w);
  if (r.objective == z1 || r.objective == z2) return;
  Record_At_Head(p, Current_Point(p, r, w));
  // Coverages are sums of node demands, so intervals that strictly shrink end the search.
  const bool inside = (c1 < r.coverage && r.coverage < c2) || (c2 < r.coverage && r.coverage < c1);
  if (!inside) return;
  Add_Intermediate_Points(p, ctx, r.coverage, r.objective, c2, z2);
  Add_Intermediate_Points(p, ctx, c1, z1, r.coverage, r.objective);
}

void Order_Tradeoff_List(Problem& p) {
  std::vector<TRADEOFF_POINT>& old = p.TRADEOFF_LIST;
  std::vector<bool> consumed(old.size(), false);
  std::vector<TRADEOFF_POINT> ordered;
  ordered.reserve(old.size());
  while (true) {
    // The largest coverage not yet moved; points of coverage 0 are moved as well.
    Extended m = -1;
    bool found = false;
    for (std::size_t k = 0; k < old.size(); ++k)
      if (!consumed[k] && (!found || old[k].coverage > m)) {
        m = old[k].coverage;
        found = true;
      }
    if (!found) break;
    for (std::size_t k = 0; k < old.size(); ++k)
      if (!consumed[k] && old[k].coverage == m) {
        ordered.insert(ordered.begin(), old[k]);
        consumed[k] = true;
      }
  }
  p.TRADEOFF_LIST = std::move(ordered);
}

void Covering_Median_Tradeoff(Problem& p, RunContext& ctx) {
  const int P = p.NUMB_TO_LOCATE;
  p.SOLVED_MODEL = kCoveringMedianTradeoff;
  Free_Tradeoff_List(p);
  // Whatever ends the run, the points found so far are kept, in order.
  auto finish = [&p, &ctx] {
    p.SOLUTION_READY = !p.TRADEOFF_LIST.empty();
    Order_Tradeoff_List(p);
    p.RUN_NOW_TIME = ctx.clock.Seconds();
  };
  const Extended best_coverage = Max_Coverage(p, ctx, P);
  if (Run_Ended(p)) return finish();

  // First end point: the largest coverage at the least distance.
  Extended w = 10000;
  WeightedSolve cover_end;
  for (int doublings = 0;; ++doublings) {
    Clear_Solution(p);
    cover_end = do_weighted_median(p, ctx, w);
    if (cover_end.coverage >= best_coverage || doublings == kMaxWeightDoublings || Run_Ended(p)) {
      Record_At_Head(p, Current_Point(p, cover_end, w));
      break;
    }
    w = 2 * w;
  }
  if (Run_Ended(p)) return finish();

  // The pure P-median value, then the other end point: the least distance at the largest
  // coverage. A solve that comes back at or below the median value is that end point.
  Clear_Solution(p);
  const WeightedSolve median = do_weighted_median(p, ctx, 0);
  const TRADEOFF_POINT median_point = Current_Point(p, median, 0);
  if (Run_Ended(p)) return finish();
  w = 0.01L;
  WeightedSolve median_end;
  for (int halvings = 0;; ++halvings) {
    Clear_Solution(p);
    median_end = do_weighted_median(p, ctx, w);
    if (median_end.objective <= median.objective) {
      Record_At_Head(p, Current_Point(p, median_end, w));
      break;
    }
    if (halvings == kMaxWeightHalvings || Run_Ended(p)) {
      median_end = median;
      Record_At_Head(p, median_point);
      break;
    }
    w = w / 2;
  }

  if (median_end.coverage != cover_end.coverage)
    Add_Intermediate_Points(p, ctx, median_end.coverage, median_end.objective, cover_end.coverage,
                            cover_end.objective);
  finish();
}

}  // namespace locavant
