/*
 * Supplies the integrated model's pricing to the generic Force_Closest_Assignments. Priced is
 * called once before and once after the reassignment. It returns the total by category from
 * ILM_Cost_Breakdown, warning first when the assigned demand strays from TOTAL_DEMAND.
 */
#include "locavant/problem/closest_assignments.h"

#include "common/format.h"
#include "locavant/problem/assignment_file.h"
#include "locavant/problem/ilm_model.h"

namespace locavant {

namespace {

// The total cost by category, after the warning when the assigned demand falls short.
Extended Priced(const Problem& p, suite::Dialogs& dialogs) {
  const IlmCostBreakdown b = ILM_Cost_Breakdown(p);
  const Extended assigned = b.totals.demand;
  const Extended gap = assigned - p.TOTAL_DEMAND;
  // The tolerance is relative: with TOTAL_DEMAND 1000, a gap above 1e-6 warns. With TOTAL_DEMAND
  // 0, any nonzero gap warns.
  if ((gap < 0 ? -gap : gap) > 1e-9L * p.TOTAL_DEMAND)
    dialogs.Warning(
        "In KovaForceAssignments\rTemp_total = " + suite::Format_Number(assigned, 10, 2) + "\r" +
        "Total Assigned Demand = " + suite::Format_Number(p.TOTAL_DEMAND, 10, 2));
  return b.total_by_category;
}

}  // namespace

void Force_Closest_Assignments(Problem& p, suite::Dialogs& dialogs) {
  // Whether the change was kept is not passed on.
  Force_Closest_Assignments(
      p, [&](Problem& q) { return Priced(q, dialogs); }, dialogs);
}

}  // namespace locavant
