/*
 * Sends an exact run to the solver of its model and gathers the outcome into a SearchResult.
 * Solve_Lagrangian checks the input, takes a snapshot of every STATUS and allocates one LagState
 * for the run. The per-model function then starts the tree, branches, and copies the best solution
 * and bounds into the problem. Afterwards the statuses are put back, the clock is read, the final
 * progress is shown, and Complete_Result copies the problem's figures into the result. The tree
 * models share Start_Tree, which zeroes the counters and shows the form when progress display is
 * on.
 */
#include "locavant/lagrangian/lagrangian_solve.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/expects.h"
#include "locavant/lagrangian/branch_bound.h"
#include "locavant/lagrangian/center_search.h"
#include "locavant/lagrangian/fixed_lagrangian.h"
#include "locavant/lagrangian/ilm_lagrangian.h"
#include "locavant/lagrangian/lag_progress.h"
#include "locavant/lagrangian/median_lagrangian.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/locate_bounds.h"
#include "locavant/problem/model_table.h"

namespace locavant {

bool Check_Number(Problem& p, RunContext& ctx, int P) {
  Count_Status_Short(p);
  const LocateBounds bounds = Number_To_Locate_Bounds(p, false);
  // When the count is out of range, the warning is shown and STOP_RUN is set, so Complete_Result
  // turns the caller's result into Failed.
  if (Within_Bounds(bounds, P)) return true;
  ctx.dialogs.Warning(Invalid_Number_Text(bounds));
  p.STOP_RUN = true;
  return false;
}

bool Ready_For_Exact_Run(Problem& p) {
  if (p.Numbnodes == 0 || p.NUMB_DEMANDS == 0) {
    p.STOP_RUN = true;
    return false;
  }
  // Building the cover lists can itself set STOP_RUN, which the next line checks.
  if (!p.COVER_LISTS_BUILT) Prepare_Coverage(p);
  if (p.STOP_RUN) return false;
  Count_Status(p);
  return true;
}

namespace {

void Start_Tree(Problem& p, LagState& s, RunContext& ctx) {
  p.BB_NODES = 0;
  p.LAG_ITER = 0;
  p.TOTAL_LAG_ITER = 0;
  p.ROOT_FORCED_IN = p.ROOT_FORCED_OUT = 0;
  p.TREE_PATH.clear();
  p.RUN_ALG_CLASS = kExactClass;
  s.AT_ROOT = true;
  if (p.SHOW_LAG_PROGRESS) Show_Lag_Form(p, s, ctx);
}

SearchResult Solve_Max_Cover(Problem& p, LagState& s, RunContext& ctx) {
  p.SOLVED_MODEL = kMaxCovering;
  Clear_Located(p);
  p.SUBSTITUTE = p.SETTINGS.SUBSTITUTE_AT_END;
  Start_Tree(p, s, ctx);
  // Max covering maximizes covered demand, so the incumbent starts low and the bound high, the
  // reverse of the cost models.
  Extended incumbent = -1, bound = 1e30L;
  Branch_Max_Cover(p, s, ctx, 0, p.NUMB_TO_LOCATE, bound, incumbent);
  Copy_Best_Located(p, ctx);
  List_Open_Sites(p);
  p.LAG_ITER = p.TOTAL_LAG_ITER;
  // For a maximization the relaxation's bound is the upper one and the incumbent the lower one.
  p.BEST_UB = bound;
  p.BEST_LB = incumbent;
  p.SOLUTION_READY = false;
  SearchResult result;
  result.status = Search_End_Status(p, Max_Gap_Open(p, bound, incumbent));
  result.incumbent = incumbent;
  return result;
}

// The start of the median and fixed-charge trees: distances beyond the coverage distance carry
// DIST_WEIGHT, the searches follow the settings.
void Start_Cost_Tree(Problem& p, LagState& s, RunContext& ctx, char model) {
  p.SOLVED_MODEL = model;
  Clear_Located(p);
  p.WEIGHT_DISTANCE = p.COVERAGE_DISTANCE;
  p.SUBSTITUTE = p.SETTINGS.SUBSTITUTE_AT_END;
  s.NEIGH_ON_IMPROVE = p.SETTINGS.NEIGH_ON_IMPROVE;
  Start_Tree(p, s, ctx);
}

SearchResult Solve_Median_Lagrangian(Problem& p, LagState& s, RunContext& ctx) {
  p.NUMB_OPEN = p.NUMB_TO_LOCATE;
  Start_Cost_Tree(p, s, ctx, kPMedian);
  Extended incumbent = 1e30L, bound = 0;
  bool success = false;
  Branch_Median(p, s, ctx, 0, p.NUMB_TO_LOCATE, bound, success, incumbent);
  Free_Products(s);
  // A root with every facility forced in is solved without products; only the absence of any
  // solution is a failure.
  SearchResult result;
  if (incumbent >= kInfinity) {
    p.STOP_RUN = true;
    result.status = RunStatus::Failed;
    return result;
  }
  // The tree leaves its best sites in BEST_LOCATED; LOCATED is rebuilt from it, and each demand
  // goes to its nearest located site.
  for (int j = 1; j <= p.Numbnodes; ++j) p.NODE[j].LOCATED = p.BEST_LOCATED[j] != 0;
  Assign_From_Located(p, ctx);
  p.LAG_ITER = p.TOTAL_LAG_ITER;
  p.BEST_UB_DD = incumbent;
  p.BEST_LB_DD = bound;
  // Totals stay in the _DD fields and averages per unit of demand go to BEST_UB / BEST_LB: a total
  // of 1200 over demand 400 shows 3.
  p.BEST_UB = incumbent / p.TOTAL_DEMAND;
  p.BEST_LB = bound / p.TOTAL_DEMAND;
  p.SOLUTION_READY = false;
  result.status = Search_End_Status(p, Min_Gap_Open(p, bound, incumbent));
  result.incumbent = p.BEST_UB;
  return result;
}

SearchResult Solve_Fixed_Lagrangian(Problem& p, LagState& s, RunContext& ctx) {
  Start_Cost_Tree(p, s, ctx, kFixedCharge);
  SearchResult result = Branch_Fixed(p, s, ctx, TreeInput{p.NUMB_FIXED_TO_LOCATE});
  Free_Products(s);
  if (result.status == RunStatus::Failed) {
    p.STOP_RUN = true;
    return result;
  }
  // The fixed-charge model chooses its own number of sites, so NUMB_TO_LOCATE is recounted from
  // the best solution.
  p.NUMB_TO_LOCATE = 0;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    p.NODE[j].LOCATED = p.BEST_LOCATED[j] != 0;
    if (p.NODE[j].LOCATED) ++p.NUMB_TO_LOCATE;
  }
  Assign_From_Located(p, ctx);
  p.NUMB_OPEN = p.NUMB_TO_LOCATE;
  p.LAG_ITER = p.TOTAL_LAG_ITER;
  p.BEST_UB = result.upper_bound;
  p.BEST_LB = result.lower_bound;
  p.SOLUTION_READY = false;
  return result;
}

// The integrated model: the tree always substitutes at the end of its passes; the best solution
// comes back with its own assignment (not the nearest open site).
SearchResult Solve_ILM_Lagrangian(Problem& p, LagState& s, RunContext& ctx) {
  p.SOLVED_MODEL = kIlm;
  Clear_Located(p);
  p.SUBSTITUTE = true;
  Start_Tree(p, s, ctx);
  IlmWork w;
  Extended incumbent = 1e30L, bound = 0;
  int located = 0;
  Branch_ILM(p, s, w, ctx, 0, p.NUMB_FIXED_TO_LOCATE, located, bound, incumbent);
  ILM_Free_Rows(s);
  SearchResult result;
  if (p.STOP_RUN || incumbent >= kInfinity) {
    p.STOP_RUN = true;
    result.status = RunStatus::Failed;
    return result;
  }
  const int open = Copy_Best_Located(p, ctx);
  // Each demand keeps the site the tree assigned it, with the distance read from DIST for that
  // site.
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    p.NODE[i].ASSIGNED_TO = p.BEST_ASSIGNED[i];
    p.NODE[i].ASSIGNED_DIST = p.DIST[i][p.BEST_ASSIGNED[i]];
  }
  p.NUMB_TO_LOCATE = static_cast<Word>(open);
  p.NUMB_OPEN = static_cast<Word>(open);
  p.LAG_ITER = p.TOTAL_LAG_ITER;
  p.BEST_UB = incumbent;
  p.BEST_LB = bound;
  p.SOLUTION_READY = false;
  result.status = Search_End_Status(p, ILM_Gap_Open(p, bound, incumbent));
  result.incumbent = incumbent;
  return result;
}

}  // namespace

