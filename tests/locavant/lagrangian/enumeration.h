#pragma once
// Optima of small problems by exhaustive enumeration, to check the exact solvers independently
// of the code under test (random problems and objectives: tests/support).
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
#include "tests/support/objective.h"
#include "tests/support/random_problem.h"

namespace locavant::enumeration {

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
