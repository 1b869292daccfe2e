/*
 * Builds small Problem objects for the engine tests and puts them into the states the engine
 * expects. Make_Problem copies a zero-based distance matrix into the problem's one-based node
 * arrays and fills demands, fixed costs and names. It then restores demands and builds
 * nearest-site lists. Make_Euclidean_Problem derives that matrix from points and afterwards stores
 * each point as the node's coordinates. Set_Coverage and Open_Sites act on a problem already built
 * this way, and Temp_Path gives file names that are separate for each test process.
 */
#include "tests/locavant/fixture.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/recording.h"
#include "locavant/problem/coverage.h"

namespace locavant::fixture {

Problem Make_Problem(int n_demands, const Matrix& dist, const std::vector<Extended>& demands,
                     const std::vector<Extended>& fixed_costs,
                     const std::vector<std::string>& names) {
  Problem p;
  const int n = static_cast<int>(dist.size());
  p.Numbnodes = static_cast<Word>(n);
  p.NUMB_DEMANDS = static_cast<Word>(n_demands);
  p.NAMES_PRESENT = p.EXTRA_NAMES_PRESENT = !names.empty();
  for (int i = 1; i <= n; ++i) {
    Clear_Node(p, i);
    NODE_RECORD& node = p.NODE[i];
    // Only nodes 1..n_demands get a demand, 1 when `demands` is too short; nodes past n_demands
    // keep what Clear_Node left.
    if (i <= n_demands) node.DEMAND = i <= static_cast<int>(demands.size()) ? demands[i - 1] : 1;
    // Copied for every node, so ORIG_DEMAND matches DEMAND before Restore_Demands runs.
    node.ORIG_DEMAND = node.DEMAND;
    if (i <= static_cast<int>(fixed_costs.size())) node.FIXED_COST = fixed_costs[i - 1];
    if (i <= static_cast<int>(names.size())) node.NAME = names[i - 1];
    for (int j = 1; j <= n; ++j) p.DIST[i][j] = dist[i - 1][j - 1];
  }
  // Run once, after every node and every DIST row is filled, so both see the whole problem.
  Restore_Demands(p);
  Build_Nearest_Sites(p);
  return p;
}

Problem Make_Euclidean_Problem(int n_demands, const std::vector<std::pair<double, double>>& points,
                               const std::vector<Extended>& demands,
                               const std::vector<Extended>& fixed_costs) {
  const std::size_t n = points.size();
  Matrix dist(n, std::vector<Int32>(n));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      dist[i][j] = static_cast<Int32>(std::nearbyint(
          std::hypot(points[i].first - points[j].first, points[i].second - points[j].second)));
  Problem p = Make_Problem(n_demands, dist, demands, fixed_costs);
  for (std::size_t i = 0; i < n; ++i) {
    p.NODE[i + 1].X_COORD = points[i].first;
    p.NODE[i + 1].Y_COORD = points[i].second;
  }
  return p;
}

void Set_Coverage(Problem& p, double distance) {
  // The distance is scaled by 10000 and rounded, e.g. 1 gives 10000 and 2.5 gives 25000.
  p.COVERAGE_DISTANCE = static_cast<Int64>(std::llround(distance * 10000.0));
  Prepare_Coverage(p);
}

std::string Temp_Path(const std::string& name) {
  // The process id keeps test programs running at once from sharing files: name "out.txt" with pid
  // 1234 gives locavant_1234_out.txt in the temporary directory.
  return (std::filesystem::temp_directory_path() /
          ("locavant_" + std::to_string(::getpid()) + "_" + name))
      .string();
}

void Open_Sites(Problem& p, const std::vector<int>& sites) {
  // Collects any dialogs Update_Cover_Times raises so none is shown.
  suite::RecordingDialogs quiet;
  for (const int s : sites) {
    // Sites already open, or listed twice, are skipped so their cover counts are not added a
    // second time.
    if (p.NODE[s].LOCATED) continue;
    p.NODE[s].LOCATED = true;
    Update_Cover_Times(p, '+', s, quiet);
  }
  // Rebuilt once, after all flags and counts are updated.
  List_Open_Sites(p);
}

}  // namespace locavant::fixture
