#pragma once
// A guard for improvement loops whose moves are priced on the assigned distances: with data the
// savings do not describe (negative demands, savings lost to rounding) such a loop can come back
// to a state it has been in and would then repeat forever. The guard notices the repetition.
#include <optional>
#include <vector>

#include "locavant/problem/problem.h"

namespace locavant {

// Brent's cycle detection over the loop states OPEN_SITES[1..NUMB_OPEN] and the assignment
// (ASSIGNED_TO, ASSIGNED_DIST) of the demand nodes, the whole state a neighborhood pass reads.
// Repeats() is called once per loop turn; it is true only when the state equals one seen at an
// earlier turn, which a loop that ends on its own never meets (its next turns would repeat).
class Cycle_Guard {
 public:
  bool Repeats(const Problem& p);

 private:
  std::optional<std::vector<Int32>> saved_;
  long power_ = 1;
  long steps_ = 0;
};

}  // namespace locavant
