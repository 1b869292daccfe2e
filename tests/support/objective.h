#pragma once
// A solution's objective recomputed from the distance matrix alone, independently of the code
// under test: every demand node at its nearest site of the given set.
#include <algorithm>
#include <vector>

#include "locavant/problem/problem.h"

namespace test_support {

using locavant::Extended;
using locavant::Problem;

// Distance from demand node i to its nearest site of `sites`, each distance times `factor`
// (the demand weighting of the partial center model).
inline Extended Nearest_Distance(const Problem& p, int i, const std::vector<int>& sites,
                                 Extended factor = 1) {
  Extended best = 1e30L;
  for (const int j : sites) best = std::min<Extended>(best, factor * p.DIST[i][j]);
  return best;
}

// Demand-weighted distance; a distance beyond `far` costs `weight` more.
inline Extended Weighted_Distance(const Problem& p, const std::vector<int>& sites,
                                  Extended weight = 0, Extended far = 1e30L) {
  Extended total = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    Extended d = Nearest_Distance(p, i, sites);
    if (d > far) d += weight;
    total += p.NODE[i].DEMAND * d;
  }
  return total;
}

// The fixed-charge objective: cost per mile times the weighted distance, plus the fixed costs.
inline Extended Fixed_Cost_Of(const Problem& p, const std::vector<int>& sites) {
  Extended total = p.COST_PER_MILE * Weighted_Distance(p, sites);
  for (const int j : sites) total += p.NODE[j].FIXED_COST;
  return total;
}

// Demand within `coverage` (distance units) of some site.
inline Extended Covered_Within(const Problem& p, const std::vector<int>& sites, Extended coverage) {
  Extended total = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i)
    if (Nearest_Distance(p, i, sites) <= coverage) total += p.NODE[i].DEMAND;
  return total;
}

// Demand within the problem's coverage distance (fixed point, distance x 10000) of some site.
inline Extended Covered_By(const Problem& p, const std::vector<int>& sites) {
  Extended total = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i)
    for (const int j : sites)
      if (p.COVERAGE_DISTANCE >= static_cast<locavant::Int64>(p.DIST[i][j]) * 10000) {
        total += p.NODE[i].DEMAND;
        break;
      }
  return total;
}

}  // namespace test_support
