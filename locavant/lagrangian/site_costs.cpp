/*
 * Builds the dense cost tables of the exact site search from a product entry: one column per site
 * not forced out and one row per demand node. Each row's columns are also sorted by cost, with
 * those costs copied in that order, and the tables record whether every cost is whole. Total then
 * prices a given set of open columns from these tables.
 */
#include "locavant/lagrangian/site_costs.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "locavant/lagrangian/fixed_lagrangian.h"
#include "locavant/lagrangian/median_lagrangian.h"

namespace locavant {

namespace {

SiteCosts Build(const Problem& p, ProductEntry entry, bool with_fixed, int P) {
  SiteCosts c;
  c.customers = p.NUMB_DEMANDS;
  c.P = P;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    // Forced-out sites get no column, so a column number and its node number can differ; site_node
    // maps back.
    if (p.NODE[j].STATUS == kForcedOut) continue;
    c.site_node.push_back(j);
    c.fixed.push_back(with_fixed ? static_cast<double>(p.NODE[j].FIXED_COST) : 0.0);
    c.root.push_back(p.NODE[j].STATUS == kForcedIn ? kForcedIn : kStatusFree);
  }
  c.sites = static_cast<int>(c.site_node.size());
  const auto whole = [](double v) { return std::floor(v) == v; };
  // integral turns false at the first fractional fixed or serving cost and stays false.
  for (double f : c.fixed) c.integral = c.integral && whole(f);
  const std::size_t cells = static_cast<std::size_t>(c.customers) * c.sites;
  c.cost.resize(cells);
  c.by_cost.resize(cells);
  c.sorted.resize(cells);
  for (int r = 0; r < c.customers; ++r) {
    double* row = &c.cost[static_cast<std::size_t>(r) * c.sites];
    for (int k = 0; k < c.sites; ++k) {
      row[k] = static_cast<double>(entry(p, r + 1, c.site_node[k]));
      c.integral = c.integral && whole(row[k]);
    }
    std::uint32_t* order = &c.by_cost[static_cast<std::size_t>(r) * c.sites];
    std::iota(order, order + c.sites, 0u);
    // stable_sort keeps equal costs in column order, so ties go to the lower column.
    std::stable_sort(order, order + c.sites,
                     [row](std::uint32_t a, std::uint32_t b) { return row[a] < row[b]; });
    for (int q = 0; q < c.sites; ++q)
      c.sorted[static_cast<std::size_t>(r) * c.sites + q] = row[order[q]];
  }
  return c;
}

}  // namespace

double SiteCosts::Total(const std::vector<char>& open) const {
  double total = 0;
  for (int k = 0; k < sites; ++k)
    if (open[k]) total += fixed[k];
  for (int r = 0; r < customers; ++r) {
    const std::uint32_t* order = Order(r);
    for (int q = 0; q < sites; ++q)
      if (open[order[q]]) {
        total += Cost(r, static_cast<int>(order[q]));
        break;
      }
  }
  return total;
}

SiteCosts Fixed_Charge_Costs(const Problem& p) {
  return Build(p, Fixed_Cost_Entry, true, p.NUMB_FIXED_TO_LOCATE);
}

SiteCosts Median_Costs(const Problem& p) {
  return Build(p, Median_Product_Entry, false, p.NUMB_TO_LOCATE);
}

}  // namespace locavant
