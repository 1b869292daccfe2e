#pragma once
// "Force &Closest Facility Assignments" of the forced-assignment form: the integrated model's
// cost of the held assignment beside the cost of serving every demand node from its closest open
// site, and the user's choice between them.
#include "common/interaction.h"
#include "locavant/problem/problem.h"

namespace locavant {

// Prices the held assignment and the closest one (ties to the lowest site number) with
// ILM_Cost_Breakdown, warns when either leaves demand unassigned, and asks whether to make the
// change. Yes keeps the closest assignment and makes the solution manual (RUN_ALG_CLASS 1); No
// puts every assignment back. Needs at least one open site.
void Force_Closest_Assignments(Problem& p, suite::Dialogs& dialogs);

}  // namespace locavant
