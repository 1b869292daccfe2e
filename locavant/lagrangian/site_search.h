#pragma once
// Exact site search on the cost data: depth-first branch and bound with a Lagrangian bound at
// every node (multipliers carried from parent to child), reduced-cost fixing of sites against
// the incumbent at every node, a greedy start improved by local search, and branching on the
// site of most negative reduced cost among those the subgradient steps wavered on.
#include <cstdint>
#include <functional>
#include <vector>

#include "locavant/lagrangian/site_costs.h"

namespace locavant {

struct SiteSearchOutcome {
  std::vector<char> open;  // one flag per column of the best solution; empty when none exists
  double value = 0;        // its total
  double lower_bound = 0;  // the tree's bound (not above `value`)
  long long nodes = 0;     // tree nodes
  long long steps = 0;     // subgradient steps of all nodes
  bool stopped = false;    // `stop` asked the search to end early
};

// Minimises the total of `c` (the open columns' fixed costs plus each row's cheapest open column;
// exactly c.P columns when P >= 0). Every column with root status kForcedIn is open. Stops early
// when `stop` returns true (asked every few nodes). A search that was not stopped proves its
// answer: on whole-number data the bound is within 1 of the value, otherwise within a relative
// 1e-9.
SiteSearchOutcome Search_Sites(const SiteCosts& c, const std::function<bool()>& stop);

}  // namespace locavant