void Complete_Result(const Problem& p, SearchResult& r) {
  // Infeasible and user-stopped results keep their status even with STOP_RUN set; any other status
  // becomes Failed.
  if (p.STOP_RUN && r.status != RunStatus::Infeasible && r.status != RunStatus::StoppedByUser)
    r.status = RunStatus::Failed;
  // Only the tree models take their bounds from BEST_UB / BEST_LB; set-covering and center results
  // keep the bounds their solvers set.
  if (p.SOLVED_MODEL == kMaxCovering || p.SOLVED_MODEL == kPMedian ||
      p.SOLVED_MODEL == kFixedCharge || p.SOLVED_MODEL == kIlm) {
    r.upper_bound = p.BEST_UB;
    r.lower_bound = p.BEST_LB;
  }
  r.iterations = p.LAG_ITER;
  r.tree_nodes = p.BB_NODES;
  // A failed run reports no sites.
  if (r.status != RunStatus::Failed) r.located = Located_Sites(p);
}

SearchResult Solve_Lagrangian(Problem& p, RunContext& ctx) {
  const char model = p.MODEL_CODE;
  SUITE_EXPECTS(Has_Exact_Solver(model), "a model with an exact solver");
  SearchResult result;
  result.status = RunStatus::Failed;
  if (!Ready_For_Exact_Run(p)) return result;

  StatusSnapshot statuses;
  statuses.Take(p);
  // One state serves every pass of the run and is released when the function returns.
  const auto s = std::make_unique<LagState>(p.NODE_CAPACITY);

  switch (model) {
    case kMaxCovering:
      if (Check_Number(p, ctx, p.NUMB_TO_LOCATE)) result = Solve_Max_Cover(p, *s, ctx);
      break;
    case kPMedian:
      if (Check_Number(p, ctx, p.NUMB_TO_LOCATE)) result = Solve_Median_Lagrangian(p, *s, ctx);
      break;
    case kFixedCharge:
      if (Check_Number(p, ctx, p.NUMB_FIXED_TO_LOCATE)) result = Solve_Fixed_Lagrangian(p, *s, ctx);
      break;
    case kIlm:
      if (Check_Number(p, ctx, p.NUMB_FIXED_TO_LOCATE)) result = Solve_ILM_Lagrangian(p, *s, ctx);
      break;
    case kSetCovering:
    case kPartialSetCovering: {
      p.SOLVED_MODEL = model;
      p.BB_NODES = 0;
      p.TREE_PATH.clear();
      if (p.SHOW_LAG_PROGRESS) Show_Lag_Form(p, *s, ctx);
      // Set covering fills its own result; only the full model turns an Infeasible answer into a
      // stop, and the partial model leaves STOP_RUN alone.
      result = Solve_Set_Cover(p, *s, ctx, model == kPartialSetCovering);
      p.LAG_ITER = p.TOTAL_LAG_ITER;
      p.DOMINATION_STALE = true;
      if (model == kSetCovering && result.status == RunStatus::Infeasible) p.STOP_RUN = true;
      break;
    }
    case kPCenter:
    case kPartialPCenter: {
      p.SOLVED_MODEL = model;
      // SOLVED_MODEL is set before the count check, so a rejected count still records which model
      // was asked for.
      if (!Check_Number(p, ctx, p.NUMB_TO_LOCATE)) break;
      p.BB_NODES = 0;
      p.TREE_PATH.clear();
      if (p.SHOW_LAG_PROGRESS) Show_Lag_Form(p, *s, ctx);
      result = Center_Search(p, *s, ctx, model == kPartialPCenter);
      p.LAG_ITER = p.TOTAL_LAG_ITER;
      break;
    }
  }

  // The snapshot was taken before the switch, so the statuses are put back whichever branch ran,
  // including a rejected count.
  statuses.Put_Back(p);
  Count_Status(p);
  p.RUN_NOW_TIME = ctx.clock.Seconds();
  Show_Final_Lag_Progress(p, *s, ctx);
  Complete_Result(p, result);
  return result;
}

}  // namespace locavant
