#pragma once
// The cost data of the exact site searches: serving cost of every demand node from every
// candidate site, the sites' fixed costs and statuses, and each node's sites in order of
// increasing cost. Built from the problem for the fixed-charge model (fixed costs, any number of
// sites or a given number) and for the P-median (no fixed costs, exactly P sites).
#include <cstdint>
#include <vector>

#include "locavant/problem/problem.h"

namespace locavant {

struct SiteCosts {
  int customers = 0;                   // rows: demand node r + 1
  int sites = 0;                       // columns
  std::vector<int> site_node;          // column k: its node number
  std::vector<double> cost;            // row-major, customers x sites
  std::vector<double> fixed;           // per column
  std::vector<std::int8_t> root;       // per column: kForcedIn or kStatusFree
  std::vector<std::uint32_t> by_cost;  // row-major: each row's columns by increasing cost
  std::vector<double> sorted;          // row-major: each row's costs in that order
  int P = -1;                          // the number of sites to open; -1: any number
  bool integral = true;                // every cost and fixed cost is a whole number

  double Cost(int r, int k) const { return cost[static_cast<std::size_t>(r) * sites + k]; }
  const std::uint32_t* Order(int r) const { return &by_cost[static_cast<std::size_t>(r) * sites]; }
  const double* Sorted(int r) const { return &sorted[static_cast<std::size_t>(r) * sites]; }
  // Total cost of serving every row from its cheapest open column plus the open fixed costs;
  // open holds one flag per column.
  double Total(const std::vector<char>& open) const;
};

// The fixed-charge costs (Fixed_Cost_Entry) over the sites not forced out; P from
// NUMB_FIXED_TO_LOCATE.
SiteCosts Fixed_Charge_Costs(const Problem& p);
// The P-median costs (Median_Product_Entry) over the sites not forced out; P = NUMB_TO_LOCATE.
SiteCosts Median_Costs(const Problem& p);

}  // namespace locavant
