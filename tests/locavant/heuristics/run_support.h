#pragma once
// What the heuristic and dispatcher tests share: a scripted run context, the open set and the
// consistency of the assignments (objectives and random instances: tests/support).
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/recording.h"
#include "locavant/problem/problem.h"
#include "locavant/problem/run_context.h"
#include "tests/locavant/fixture.h"
#include "tests/support/objective.h"
#include "tests/support/random_problem.h"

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

using test_support::Covered_By;
using test_support::Fixed_Cost_Of;
using test_support::Random_Problem;
using test_support::Weighted_Distance;

// True when every demand node is assigned to an open site at the distance DIST gives.
inline bool Assignments_Consistent(const Problem& p) {
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    const int to = p.NODE[i].ASSIGNED_TO;
    if (to < 1 || to > p.Numbnodes || !p.NODE[to].LOCATED) return false;
    if (p.NODE[i].ASSIGNED_DIST != p.DIST[i][to]) return false;
  }
  return true;
}

}  // namespace locavant::testing
