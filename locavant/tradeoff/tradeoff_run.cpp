/*
 * Runs one tradeoff curve for the chosen model and wraps it in the engine's run result.
 * Execute_Tradeoff clears STOP_RUN and the abort flag, times GETTRADEOFF with ctx.clock, then
 * turns STOP_RUN into a Failed status or reports completion and works out the weighted distance of
 * the held solution. GETTRADEOFF recounts the statuses and builds the cover lists before it
 * dispatches on MODEL_CODE. The covering, median and fixed-charge branches fill CURVE_VALUE over N
 * sites not forced out, while the covering-median branch is checked first and fills TRADEOFF_LIST,
 * which Tradeoff_Measures reads afterwards.
 */
#include "locavant/tradeoff/tradeoff_run.h"

#include <algorithm>

#include "locavant/heuristics/covering.h"
#include "locavant/heuristics/fixed_charge.h"
#include "locavant/heuristics/median.h"
#include "locavant/lagrangian/lag_state.h"
#include "locavant/problem/algorithm_table.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/locate_bounds.h"
#include "locavant/problem/run_messages.h"
#include "locavant/tradeoff/covering_median.h"
#include "locavant/tradeoff/tradeoff_measures.h"

namespace locavant {

namespace {

// The number of facilities must fit the statuses, as the form's field demands.
bool Check_Covering_Median(Problem& p, RunContext& ctx) {
  // With no demands or a zero total demand there is nothing to trade off, so the run fails without
  // any warning shown.
  if (p.NUMB_DEMANDS == 0 || p.TOTAL_DEMAND == 0) return false;
  const LocateBounds bounds = Number_To_Locate_Bounds(p, false);
  if (Within_Bounds(bounds, p.NUMB_TO_LOCATE)) return true;
  // The warning text is built from the same bounds the count failed against.
  ctx.dialogs.Warning(Invalid_Number_Text(bounds));
  return false;
}

}  // namespace

void GETTRADEOFF(Problem& p, RunContext& ctx) {
  p.TRADEOFF_LIST.clear();
  Count_Status(p);
  // With no nodes counted there is no curve to trace, so the run is marked failed.
  if (p.Numbnodes == 0) {
    p.STOP_RUN = true;
    return;
  }
  if (!p.COVER_LISTS_BUILT) Prepare_Coverage(p);
  // STOP_RUN is tested again after the preparation, so a failure there ends the run before any
  // model runs.
  if (p.STOP_RUN) return;
  // N counts the sites not forced out; for example, 10 nodes with 2 forced out trace the counts up
  // to 8.
  const int N = p.Numbnodes - p.NUMB_FORCED_OUT;
  switch (p.MODEL_CODE) {
    case kMaxCovering:
      p.SOLVED_MODEL = kMaxCovering;
      Clear_Located(p);
      Greedy_Adding(p, ctx, N);
      p.SOLUTION_READY = true;
      break;
    case kPMedian:
      p.SOLVED_MODEL = kPMedian;
      p.NUMB_OPEN = p.NUMB_TO_LOCATE = static_cast<Word>(N);
      Clear_Located(p);
      Median_Heuristic(p, ctx, N, p.MEDIAN_ALG, p.EXCHANGE_WHEN);
      // The curve runs over every count, also past the last site that saved anything.
      p.NUMB_OPEN = static_cast<Word>(N);
      p.SOLUTION_READY = true;
      break;
    case kFixedCharge:
      p.SOLVED_MODEL = kFixedCharge;
      p.NUMB_OPEN = p.NUMB_TO_LOCATE = static_cast<Word>(N);
      Clear_Located(p);
      // fixed_drop gets max(1, NUMB_FORCED_IN), which is never below 1, while fixed_add gets N.
      if (p.FIXED_ALG == kAlgDrop)
        fixed_drop(p, ctx, std::max<int>(1, p.NUMB_FORCED_IN));
      else
        fixed_add(p, ctx, N);
      // Reset after the heuristic, so the counts cover all N sites whatever the heuristic left in
      // them.
      p.NUMB_OPEN = p.NUMB_TO_LOCATE = static_cast<Word>(N);
      p.SOLUTION_READY = true;
      break;
    case kCoveringMedianTradeoff:
      if (!Check_Covering_Median(p, ctx)) {
        p.STOP_RUN = true;
        return;
      }
      Covering_Median_Tradeoff(p, ctx);
      // Returns directly and skips the padding below, because this curve lives in TRADEOFF_LIST
      // and not in CURVE_VALUE.
      return;
    default:
      p.STOP_RUN = true;
      return;
  }
  // Counts above N cannot be reached while sites are forced out, so they repeat the value at N.
  // With N = 8 of 10, CURVE_VALUE[8] is copied into 9 and 10.
  if (p.NUMB_FORCED_OUT > 0)
    for (int k = N + 1; k <= p.Numbnodes; ++k) p.CURVE_VALUE[k] = p.CURVE_VALUE[N];
}

RunResult Execute_Tradeoff(Problem& p, RunContext& ctx) {
  RunResult out;
  p.STOP_RUN = false;
  const bool exact = p.RUN_ALG_CLASS == kExactClass;
  // Only heuristic runs clear the progress lines.
  if (!exact) ctx.progress.Clear_Lines();
  ctx.progress.Clear_Abort();
  p.RUN_START_TIME = ctx.clock.Seconds();
  GETTRADEOFF(p, ctx);
  p.RUN_NOW_TIME = ctx.clock.Seconds();
  p.FAR_CONSTANT_IN_USE = false;
  if (p.STOP_RUN) {
    ctx.dialogs.Beep();
    ctx.dialogs.Warning(kFatalError);
    out.status = RunStatus::Failed;
    return out;
  }
  // The abort flag is honoured only for exact runs, so an abort during a heuristic run still ends
  // as Completed.
  out.status = exact && p.ABORT_REQUESTED ? RunStatus::StoppedByUser : RunStatus::Completed;
  if (out.Stopped_By_User()) {
    ctx.dialogs.Beep();
    ctx.dialogs.Warning(kStoppedByUser);
  } else {
    ctx.dialogs.Information(kExecutionCompleted);
  }
  // With nothing located the objective is 0 instead of a median objective of an empty solution.
  p.WEIGHTED_DISTANCE = Count_Located(p) > 0 ? static_cast<Extended>(Median_Objective(p)) : 0;
  out.objective = p.WEIGHTED_DISTANCE;
  out.located = Located_Sites(p);
  out.results_enabled = true;
  // Exchange is offered for the per-count curves but not for the covering-median tradeoff.
  out.exchange_enabled = p.MODEL_CODE != kCoveringMedianTradeoff;
  if (p.MODEL_CODE == kCoveringMedianTradeoff) Tradeoff_Measures(p);
  return out;
}

}  // namespace locavant
