/*
 * Prices the integrated inventory/location model on a loaded problem. ILM_Derive_Costs turns the
 * cost settings and DIST into each site's SHIP_FIXED, SHIP_UNIT and ORDER_TERM and into
 * SAFETY_FACTOR. ILM_Set_Safety_Term must then run before ILM_Root_Factor and ILM_Objective give
 * usable values. ILM_Objective prices the held solution with weighted distances.
 * ILM_Cost_Breakdown recomputes each open site's costs with true distances through Site_Costs and
 * sums them with Add. Both read LOCATED and ASSIGNED_TO and change nothing in the problem.
 */
#include "locavant/problem/ilm_model.h"

#include <cmath>

namespace locavant {

void ILM_Derive_Costs(Problem& p) {
  const Settings& s = p.SETTINGS;
  p.TOTAL_DEMAND = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    // Only the demand nodes 1..NUMB_DEMANDS are rescaled from ORIG_DEMAND, so TOTAL_DEMAND leaves
    // out the circle points and extra sites.
    p.NODE[i].DEMAND = p.NODE[i].ORIG_DEMAND * s.DEMAND_PER_POP;
    p.TOTAL_DEMAND += p.NODE[i].DEMAND;
  }
  const int plants = ILM_Plant_Count(p);
  for (int j = 1; j <= p.Numbnodes; ++j) {
    Extended a = 0;
    // Without plants `a` stays 0, so SHIP_FIXED and SHIP_UNIT reduce to their constant terms.
    if (plants > 0) {
      // The large start value is beaten by any real distance; only demand nodes can be plants, so
      // only rows 1..NUMB_DEMANDS are searched.
      a = 1e35L;
      for (int k = 1; k <= p.NUMB_DEMANDS; ++k)
        if (p.NODE[k].PLANT_SELECTED && p.DIST[k][j] < a) a = p.DIST[k][j];
    }
    NODE_RECORD& n = p.NODE[j];
    n.SHIP_FIXED = a * s.SHIP_MILEAGE + s.SHIP_CONST;
    n.SHIP_UNIT = a * s.UNIT_SHIP_MILEAGE + s.UNIT_SHIP_CONST;
    // With DAYS_PER_YEAR 250, INV_WEIGHT 1, HOLDING_COST 0.2, ORDER_COST 10 and SHIP_FIXED 0,
    // ORDER_TERM = sqrt(250 x 2 x 0.2 x 10) = sqrt(1000), about 31.6.
    n.ORDER_TERM = std::sqrt(static_cast<Extended>(s.DAYS_PER_YEAR) * 2 * s.INV_WEIGHT *
                             s.HOLDING_COST * (s.ORDER_COST + s.TRANS_WEIGHT * n.SHIP_FIXED));
  }
  // Only the weight part of the safety term; ILM_Set_Safety_Term multiplies in sqrt(LEAD_TIME x
  // VAR_TO_MEAN).
  p.SAFETY_FACTOR = s.INV_WEIGHT * s.HOLDING_COST * s.Z_ALPHA;
}

int ILM_Plant_Count(const Problem& p) {
  int k = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i)
    if (p.NODE[i].PLANT_SELECTED) ++k;
  return k;
}

void ILM_Set_Safety_Term(Problem& p) {
  p.SAFETY_TERM = std::sqrt(p.SETTINGS.LEAD_TIME * p.SETTINGS.VAR_TO_MEAN) * p.SAFETY_FACTOR;
}

Extended ILM_Transport_Cost(const Problem& p, int i, int j) {
  const Settings& s = p.SETTINGS;
  const Int32 d = p.DIST[i][j];
  const Extended distance =
      Within_Coverage(p.COVERAGE_DISTANCE, d) ? static_cast<Extended>(d) : d + p.DIST_WEIGHT;
  return static_cast<Extended>(s.DAYS_PER_YEAR) * s.TRANS_WEIGHT * p.NODE[i].DEMAND *
         (s.DELIVERY_RATE * distance + p.NODE[j].SHIP_UNIT);
}

Extended ILM_Objective(const Problem& p) {
  // Indexed by site number, hence Numbnodes + 1 entries for the 1-based nodes.
  std::vector<Extended> served(static_cast<std::size_t>(p.Numbnodes) + 1, 0);
  Extended total = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    const int a = p.NODE[i].ASSIGNED_TO;
    // A demand node assigned out of range or to a closed site adds neither transport cost nor
    // served demand.
    if (a < 1 || a > p.Numbnodes || !p.NODE[a].LOCATED) continue;
    served[a] += p.NODE[i].DEMAND;
    total += ILM_Transport_Cost(p, i, a);
  }
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].LOCATED)
      total += p.NODE[j].FIXED_COST + ILM_Root_Factor(p, j) * std::sqrt(std::fabs(served[j]));
  return total;
}

