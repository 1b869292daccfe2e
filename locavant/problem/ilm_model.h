#pragma once
// The integrated inventory/location model: distribution centres (DCs) among the candidate sites,
// each demand node served by one open DC, goods shipped to each DC from the nearest plant. A DC j
// serving demand D costs FIXED_COST(j) + the transport costs c(i, j) of its nodes +
// (ORDER_TERM(j) + SAFETY_TERM) x sqrt(D). Here: the values derived from the cost inputs, the
// transport cost, the objective of a held solution and its breakdown into cost categories. Kept
// on the problem floor because the solver, the reports and the assignment form all price with it.
#include <vector>

#include "locavant/problem/problem.h"

namespace locavant {

// Closing the cost form: DEMAND(i) := ORIG_DEMAND(i) x DEMAND_PER_POP for the demand nodes and
// TOTAL_DEMAND their sum; per site SHIP_FIXED, SHIP_UNIT and ORDER_TERM from the distance to the
// nearest plant (0 without plants); SAFETY_FACTOR. Needs DIST.
void ILM_Derive_Costs(Problem& p);

// The number of demand nodes marked as plants.
int ILM_Plant_Count(const Problem& p);

// SAFETY_TERM := sqrt(LEAD_TIME x VAR_TO_MEAN) x SAFETY_FACTOR, as each Lagrangian pass starts.
void ILM_Set_Safety_Term(Problem& p);

// K(j) + s: the factor of sqrt(D) in the cost of site j.
inline Extended ILM_Root_Factor(const Problem& p, int j) {
  return p.NODE[j].ORDER_TERM + p.SAFETY_TERM;
}

// c(i, j): the yearly transport cost of demand node i at site j; a distance beyond the coverage
// distance carries DIST_WEIGHT.
Extended ILM_Transport_Cost(const Problem& p, int i, int j);

// The model's cost of the held solution (LOCATED sites, ASSIGNED_TO of the demand nodes) with
// the current SAFETY_TERM and weighted distances: fixed costs of the open sites, transport
// costs, and the square-root terms of the demand each open site serves.
Extended ILM_Objective(const Problem& p);

// One open site's share of the cost of the held solution, with true distances.
struct IlmSiteCosts {
  int site = 0;
  Extended demand = 0;  // D(j), the assigned demand
  Extended orders = 0;  // n(j), orders per year (0 when an order costs nothing)
  Extended fixed = 0, local_delivery = 0, safety_stock = 0;
  Extended order = 0, fixed_shipment = 0, variable_shipment = 0, working_inventory = 0;
  Extended linear = 0, sqrt_mean = 0, sqrt_variance = 0;
  // Fixed + local delivery + safety stock + order + fixed and variable shipment + working
  // inventory: the site's column of the column file.
  Extended Column_Total() const;
};

struct IlmCostBreakdown {
  std::vector<IlmSiteCosts> sites;  // the open sites in node order
  IlmSiteCosts totals;              // sums over the open sites (site 0)
  Extended dc_working_inventory = 0;
  Extended total_by_category = 0;
  Extended total_by_term = 0;
};

// ILM_Cost_Breakdown: the costs of the held solution by category and by objective term,
// recomputed from the inputs and DEMAND. Demand assigned to a site that is not open is left out.
IlmCostBreakdown ILM_Cost_Breakdown(const Problem& p);

}  // namespace locavant
