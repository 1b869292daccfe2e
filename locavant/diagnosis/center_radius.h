#pragma once
// The smallest radius at which P facilities meet a covering requirement, found directly from
// the distances: the answer a center search would reach, for telling the user what is feasible
// after a run failed. Exact within a budget of search steps.
#include <optional>
#include <vector>

#include "locavant/problem/problem.h"

namespace locavant {

// One covering question over the demand nodes 1..n and the candidate sites.
struct RadiusQuestion {
  // reach[i][s]: the distance at which site sites[s] covers demand node i+1 (already weighted
  // where the model weights distances).
  std::vector<std::vector<Extended>> reach;
  std::vector<int> sites;         // allowed sites (forced-in ones included)
  std::vector<bool> fixed;        // per entry of `sites`: forced in, always open
  std::vector<Extended> weights;  // per demand node: what covering it counts
  Extended required = 0;          // the covered weight needed
  int P = 0;                      // facilities, forced-in ones included
};

// The question the P-center (partial = false) or partial P-center run of `p` asks, with the
// node statuses `status` (1-based) and P facilities.
RadiusQuestion Center_Question(const Problem& p, const std::vector<int>& status, int P,
                               bool partial);

// Whether P sites of the question cover the required weight within `radius`; nullopt when the
// search ran out of `budget` steps.
std::optional<bool> Radius_Feasible(const RadiusQuestion& q, Extended radius, long budget);

struct RadiusAnswer {
  bool exists = false;   // some radius is feasible
  bool decided = true;   // false when the budget ran out before the answer was sure
  long long radius = 0;  // the smallest feasible whole radius (when it exists and is decided)
};
// The smallest whole radius (a ceiling of the candidate distances) that is feasible.
RadiusAnswer Smallest_Radius(const RadiusQuestion& q, long budget = 200000);

}  // namespace locavant
