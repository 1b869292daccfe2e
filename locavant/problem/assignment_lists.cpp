/*
 * Builds the text lists of the forced-assignment form and stores the user's pick.
 * Demand_Node_Lines gives one padded line per demand node. Facility_Choices lists demand node d's
 * current facility first, then the other open sites ordered by distance from d. Assign_Demand
 * records a chosen site. The choices read OPEN_SITES, so that table must be current.
 */
#include "locavant/problem/assignment_lists.h"

#include "common/format.h"
#include "common/quick_sort.h"
#include "locavant/problem/model_table.h"

namespace locavant {

using suite::Int_Pad;

std::vector<std::string> Demand_Node_Lines(const Problem& p) {
  std::vector<std::string> lines;
  for (int j = 1; j <= p.NUMB_DEMANDS; ++j)
    lines.push_back(p.NAMES_PRESENT ? Int_Pad(j, 4) + " " + p.NODE[j].NAME : Int_Pad(j, 4));
  return lines;
}

std::vector<FacilityChoice> Facility_Choices(const Problem& p, int d) {
  std::vector<FacilityChoice> choices;
  if (d < 1 || d > p.NUMB_DEMANDS) return choices;
  const auto line = [&p, d](const char* lead, int s) {
    std::string text = lead + Int_Pad(s, 4);
    if (p.NAMES_PRESENT) text += " " + suite::Fit_Right(p.NODE[s].NAME, 25);
    return text + " Dist = " + std::to_string(p.DIST[d][s]);
  };
  const int a = p.NODE[d].ASSIGNED_TO;
  // The top line appears only when the current facility is a node number; an unassigned node (0)
  // has none.
  if (a >= 1 && a <= p.Numbnodes) choices.push_back({a, line(" ASS TO: ", a)});

  const int n = p.NUMB_OPEN;
  std::vector<std::int32_t> keys(n + 1, 0);
  std::vector<Word> index(n + 1, 0);
  // keys[k] is d's distance to the k-th open site; the sorted index entries are read as positions
  // into OPEN_SITES.
  for (int k = 1; k <= n; ++k) keys[k] = p.DIST[d][p.OPEN_SITES[k]];
  suite::Quick_Sort_Ints(1, n, keys, index);
  for (int k = 1; k <= n; ++k) {
    const int b = p.OPEN_SITES[index[k]];
    if (b != a) choices.push_back({b, line("         ", b)});
  }
  return choices;
}

void Assign_Demand(Problem& p, int d, int site) {
  if (d < 1 || d > p.NUMB_DEMANDS || site < 1 || site > p.Numbnodes) return;
  // Only a real change marks the solution manual. Picking the same site again just refreshes its
  // distance.
  if (p.NODE[d].ASSIGNED_TO != site) p.RUN_ALG_CLASS = kManualClass;
  p.NODE[d].ASSIGNED_TO = static_cast<Word>(site);
  p.NODE[d].ASSIGNED_DIST = p.DIST[d][site];
}

}  // namespace locavant