Extended IlmSiteCosts::Column_Total() const {
  // The linear and square-root terms are left out; they restate these categories in another
  // grouping.
  return fixed + local_delivery + safety_stock + order + fixed_shipment + variable_shipment +
         working_inventory;
}

namespace {

IlmSiteCosts Site_Costs(const Problem& p, int j) {
  const Settings& s = p.SETTINGS;
  const NODE_RECORD& site = p.NODE[j];
  IlmSiteCosts c;
  c.site = j;
  c.fixed = site.FIXED_COST;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    if (p.NODE[i].ASSIGNED_TO != j) continue;
    const Extended h = p.NODE[i].DEMAND;
    c.demand += h;
    // True distance with no DIST_WEIGHT, unlike ILM_Transport_Cost; `linear` adds the SHIP_UNIT
    // part as well.
    c.local_delivery += h * s.TRANS_WEIGHT * s.DAYS_PER_YEAR * p.DIST[i][j] * s.DELIVERY_RATE;
    c.linear += h * s.TRANS_WEIGHT * s.DAYS_PER_YEAR *
                (p.DIST[i][j] * static_cast<Extended>(s.DELIVERY_RATE) + site.SHIP_UNIT);
  }
  const Extended D = c.demand;
  const Extended per_order = site.SHIP_FIXED * s.TRANS_WEIGHT + s.ORDER_COST;
  // With nothing to pay per order the orders are as frequent as one likes: their costs vanish.
  if (per_order != 0)
    c.orders =
        std::sqrt(std::fabs(s.INV_WEIGHT * s.HOLDING_COST * D * s.DAYS_PER_YEAR / (per_order * 2)));
  c.safety_stock = std::sqrt(std::fabs(s.LEAD_TIME * s.VAR_TO_MEAN * D)) * s.INV_WEIGHT *
                   s.HOLDING_COST * s.Z_ALPHA;
  c.order = s.ORDER_COST * c.orders;
  c.fixed_shipment = site.SHIP_FIXED * s.TRANS_WEIGHT * c.orders;
  c.variable_shipment = site.SHIP_UNIT * s.TRANS_WEIGHT * D * s.DAYS_PER_YEAR;
  // With zero orders the working inventory stays 0, which avoids dividing by zero.
  if (c.orders > 0)
    c.working_inventory = s.INV_WEIGHT * s.HOLDING_COST / 2 * D * s.DAYS_PER_YEAR / c.orders;
  // For a positive per-order cost this equals order + fixed_shipment + working_inventory: in the
  // example, 10 x sqrt(1000) = 158 + 158, about 316.
  c.sqrt_mean = std::sqrt(std::fabs(D)) *
                std::sqrt(s.INV_WEIGHT * 2 * s.HOLDING_COST * s.DAYS_PER_YEAR * per_order);
  c.sqrt_variance = std::sqrt(std::fabs(D * s.LEAD_TIME * s.VAR_TO_MEAN)) * s.INV_WEIGHT *
                    s.HOLDING_COST * s.Z_ALPHA;
  return c;
}

void Add(IlmSiteCosts& sum, const IlmSiteCosts& c) {
  sum.demand += c.demand;
  sum.orders += c.orders;
  sum.fixed += c.fixed;
  sum.local_delivery += c.local_delivery;
  sum.safety_stock += c.safety_stock;
  sum.order += c.order;
  sum.fixed_shipment += c.fixed_shipment;
  sum.variable_shipment += c.variable_shipment;
  sum.working_inventory += c.working_inventory;
  sum.linear += c.linear;
  sum.sqrt_mean += c.sqrt_mean;
  sum.sqrt_variance += c.sqrt_variance;
}

}  // namespace

// totals.site stays 0; the sites keep node order because j rises.
IlmCostBreakdown ILM_Cost_Breakdown(const Problem& p) {
  IlmCostBreakdown b;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    if (!p.NODE[j].LOCATED) continue;
    b.sites.push_back(Site_Costs(p, j));
    Add(b.totals, b.sites.back());
  }
  const IlmSiteCosts& t = b.totals;
  b.dc_working_inventory = t.order + t.fixed_shipment + t.variable_shipment + t.working_inventory;
  b.total_by_category = t.fixed + t.local_delivery + t.safety_stock + b.dc_working_inventory;
  // For a positive per-order cost this matches total_by_category. `linear` is local delivery plus
  // variable shipment, sqrt_mean is the order, fixed shipment and working-inventory terms, and
  // sqrt_variance is the safety stock.
  b.total_by_term = t.fixed + t.linear + t.sqrt_mean + t.sqrt_variance;
  return b;
}

}  // namespace locavant
