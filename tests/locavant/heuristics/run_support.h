#pragma once
// What the heuristic and dispatcher tests share: a scripted run context, independent
// re-evaluation of solutions and small generated instances.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/recording.h"
#include "locavant/problem/problem.h"
#include "locavant/problem/run_context.h"
#include "tests/locavant/fixture.h"

namespace locavant::testing {

struct ScriptedRun {
  suite::RecordingDialogs dialogs;
  suite::RecordingProgress progress;
  suite::FixedClock clock;
  RunContext ctx{dialogs, progress, clock};
};

inline std::vector<int> Open_Set(const Problem& p) {
  std::vector<int> open;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].LOCATED) open.push_back(j);
  return open;
}

// Demand-weighted distance of the open set, each demand node at its nearest open site, summed
// from DIST alone.
inline long double Weighted_Distance(const Problem& p, const std::vector<int>& open) {
  long double total = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (int j : open) best = std::min<std::int64_t>(best, p.DIST[i][j]);
    total += p.NODE[i].DEMAND * static_cast<long double>(best);
  }
  return total;
}

// Covered demand of the open set, from DIST and the coverage distance alone.
inline long double Covered_By(const Problem& p, const std::vector<int>& open) {
  long double total = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i)
    for (int j : open)
      if (Within_Coverage(p.COVERAGE_DISTANCE, p.DIST[i][j])) {
        total += p.NODE[i].DEMAND;
        break;
      }
  return total;
}

inline long double Fixed_Cost_Of(const Problem& p, const std::vector<int>& open) {
  long double total = p.COST_PER_MILE * Weighted_Distance(p, open);
  for (int j : open) total += p.NODE[j].FIXED_COST;
  return total;
}

// True when every demand node is assigned to an open site at the distance DIST gives.
inline bool Assignments_Consistent(const Problem& p) {
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    const int to = p.NODE[i].ASSIGNED_TO;
    if (to < 1 || to > p.Numbnodes || !p.NODE[to].LOCATED) return false;
    if (p.NODE[i].ASSIGNED_DIST != p.DIST[i][to]) return false;
  }
  return true;
}

// A reproducible instance of n nodes (the first n_demands carry demand) on a small grid, so
// that equal distances are frequent; fractional demands make the order of sums matter.
inline Problem Random_Problem(int n, int n_demands, std::uint32_t seed, int grid = 12) {
  auto next = [&seed](int below) {
    seed = seed * 134775813u + 1u;
    return static_cast<int>((static_cast<std::uint64_t>(seed) * below) >> 32);
  };
  std::vector<std::pair<double, double>> pts;
  std::vector<Extended> demands, costs;
  for (int i = 0; i < n; ++i) {
    pts.emplace_back(next(grid), next(grid));
    demands.push_back(Extended(next(50) + 1) / 10);
    costs.push_back(next(40));
  }
  return fixture::MakeEuclideanProblem(n_demands, pts, demands, costs);
}

}  // namespace locavant::testing
