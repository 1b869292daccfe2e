#pragma once
// The covering-median tradeoff: supported solutions between the P-median solution and the
// maximum-covering solution with the same number of facilities, found by weighting the demand
// beyond the coverage distance in exact median runs.
#include "locavant/problem/problem.h"
#include "locavant/problem/run_context.h"

namespace locavant {

// Limits of the weight searches for the end points: the doublings from 10000 towards the
// largest coverage and the halvings from 0.01 towards the pure P-median value.
inline constexpr int kMaxWeightDoublings = 30;
inline constexpr int kMaxWeightHalvings = 60;

struct WeightedSolve {
  Extended coverage = 0;   // Covered_Demand of the solution
  Extended objective = 0;  // its demand-weighted total distance
};

// do_weighted_median: the exact median run with DIST_WEIGHT := w; leaves its solution in
// LOCATED (assignment and NTIMES rebuilt), the statuses as they were and SOLUTION_READY clear.
// Needs the cover lists built.
WeightedSolve do_weighted_median(Problem& p, RunContext& ctx, Extended w);

// Free_Tradeoff_List: TRADEOFF_LIST emptied.
void Free_Tradeoff_List(Problem& p);

// Add_Intermediate_Points: searches for supported points between the known points (c1, z1) and
// (c2, z2) and puts each one found at the head of TRADEOFF_LIST. Points of equal coverage have
// nothing between them; a search continues only into an interval that a new point strictly
// narrows, and not after an abort or a fatal stop.
void Add_Intermediate_Points(Problem& p, RunContext& ctx, Extended c1, Extended z1, Extended c2,
                             Extended z2);

// The whole tradeoff for P := NUMB_TO_LOCATE facilities, leaving TRADEOFF_LIST ordered from the
// least coverage to the greatest. An abort (ABORT_REQUESTED) or a fatal stop (STOP_RUN) ends the
// run and keeps the points found; so does a weight search that reaches its limit, which then
// records the best solution it has.
void Covering_Median_Tradeoff(Problem& p, RunContext& ctx);

// The ordering step: points by ascending coverage, points of equal coverage in the reverse of
// their list order.
void Order_Tradeoff_List(Problem& p);

}  // namespace locavant
