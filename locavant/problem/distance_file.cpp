/*
 * Connects the problem's DIST matrix to the shared distance-matrix routines. These cover reading
 * and writing distance files, computing distances from node coordinates, and finding the largest
 * entry. Each call passes row pointers for nodes 1..Numbnodes, so the shared code fills and reads
 * the problem's own rows. A failed read sets STOP_RUN, and MAX_DIST_READ records the largest value
 * read.
 */
#include "locavant/problem/distance_file.h"

#include <algorithm>
#include <vector>

#include "common/distance_matrix.h"
#include "common/text_file.h"

namespace locavant {

namespace {

// Row pointers of DIST for nodes 1..Numbnodes (entry 0 unused).
auto Rows(Problem& p) {
  return suite::Row_Pointers(p.DIST, p.Numbnodes);
}
auto Rows(const Problem& p) {
  return suite::Row_Pointers(p.DIST, p.Numbnodes);
}

}  // namespace

bool Distance_Count_Matches(long long lines, long long nodes, long long max_nodes) {
  return suite::Distance_Count_Matches(lines, nodes, max_nodes);
}

bool Read_Distance_File(Problem& p, const std::string& path, suite::Dialogs& dialogs) {
  // Rows are zeroed first so that a short or failed read leaves zeros beyond the values read.
  for (int i = 1; i <= p.Numbnodes; ++i) std::fill(p.DIST[i].begin(), p.DIST[i].end(), 0);
  const suite::DistanceReadResult r =
      suite::Read_Distance_Matrix(path, suite::Base_Name(path), Rows(p), p.Numbnodes, dialogs);
  // MAX_DIST_READ is set even when the read stops early.
  p.MAX_DIST_READ = r.largest;
  if (!r.complete) p.STOP_RUN = true;
  return r.complete;
}

bool Reload_Distances(Problem& p, suite::Dialogs& dialogs) {
  return Read_Distance_File(p, p.DIST_FILE_PATH, dialogs);
}

std::optional<suite::DistanceOverflow> Compute_Distances(Problem& p) {
  // Entry 0 is unused, keeping points aligned with the 1-based node numbers.
  std::vector<suite::NodePoint> points(p.Numbnodes + 1);
  for (int i = 1; i <= p.Numbnodes; ++i) points[i] = {p.NODE[i].X_COORD, p.NODE[i].Y_COORD};
  return suite::Compute_Distance_Matrix(Rows(p), points, p.Numbnodes, p.METRIC, p.EARTH_DIAMETER);
}

std::string Distance_File_Text(const Problem& p) {
  return suite::Distance_File_Text(Rows(p), p.Numbnodes);
}

bool Write_Distance_File(const Problem& p, const std::string& path, suite::Dialogs& dialogs,
                         const suite::WriteFaults* faults) {
  // On failure the write error is shown and false returned.
  if (suite::Write_File_Atomically(path, Distance_File_Text(p), faults)) return true;
  suite::Show_Write_Error(dialogs, path);
  return false;
}

Int32 Largest_Distance(const Problem& p) {
  // Starting at -1, the result stays -1 when there are no nodes.
  Int32 largest = -1;
  for (int i = 1; i <= p.Numbnodes; ++i)
    for (int j = 1; j <= p.Numbnodes; ++j)
      if (p.DIST[i][j] > largest) largest = p.DIST[i][j];
  return largest;
}

}  // namespace locavant
