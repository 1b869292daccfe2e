/*
 * Runs the site search on the fixed-charge or P-median costs and writes its outcome into the same
 * problem fields the Lagrangian tree fills. Solve_Lagrangian_Plus checks readiness and the
 * facility count, takes a snapshot of the statuses, calls Run_Search, then puts the statuses back
 * and fills the result through Complete_Result. Run_Search resets the counters, builds the model's
 * costs and maps each open entry of the search back to its node through site_node.
 */
#include "locavant/lagrangian/lagrangian_plus.h"

#include <algorithm>
#include <climits>

#include "common/expects.h"
#include "locavant/lagrangian/branch_bound.h"
#include "locavant/lagrangian/lag_state.h"
#include "locavant/lagrangian/lagrangian_solve.h"
#include "locavant/lagrangian/median_lagrangian.h"
#include "locavant/lagrangian/site_search.h"

namespace locavant {

namespace {

Int32 Clamp_Count(long long n) {
  // Search counts are long long; a count above INT32_MAX is reported as INT32_MAX instead of
  // wrapping.
  return static_cast<Int32>(std::min<long long>(n, INT32_MAX));
}

SearchResult Run_Search(Problem& p, RunContext& ctx, char model) {
  SearchResult result;
  result.status = RunStatus::Failed;
  p.SOLVED_MODEL = model;
  Clear_Located(p);
  p.WEIGHT_DISTANCE = p.COVERAGE_DISTANCE;
  p.BB_NODES = 0;
  p.LAG_ITER = 0;
  p.TOTAL_LAG_ITER = 0;
  p.TREE_PATH.clear();
  p.RUN_ALG_CLASS = kExactClass;
  const SiteCosts costs = model == kPMedian ? Median_Costs(p) : Fixed_Charge_Costs(p);
  const SiteSearchOutcome found = Search_Sites(costs, [&] { return Poll_Abort(p, ctx); });
  p.BB_NODES = Clamp_Count(found.nodes);
  p.TOTAL_LAG_ITER = p.LAG_ITER = Clamp_Count(found.steps);
  // An empty open list means no solution: the result stays Failed, and STOP_RUN makes
  // Complete_Result keep it so.
  if (found.open.empty()) {
    p.STOP_RUN = true;
    return result;
  }
  for (int j = 1; j <= p.Numbnodes; ++j) p.BEST_LOCATED[j] = 0;
  int located = 0;
  for (int k = 0; k < costs.sites; ++k)
    if (found.open[k]) {
      p.BEST_LOCATED[costs.site_node[k]] = 1;
      ++located;
    }
  for (int j = 1; j <= p.Numbnodes; ++j) p.NODE[j].LOCATED = p.BEST_LOCATED[j] != 0;
  Assign_From_Located(p, ctx);
  p.NUMB_OPEN = static_cast<Word>(located);
  const Extended upper = found.value, lower = found.lower_bound;
  // P-median bounds are kept as totals in the _DD fields and shown as averages: an upper total of
  // 500 over total demand 100 gives BEST_UB 5.
  if (model == kPMedian) {
    p.BEST_UB_DD = upper;
    p.BEST_LB_DD = lower;
    p.BEST_UB = upper / p.TOTAL_DEMAND;
    p.BEST_LB = lower / p.TOTAL_DEMAND;
  } else {
    // The fixed-charge model picks its own number of sites, so the count found becomes
    // NUMB_TO_LOCATE.
    p.NUMB_TO_LOCATE = static_cast<Word>(located);
    p.BEST_UB = upper;
    p.BEST_LB = lower;
  }
  p.SOLUTION_READY = false;
  result.status = found.stopped ? RunStatus::StoppedByUser : RunStatus::Proved;
  result.incumbent = p.BEST_UB;
  return result;
}

}  // namespace

SearchResult Solve_Lagrangian_Plus(Problem& p, RunContext& ctx) {
  const char model = p.MODEL_CODE;
  SUITE_EXPECTS(model == kFixedCharge || model == kPMedian, "the fixed-charge or P-median model");
  SearchResult result;
  result.status = RunStatus::Failed;
  if (!Ready_For_Exact_Run(p)) return result;
  StatusSnapshot statuses;
  statuses.Take(p);
  if (Check_Number(p, ctx, model == kPMedian ? p.NUMB_TO_LOCATE : p.NUMB_FIXED_TO_LOCATE))
    result = Run_Search(p, ctx, model);
  statuses.Put_Back(p);
  Count_Status(p);
  p.RUN_NOW_TIME = ctx.clock.Seconds();
  Complete_Result(p, result);
  return result;
}

}  // namespace locavant
