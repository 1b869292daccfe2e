#pragma once
// How many facilities a run may locate: the bounds that the run form, the command-line tool and
// the exact solvers all check the number against.
#include <string>

#include "locavant/problem/problem.h"

namespace locavant {

// -1 ("optimise over the number") is allowed for the fixed-charge and integrated models only.
bool Minus_One_Allowed(char model);

struct LocateBounds {
  int low = 1;   // max(1, m): forced-in sites, plus initial-solution sites where they count
  int high = 0;  // Numbnodes - forced-out sites
  bool minus_one = false;
};
// Bounds for MODEL_CODE from the node statuses; initial-solution sites raise the lower bound
// when `count_initial`.
LocateBounds Number_To_Locate_Bounds(const Problem& p, bool count_initial);
// The same with the initial solution counted as the run form counts it: for heuristics, and
// for the fixed-charge and integrated models when they start by adding.
LocateBounds Number_To_Locate_Bounds(const Problem& p);
// The number fits the bounds (-1 where allowed).
bool Within_Bounds(const LocateBounds& bounds, long long number);
// The warning for a value outside the bounds.
std::string Invalid_Number_Text(const LocateBounds& bounds);

}  // namespace locavant
