/*
 * Runs the solver chosen by MODEL_CODE and turns its outcome into a RunResult. Run_Model clears
 * STOP_RUN and calls Solve. Solve sends max covering, P-median and fixed charge to their heuristic
 * or exact branches, and every other model straight to Run_Exact. Each branch records
 * SOLVED_MODEL, copies the exact solver's best solution back into the node records and evaluates
 * the weighted distance. Run_Model then checks the held solution with Solution_Fault and fills the
 * result. STOP_RUN is the flag any stage uses to mark failure, and Run_Seconds reads the
 * timestamps that Solve writes.
 */
#include "locavant/shell/solve.h"

#include "locavant/genetic/median_genetic.h"
#include "locavant/heuristics/covering.h"
#include "locavant/heuristics/fixed_charge.h"
#include "locavant/heuristics/median.h"
#include "locavant/lagrangian/branch_bound.h"
#include "locavant/lagrangian/lagrangian_plus.h"
#include "locavant/lagrangian/lagrangian_solve.h"
#include "locavant/problem/algorithm_table.h"
#include "locavant/problem/coverage.h"
#include "locavant/shell/solution_check.h"

namespace locavant {

namespace {

bool Any_Open(const Problem& p) {
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].LOCATED) return true;
  return false;
}

// The demand-weighted distance of the held solution; an empty solution (nothing could be
// located) has none to evaluate.
Extended Evaluate_Weighted_Distance(Problem& p) {
  return Any_Open(p) ? Median_Objective(p) : 0;
}

// The bracket of every exact run; the search's result goes to `search`. False (after the
// message) when no exact solver exists or the solver failed.
bool Run_Exact(Problem& p, RunContext& ctx, bool restore_status, SearchResult& search) {
  // These are reset before every exact run. Because of this, a zero BEST_UB_DD / BEST_LB_DD pair
  // after the solve tells Solve_Median that the solver left them unfilled.
  p.BB_NODES = 0;
  p.LAG_ITER = 0;
  p.ABORT_REQUESTED = false;
  ctx.progress.Clear_Abort();
  p.BEST_UB_DD = p.BEST_LB_DD = 0;
  // Statuses are saved before the solve so that restore_status can copy them back from
  // SAVED_STATUS afterwards.
  Save_Statuses(p);
  const auto run_class = p.RUN_ALG_CLASS;
  // With no solver, STOP_RUN is set, so Solve and Run_Model still take their failure paths.
  if (!Has_Exact_Solver(p.MODEL_CODE)) {
    ctx.dialogs.Warning(kNotAvailable);
    p.STOP_RUN = true;
    search.status = RunStatus::Failed;
    return false;
  }
  // Lagrangian-plus is read from MEDIAN_ALG for the P-median and from FIXED_ALG for fixed charge.
  // Every other model or letter uses Solve_Lagrangian.
  const bool plus = (p.MODEL_CODE == kPMedian && p.MEDIAN_ALG == kAlgLagrangianPlus) ||
                    (p.MODEL_CODE == kFixedCharge && p.FIXED_ALG == kAlgLagrangianPlus);
  search = plus ? Solve_Lagrangian_Plus(p, ctx) : Solve_Lagrangian(p, ctx);
  // A starting heuristic inside the exact solver may reset the class; the run stays exact,
  // except a center search the user aborted, whose answer is only a heuristic one.
  const bool center = p.MODEL_CODE == kPCenter || p.MODEL_CODE == kPartialPCenter;
  p.RUN_ALG_CLASS = center && search.Stopped_By_User() ? kHeuristicClass : run_class;
  // Only the partial set covering run passes false, and so keeps the statuses the solver left.
  if (restore_status)
    for (int j = 1; j <= p.Numbnodes; ++j) p.NODE[j].STATUS = p.SAVED_STATUS[j];
  // Success is read from STOP_RUN rather than from search.status.
  return !p.STOP_RUN;
}

bool Solve_Covering(Problem& p, RunContext& ctx, SearchResult& search) {
  p.SOLVED_MODEL = kMaxCovering;
  Clear_Located(p);
  if (p.RUN_ALG_CLASS != kExactClass) {
    Greedy_Adding(p, ctx, p.NUMB_TO_LOCATE);
    // Sites are completed only when the greedy opened nothing (NUMB_OPEN 0). A partial greedy
    // answer is kept as it is.
    if (p.NUMB_OPEN == 0) Complete_Covering_Sites(p, ctx, p.NUMB_TO_LOCATE);
    p.SOLUTION_READY = true;
  } else {
    if (!Run_Exact(p, ctx, true, search)) return false;
    Copy_Best_Located(p, ctx);
    List_Open_Sites(p);
    p.SOLUTION_READY = false;
  }
  p.WEIGHTED_DISTANCE = Evaluate_Weighted_Distance(p);
  return true;
}

