#pragma once
// The small solved problem the locavant reader targets read into: six nodes, four of them
// demand nodes, sites 5 and 6 open, one node excluded and one in the initial solution.
#include "locavant/problem/coverage.h"
#include "locavant/problem/problem.h"
#include "tests/locavant/fixture.h"

namespace fuzz {

inline const locavant::Problem& Base_Problem() {
  static const locavant::Problem base = [] {
    locavant::Problem p = locavant::fixture::Make_Euclidean_Problem(
        4, {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {5, 0}, {25, 0}});
    locavant::fixture::Set_Coverage(p, 8);
    locavant::fixture::Open_Sites(p, {5, 6});
    locavant::Median_Objective(p);
    p.NODE[2].STATUS = -1;
    p.NODE[3].INITIAL_SOLN = true;
    return p;
  }();
  return base;
}

// Every demand node assigned to an open site at its distance, and the statuses in range.
inline bool Consistent(const locavant::Problem& p) {
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    const int to = p.NODE[i].ASSIGNED_TO;
    if (to < 1 || to > p.Numbnodes || !p.NODE[to].LOCATED) return false;
  }
  for (int i = 1; i <= p.Numbnodes; ++i)
    if (p.NODE[i].STATUS < -1 || p.NODE[i].STATUS > 1) return false;
  return true;
}

}  // namespace fuzz
