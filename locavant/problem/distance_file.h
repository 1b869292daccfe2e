#pragma once
// Distance files (one integer per line, n * n lines, column by column) and the distances
// computed from coordinates, for the problem's matrix.
#include <optional>
#include <string>

#include "common/distance_file.h"
#include "common/distance_matrix.h"
#include "common/interaction.h"
#include "common/text_file.h"
#include "locavant/problem/problem.h"

namespace locavant {

using suite::kDistanceCountMessage;
using suite::Parse_Distance_Line;

// True when a distance file of `lines` lines fits `nodes` nodes: exactly nodes * nodes lines,
// 1 <= nodes <= max_nodes.
bool Distance_Count_Matches(long long lines, long long nodes, long long max_nodes = kMaxNodes);

// Reads the file into DIST[1..n][1..n], n = Numbnodes: value k (from 0) goes to
// DIST[(k mod n) + 1][(k div n) + 1]. MAX_DIST_READ is the largest value read. When the file
// cannot be read, ends early or holds a bad value: the count message, STOP_RUN set, the values
// read so far kept and the rest of the matrix zero; false.
bool Read_Distance_File(Problem& p, const std::string& path, suite::Dialogs& dialogs);

// Reload_Distances: fresh DIST rows for nodes 1..Numbnodes, read again from DIST_FILE_PATH
// (the file of the last load or save) with the same failure handling.
bool Reload_Distances(Problem& p, suite::Dialogs& dialogs);

// DIST[i][j] := the metric distance of nodes i and j rounded half to even (0 on the diagonal).
// Needs a coordinate metric ('E', 'G' or 'M') and the coordinates loaded. A pair of nodes too
// far apart for a distance stops it (see suite::Compute_Distance_Matrix).
[[nodiscard]] std::optional<suite::DistanceOverflow> Compute_Distances(Problem& p);

// The matrix column by column (for j = 1..n, for i = 1..n: DIST[i][j]), one integer per line,
// CR LF line ends: what Read_Distance_File reads back as the same matrix.
std::string Distance_File_Text(const Problem& p);
// Writes Distance_File_Text to `path` atomically; on failure shows the write-error message
// (with a beep) and returns false, leaving any old file intact.
bool Write_Distance_File(const Problem& p, const std::string& path, suite::Dialogs& dialogs,
                         const suite::WriteFaults* faults = nullptr);

// The largest DIST entry over nodes 1..Numbnodes, starting from -1.
Int32 Largest_Distance(const Problem& p);

}  // namespace locavant
