#pragma once
// What keeps the covering models from meeting their requirement: demand nodes no allowed site
// reaches, the coverage distance that would do, the share that can be covered, and the parts of
// a network that no path joins.
#include <vector>

#include "common/diagnosis.h"
#include "locavant/problem/problem.h"

namespace locavant {

// A demand node and its nearest allowed site (0 when there is none).
struct NearestAllowed {
  int node = 0;
  int site = 0;
  Int32 distance = 0;
};

// Per demand node of positive demand (any demand node when `every_node`), the nearest site with
// status >= 0 under `status` (1-based); ties go to the lower site number.
std::vector<NearestAllowed> Nearest_Allowed(const Problem& p, const std::vector<int>& status,
                                            bool every_node);

// The smallest coverage distance (whole units) at which the allowed sites, as many as needed,
// cover `required` of the weights (demand, or one per node with `every_node`); -1 when no
// distance does.
long long Smallest_Coverage_Distance(const std::vector<NearestAllowed>& nearest, const Problem& p,
                                     bool every_node, Extended required);

// Groups of nodes that the distances show as parts of a network no path joins. A distance
// file marks a pair without a path by one value larger than twice any real distance; the
// groups are found when the pairs below that value fall into classes (every pair of a class
// below it, every pair across classes at it). Empty for connected or computed data.
std::vector<std::vector<int>> Network_Components(const Problem& p);

// Entries for the set covering (partial = false) and partial set covering runs.
suite::Diagnosis Diagnose_Set_Cover(const Problem& p, const std::vector<int>& status, bool partial);
// One entry per part of a disconnected network, with the allowed sites in each part.
suite::Diagnosis Diagnose_Components(const Problem& p, const std::vector<int>& status);

// "node 7" or "node 7 (Mill)".
std::string Node_Label(const Problem& p, int node);

}  // namespace locavant