bool Solve_Median(Problem& p, RunContext& ctx, SearchResult& search) {
  p.SOLVED_MODEL = kPMedian;
  p.NUMB_OPEN = p.NUMB_TO_LOCATE;
  Clear_Located(p);
  // The switch is stored in MEDIAN_ALG, so it also holds for later runs.
  if (p.MEDIAN_ALG == kAlgGenetic && p.NUMB_TO_LOCATE == 1) {
    ctx.dialogs.Information(
        "Switching from Genetic Algorithm\rto Myopic Algorithm since you\rare only locating one "
        "facility");
    p.MEDIAN_ALG = kAlgMyopic;
  }
  switch (p.MEDIAN_ALG) {
    case kAlgMyopic:
    case kAlgExchange:
    case kAlgNeighborhood:
      Median_Heuristic(p, ctx, p.NUMB_TO_LOCATE, p.MEDIAN_ALG, p.EXCHANGE_WHEN);
      // The heuristics may stop short of P. This opens the lowest-numbered closed sites until
      // NUMB_TO_LOCATE sites are open. The genetic branch gets no such completion.
      Complete_Median_Sites(p, ctx, p.NUMB_TO_LOCATE);
      break;
    case kAlgGenetic:
      Median_Genetic(p, ctx, p.NUMB_TO_LOCATE);
      break;
    case kAlgLagrangian:
    case kAlgLagrangianPlus: {
      if (!Run_Exact(p, ctx, true, search)) return false;
      Copy_Best_Located(p, ctx);
      // Without demand there is no average per unit: the bounds are the totals, both 0.
      if (p.TOTAL_DEMAND == 0) {
        p.BEST_UB = p.BEST_UB_DD;
        p.BEST_LB = p.BEST_LB_DD;
      }
      // A zero pair means BEST_UB / BEST_LB hold totals. They are moved into the _DD fields and
      // then averaged, e.g. a total of 500 over a demand of 200 gives 2.5. With TOTAL_DEMAND 0 the
      // previous step has already copied the _DD values in, so no division happens.
      if (p.BEST_UB_DD == 0 && p.BEST_LB_DD == 0) {
        p.BEST_UB_DD = p.BEST_UB;
        p.BEST_LB_DD = p.BEST_LB;
        if (p.TOTAL_DEMAND != 0) {
          p.BEST_UB = p.BEST_UB_DD / p.TOTAL_DEMAND;
          p.BEST_LB = p.BEST_LB_DD / p.TOTAL_DEMAND;
        }
      }
      p.SOLUTION_READY = false;
      break;
    }
    default:
      ctx.dialogs.Warning(kNotAvailable);
      return false;
  }
  List_Open_Sites(p);
  p.WEIGHTED_DISTANCE = Evaluate_Weighted_Distance(p);
  return true;
}

bool Solve_Fixed_Charge(Problem& p, RunContext& ctx, SearchResult& search) {
  p.SOLVED_MODEL = kFixedCharge;
  Clear_Located(p);
  const int number = p.NUMB_FIXED_TO_LOCATE;
  int located = 0;
  switch (p.FIXED_ALG) {
    case kAlgAdd:
      located = fixed_add(p, ctx, number);
      break;
    case kAlgDrop:
      located = fixed_drop(p, ctx, number);
      break;
    case kAlgExchange:
    case kAlgNeighborhood:
      // ADD_DROP_FIRST 'D' starts from the drop heuristic; any other letter starts from add. The
      // exchange or neighborhood step then improves that start.
      located = p.ADD_DROP_FIRST == 'D' ? fixed_drop(p, ctx, number) : fixed_add(p, ctx, number);
      if (p.FIXED_ALG == kAlgExchange)
        fixed_exchange(p, ctx);
      else
        fixed_neighborhood(p, ctx);
      break;
    case kAlgLagrangian:
    case kAlgLagrangianPlus:
      if (!Run_Exact(p, ctx, true, search)) return false;
      located = Copy_Best_Located(p, ctx);
      Count_Status(p);
      // An exact run that copied no open site fails here, and Solve then sets STOP_RUN.
      if (located == 0) return false;
      break;
    default:
      ctx.dialogs.Warning(kNotAvailable);
      return false;
  }
  // The count the algorithm located overwrites NUMB_TO_LOCATE.
  p.NUMB_TO_LOCATE = static_cast<Word>(located);
  p.WEIGHTED_DISTANCE = Evaluate_Weighted_Distance(p);
  List_Open_Sites(p);
  return true;
}

}  // namespace

