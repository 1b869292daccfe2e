#pragma once
// The lists of the forced-assignment form: the demand nodes, and the open sites of one demand
// node nearest first with its own facility on top.
#include <string>
#include <vector>

#include "locavant/problem/problem.h"

namespace locavant {

// Int_Pad(j, 4) + " " + NAME for every demand node j (Int_Pad(j, 4) alone without names).
std::vector<std::string> Demand_Node_Lines(const Problem& p);

struct FacilityChoice {
  int site;
  std::string line;
};
// For demand node d: its facility first (" ASS TO: "), then every other site of the open-site
// table OPEN_SITES[1..NUMB_OPEN], ordered by DIST[d][s] with QUICK_SORT type 'I'.
std::vector<FacilityChoice> Facility_Choices(const Problem& p, int d);

// Assigns demand node d to `site` (ASSIGNED_TO and ASSIGNED_DIST); a site other than the one d
// had makes the solution manual (RUN_ALG_CLASS 1).
void Assign_Demand(Problem& p, int d, int site);

}  // namespace locavant
