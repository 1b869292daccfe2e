#pragma once
// Small random problems and their optima by exhaustive enumeration, to check the exact solvers
// independently of the code under test.
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "common/recording.h"
#include "locavant/problem/problem.h"
#include "locavant/problem/run_context.h"
#include "tests/locavant/fixture.h"

namespace locavant::enumeration {

// n nodes on a 100 x 100 grid, the first `demands` of them demand nodes with integer demands
// 1..9, integer fixed costs 50..500; Euclidean distances.
inline Problem Random_Problem(unsigned seed, int n, int demands) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> coord(0, 100), demand(1, 9), fixed(50, 500);
  std::vector<std::pair<double, double>> points;
  std::vector<Extended> h, f;
  for (int i = 0; i < n; ++i) {
    points.emplace_back(coord(rng), coord(rng));
    h.push_back(demand(rng));
    f.push_back(fixed(rng));
  }
  return fixture::MakeEuclideanProblem(demands, points, h, f);
}

// Calls `visit` with every set of k allowed sites (STATUS not -1) that holds every forced-in
// site (STATUS 1).
inline void For_Each_Subset(const Problem& p, int k,
                            const std::function<void(const std::vector<int>&)>& visit) {
  std::vector<int> chosen;
  std::function<void(int)> next = [&](int from) {
    if (static_cast<int>(chosen.size()) == k) {
      for (int j = 1; j <= p.Numbnodes; ++j)
        if (p.NODE[j].STATUS == 1 && std::find(chosen.begin(), chosen.end(), j) == chosen.end())
          return;
      visit(chosen);
      return;
    }
    for (int j = from; j <= p.Numbnodes; ++j) {
      if (p.NODE[j].STATUS == -1) continue;
      chosen.push_back(j);
      next(j + 1);
      chosen.pop_back();
    }
  };
  next(1);
}

// Distance from demand node i to the nearest site of `sites`, each distance multiplied by
// `factor` (demand weighting of the partial center model).
inline Extended Nearest(const Problem& p, int i, const std::vector<int>& sites,
                        Extended factor = 1) {
  Extended best = 1e30L;
  for (const int j : sites) best = std::min<Extended>(best, factor * p.DIST[i][j]);
  return best;
}

inline Extended Covered(const Problem& p, const std::vector<int>& sites, Extended coverage) {
  Extended total = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i)
    if (Nearest(p, i, sites) <= coverage) total += p.NODE[i].DEMAND;
  return total;
}

// Demand-weighted distance, with `weight` added to distances beyond `far`.
inline Extended Median_Cost(const Problem& p, const std::vector<int>& sites, Extended weight = 0,
                            Extended far = 1e30L) {
  Extended total = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    Extended d = Nearest(p, i, sites);
    if (d > far) d += weight;
    total += p.NODE[i].DEMAND * d;
  }
  return total;
}

inline Extended Fixed_Cost(const Problem& p, const std::vector<int>& sites) {
  Extended total = Median_Cost(p, sites) * p.COST_PER_MILE;
  for (const int j : sites) total += p.NODE[j].FIXED_COST;
  return total;
}

inline std::vector<int> Best_Located(const Problem& p) {
  std::vector<int> sites;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.BEST_LOCATED[j]) sites.push_back(j);
  return sites;
}

inline std::vector<int> Located(const Problem& p) {
  std::vector<int> sites;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].LOCATED) sites.push_back(j);
  return sites;
}

// A run context that records everything and never waits.
struct Context {
  suite::RecordingDialogs dialogs;
  suite::RecordingProgress progress;
  suite::FixedClock clock;
  RunContext ctx{dialogs, progress, clock};
};

}  // namespace locavant::enumeration