SearchResult Solve(Problem& p, RunContext& ctx) {
  SearchResult search;
  search.status = RunStatus::Completed;
  Count_Status(p);
  p.RUN_START_TIME = ctx.clock.Seconds();
  bool success = true;
  switch (p.MODEL_CODE) {
    case kMaxCovering:
      success = Solve_Covering(p, ctx, search);
      break;
    case kPMedian:
      success = Solve_Median(p, ctx, search);
      break;
    case kFixedCharge:
      success = Solve_Fixed_Charge(p, ctx, search);
      break;
    default:
      // Set covering, the center searches and the integrated model have exact solvers only.
      p.SOLVED_MODEL = p.MODEL_CODE;
      // Center searches keep LOCATED as it stands and copy no BEST_LOCATED afterwards.
      if (p.MODEL_CODE != kPCenter && p.MODEL_CODE != kPartialPCenter) Clear_Located(p);
      success = Run_Exact(p, ctx, p.MODEL_CODE != kPartialSetCovering, search);
      if (success && p.MODEL_CODE != kPCenter && p.MODEL_CODE != kPartialPCenter) {
        const int located = Copy_Best_Located(p, ctx);
        if (p.MODEL_CODE == kIlm) {
          p.NUMB_TO_LOCATE = static_cast<Word>(located);
          // The integrated model's assignment comes from BEST_ASSIGNED, which Run_Model then
          // prices with Assignment_Cost.
          for (int i = 1; i <= p.NUMB_DEMANDS; ++i) p.NODE[i].ASSIGNED_TO = p.BEST_ASSIGNED[i];
        }
      }
      if (p.MODEL_CODE == kSetCovering || p.MODEL_CODE == kPartialSetCovering)
        p.DOMINATION_STALE = true;
      if (success) List_Open_Sites(p);
      break;
  }
  p.RUN_NOW_TIME = ctx.clock.Seconds();
  p.STOP_RUN = p.STOP_RUN || !success;
  // A status that already counts as failed (e.g. Infeasible) is kept; any other status becomes
  // Failed.
  if (p.STOP_RUN && !search.Failed()) search.status = RunStatus::Failed;
  return search;
}

RunResult Run_Model(Problem& p, RunContext& ctx) {
  RunResult out;
  p.STOP_RUN = false;
  const bool exact = p.RUN_ALG_CLASS == kExactClass;
  // Exact runs keep the progress list; only heuristic runs start it empty.
  if (!exact) ctx.progress.Clear_Lines();
  static_cast<SearchResult&>(out) = Solve(p, ctx);
  // The center searches leave a changed coverage distance whether or not they succeeded.
  auto coverage_note = [&] {
    if (p.MODEL_CODE == kPartialPCenter || p.MODEL_CODE == kPCenter)
      ctx.dialogs.Warning(
          "Note that the COVERAGE DISTANCE is likely to have changed.\rBe sure to change it back "
          "before running other models.");
  };
  // Every failure path ends here. The status is forced to a failed one and the located list is
  // emptied, so no sites are reported. The coverage note is still shown.
  auto fatal = [&] {
    if (p.TOTAL_DEMAND == 0) ctx.dialogs.Warning(kNoDemand);
    ctx.dialogs.Beep();
    ctx.dialogs.Warning(kFatalError);
    if (!out.Failed()) out.status = RunStatus::Failed;
    out.located.clear();
    coverage_note();
    return out;
  };
  if (p.STOP_RUN) return fatal();
  // An abort counts only for exact runs. A heuristic run with ABORT_REQUESTED set goes on to the
  // fault check.
  const bool stopped_by_user = exact && p.ABORT_REQUESTED;
  if (stopped_by_user) out.status = RunStatus::StoppedByUser;
  if (p.SOLVED_MODEL == kIlm)
    p.WEIGHTED_DISTANCE = Assignment_Cost(p);
  else
    p.WEIGHTED_DISTANCE = Evaluate_Weighted_Distance(p);
  // Success needs a solution: a run the user did not stop must hand back open facilities
  // serving every demand node.
  const std::string fault = stopped_by_user ? std::string() : Solution_Fault(p);
  if (!fault.empty()) {
    p.STOP_RUN = true;
    ctx.dialogs.Warning(fault);
    return fatal();
  }
  if (stopped_by_user) {
    ctx.dialogs.Beep();
    ctx.dialogs.Warning(kStoppedByUser);
  } else {
    ctx.dialogs.Information(kExecutionCompleted);
  }
  const char m = p.SOLVED_MODEL;
  out.objective = p.WEIGHTED_DISTANCE;
  out.located = Located_Sites(p);
  out.results_enabled = !stopped_by_user;
  // Exchange stays off for set covering, both center models, partial set covering and the
  // integrated model.
  out.exchange_enabled = !(m == kSetCovering || m == kPCenter || m == kPartialPCenter ||
                           m == kPartialSetCovering || m == kIlm) &&
                         !stopped_by_user;
  // This follows MODEL_CODE, not SOLVED_MODEL: it is true only for a P-median run with a nonzero
  // DIST_WEIGHT.
  p.FAR_CONSTANT_IN_USE = p.MODEL_CODE == kPMedian && p.DIST_WEIGHT != 0;
  coverage_note();
  return out;
}

double Run_Seconds(const Problem& p) {
  return suite::Elapsed_Fix(p.RUN_NOW_TIME - p.RUN_START_TIME);
}

}  // namespace locavant
