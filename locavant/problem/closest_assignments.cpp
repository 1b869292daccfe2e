#include "locavant/problem/closest_assignments.h"

#include <climits>
#include <vector>

#include "common/format.h"
#include "locavant/problem/ilm_model.h"
#include "locavant/problem/model_table.h"

namespace locavant {

namespace {

std::string Num(Extended x) {
  return suite::FormatNumber(x, 15, 2);
}

// The total cost by category, after the warning when the assigned demand falls short.
Extended Priced(const Problem& p, suite::Dialogs& dialogs) {
  const IlmCostBreakdown b = ILM_Cost_Breakdown(p);
  const Extended assigned = b.totals.demand;
  const Extended gap = assigned - p.TOTAL_DEMAND;
  if ((gap < 0 ? -gap : gap) > 1e-9L * p.TOTAL_DEMAND)
    dialogs.Warning(
        "In KovaForceAssignments\rTemp_total = " + suite::FormatNumber(assigned, 10, 2) + "\r" +
        "Total Assigned Demand = " + suite::FormatNumber(p.TOTAL_DEMAND, 10, 2));
  return b.total_by_category;
}

}  // namespace

void Force_Closest_Assignments(Problem& p, suite::Dialogs& dialogs) {
  const Extended current = Priced(p, dialogs);
  std::vector<Word> kept(static_cast<std::size_t>(p.NUMB_DEMANDS) + 1, 0);
  for (int k = 1; k <= p.NUMB_DEMANDS; ++k) {
    kept[k] = p.NODE[k].ASSIGNED_TO;
    p.NODE[k].ASSIGNED_TO = 0;
    p.NODE[k].ASSIGNED_DIST = INT32_MAX;
  }
  for (int s = 1; s <= p.Numbnodes; ++s) {
    if (!p.NODE[s].LOCATED) continue;
    for (int k = 1; k <= p.NUMB_DEMANDS; ++k)
      if (p.DIST[k][s] < p.NODE[k].ASSIGNED_DIST) {
        p.NODE[k].ASSIGNED_DIST = p.DIST[k][s];
        p.NODE[k].ASSIGNED_TO = static_cast<Word>(s);
      }
  }
  const Extended closest = Priced(p, dialogs);
  const Extended percent = current != 0 ? (closest - current) * 100 / current : 0;
  if (dialogs.AskYesNo(suite::MessageKind::Information,
                       "Current TOTAL Cost = " + Num(current) + "\r" +
                           "Closest TOTAL Cost = " + Num(closest) + "\r" + "\r" +
                           "Cost Difference    = " + Num(closest - current) + "\r" + "\r" +
                           "Percent Difference = " + suite::FormatNumber(percent, 10, 6) + "\r" +
                           "\r" + "Do you want to make the change?")) {
    p.RUN_ALG_CLASS = kManualClass;
    return;
  }
  for (int k = 1; k <= p.NUMB_DEMANDS; ++k) {
    p.NODE[k].ASSIGNED_TO = kept[k];
    p.NODE[k].ASSIGNED_DIST = kept[k] >= 1 ? p.DIST[k][kept[k]] : 0;
  }
}

}  // namespace locavant
