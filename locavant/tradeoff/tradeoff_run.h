#pragma once
// The tradeoff runs: the per-count curves of maximum covering, P-median and fixed charge, and
// the covering-median tradeoff, with the engine side of the tradeoff form's "&Quit and Run".
#include "locavant/lagrangian/search_result.h"
#include "locavant/problem/problem.h"
#include "locavant/problem/run_context.h"

namespace locavant {

// GETTRADEOFF: frees the point list, recounts the statuses and runs the tradeoff of MODEL_CODE
// on a problem with demands restored and cover lists built. C, M and F trace CURVE_VALUE over
// every number of facilities the statuses allow (greedy adding, the median driver with
// MEDIAN_ALG and EXCHANGE_WHEN, fixed_add or fixed_drop by FIXED_ALG); D runs the covering-median
// tradeoff for NUMB_TO_LOCATE facilities. Sets STOP_RUN when the run cannot be made.
void GETTRADEOFF(Problem& p, RunContext& ctx);

// The run without the forms: STOP_RUN cleared, the progress list cleared for the heuristics,
// GETTRADEOFF, FAR_CONSTANT_IN_USE cleared, the closing message, WEIGHTED_DISTANCE of the held
// solution and, for the covering-median tradeoff, Tradeoff_Measures. Times the run through
// ctx.clock in RUN_START_TIME / RUN_NOW_TIME. Status: Failed ("Fatal Error in execution of
// algorithm." shown, STOP_RUN set), StoppedByUser (an exact run the user aborted), Completed
// otherwise, with the sites and the objective of the solution held at the end.
RunResult Execute_Tradeoff(Problem& p, RunContext& ctx);

}  // namespace locavant
