/*
 * Derives the range of facility counts a run may locate from the node statuses. The two-argument
 * Number_To_Locate_Bounds counts forced and initial sites, and the one-argument form chooses
 * whether initial sites count. Within_Bounds and Invalid_Number_Text check and word a number
 * against the result.
 */
#include "locavant/problem/locate_bounds.h"

#include <algorithm>

#include "locavant/problem/algorithm_table.h"

namespace locavant {

bool Minus_One_Allowed(char model) {
  return model == kFixedCharge || model == kIlm;
}

LocateBounds Number_To_Locate_Bounds(const Problem& p, bool count_initial) {
  int out = 0, in = 0, forced_or_initial = 0;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    const auto& n = p.NODE[j];
    if (n.STATUS == kForcedOut) ++out;
    if (n.STATUS == kForcedIn) ++in;
    // A site both forced in and in the initial solution counts once.
    if (n.STATUS == kForcedIn || n.INITIAL_SOLN) ++forced_or_initial;
  }
  LocateBounds b;
  b.minus_one = Minus_One_Allowed(p.MODEL_CODE);
  // The lower bound is never below 1, even with no forced-in sites.
  b.low = std::max(1, count_initial ? forced_or_initial : in);
  b.high = p.Numbnodes - out;
  return b;
}

LocateBounds Number_To_Locate_Bounds(const Problem& p) {
  const bool count_initial =
      Minus_One_Allowed(p.MODEL_CODE) ? p.FIXED_ALG == kAlgAdd : p.RUN_ALG_CLASS == kHeuristicClass;
  return Number_To_Locate_Bounds(p, count_initial);
}

bool Within_Bounds(const LocateBounds& b, long long number) {
  return (b.minus_one && number == -1) || (number >= b.low && number <= b.high);
}

std::string Invalid_Number_Text(const LocateBounds& b) {
  return std::string("Invalid number of facilities to locate.  Must have ") +
         (b.minus_one ? "-1 or " : "") + std::to_string(b.low) +
         " <= X <= " + std::to_string(b.high);
}

}  // namespace locavant
