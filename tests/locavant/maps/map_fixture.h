#pragma once
// A small solved problem for the map tests: six demand nodes, sites 1 and 3 open, coverage
// distance 4. Node 2 lies within it, node 4 exactly at it, nodes 5 and 6 beyond it (node 6
// with demand 0.25 at distance 16, so its weighted distance equals the coverage distance).
#include <set>
#include <string>

#include "common/chart.h"
#include "locavant/problem/problem.h"
#include "tests/locavant/fixture.h"

namespace locavant::map_test {

inline Problem Solved_Problem(char model) {
  Problem p = fixture::Make_Euclidean_Problem(
      6, {{0, 0}, {3, 0}, {10, 0}, {10, 4}, {10, 12}, {0, 16}}, {1, 2, 1, 1, 3, 0.25});
  p.NAMES_PRESENT = true;
  const char* names[] = {"", "A", "B", "C", "D", "E", "F"};
  for (int i = 1; i <= 6; ++i) p.NODE[i].NAME = names[i];
  fixture::Set_Coverage(p, 4);
  fixture::Open_Sites(p, {1, 3});
  p.WEIGHTED_DISTANCE = Median_Objective(p);
  p.SOLVED_MODEL = model;
  p.MAIN_FILE_NAME = "tiny.euc";
  return p;
}

// The labels of a series that show (not blank).
inline std::multiset<std::string> Labels(const suite::ChartSeries& s) {
  std::multiset<std::string> labels;
  for (const auto& pt : s.points)
    if (pt.label.find_first_not_of(' ') != std::string::npos) labels.insert(pt.label);
  return labels;
}

}  // namespace locavant::map_test
