#pragma once
// Small problems built in code for the engine tests.
#include <string>
#include <utility>
#include <vector>

#include "locavant/problem/problem.h"

namespace locavant::fixture {

using Matrix = std::vector<std::vector<Int32>>;

// A problem of dist.size() nodes: nodes 1..n_demands carry demands[i-1] (1 when `demands` is
// short), the rest none; fixed costs likewise (0 when short). DIST[i][j] = dist[i-1][j-1];
// ORIG_DEMAND, TOTAL_DEMAND and NEAREST_SITES are filled. Names, when given, set NAMES_PRESENT.
Problem Make_Problem(int n_demands, const Matrix& dist, const std::vector<Extended>& demands = {},
                     const std::vector<Extended>& fixed_costs = {},
                     const std::vector<std::string>& names = {});

// As Make_Problem with Euclidean distances between the points (rounded halves to even).
Problem Make_Euclidean_Problem(int n_demands, const std::vector<std::pair<double, double>>& points,
                               const std::vector<Extended>& demands = {},
                               const std::vector<Extended>& fixed_costs = {});

// Sets the coverage distance (in data units) and builds the cover lists and weights.
void Set_Coverage(Problem& p, double distance);

// A path in the temporary directory, unique to this test program's process.
std::string Temp_Path(const std::string& name);

// Opens the given sites (LOCATED, cover counts and OPEN_SITES kept consistent).
void Open_Sites(Problem& p, const std::vector<int>& sites);

}  // namespace locavant::fixture
