#pragma once
// The checks of an exact run on a benchmark instance with a published optimum: the best
// solution avoids excluded sites, has P sites for the P-median, costs the published optimum,
// and its bounds prove it (whole-number data: the lower bound within 1 of the upper bound).
#include <gtest/gtest.h>

#include <vector>

#include "tests/locavant/lagrangian/orlib_instances.h"
#include "tests/support/objective.h"

namespace locavant::orlib {

inline void Expect_Proved_Optimum(const Problem& p, const Instance& inst) {
  const bool median = inst.model == "p-median";
  std::vector<int> sites;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.BEST_LOCATED[j]) sites.push_back(j);
  for (const int j : sites) EXPECT_NE(p.NODE[j].STATUS, -1) << "site " << j << " is excluded";
  if (median) {
    EXPECT_EQ(static_cast<int>(sites.size()), inst.p);
  }
  // Fixed costs are 0 in the P-median instances.
  const Extended cost = test_support::Fixed_Cost_Of(p, sites);
  EXPECT_EQ(cost, static_cast<Extended>(inst.expected));
  const Extended ub = median ? p.BEST_UB_DD : p.BEST_UB;
  const Extended lb = median ? p.BEST_LB_DD : p.BEST_LB;
  EXPECT_EQ(ub, cost);
  EXPECT_LE(lb, ub);
  EXPECT_GT(lb, ub - 1) << "the optimum is not proved";
  EXPECT_GE(p.BB_NODES, 1);
  EXPECT_GE(p.LAG_ITER, 1);
}

}  // namespace locavant::orlib
