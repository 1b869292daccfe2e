#pragma once
// Distance files: one integer per line, n * n lines, column by column (value k, from 0, is the
// distance from node (k mod n) + 1 to node (k div n) + 1). A matrix is handed over as row
// pointers: rows[r][c] is the distance from node r to node c, r and c = 1..n (rows[0] unused).
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/interaction.h"
#include "common/types.h"

namespace suite {

// Row pointers of a 1-based table of rows (each with data()): pointers[r] = rows[r].data() for
// r = 1..n, pointers[0] null. Const rows give const pointers.
template <typename Rows>
auto Row_Pointers(Rows& rows, int n) {
  std::vector<decltype(rows[0].data())> pointers(n + 1, nullptr);
  for (int r = 1; r <= n; ++r) pointers[r] = rows[r].data();
  return pointers;
}

inline constexpr const char* kDistanceCountMessage =
    "Number of Distances Incompatible with Input Files";

// True when a distance file of `lines` lines fits `nodes` nodes: exactly nodes * nodes lines,
// with 1 <= nodes <= max_nodes.
bool Distance_Count_Matches(long long lines, long long nodes, long long max_nodes);

// The integer at the start of a distance-file line (leading blanks skipped; text after a blank
// is ignored). Nothing when the line holds no integer or it does not fit 32 bits.
std::optional<Int32> Parse_Distance_Line(std::string_view line);

struct DistanceReadResult {
  bool complete = false;  // all n * n values read
  Int32 largest = 0;      // the largest value read (0 when none)
};

// Fills the n x n matrix from the file at `path`, column by column. When the file cannot be
// read, ends early or holds a value that is not an integer: kDistanceCountMessage (error). A
// distance below 0 or above kLargestDistance: an error naming `file_name`, the line and the
// value. Either way the values read so far are kept and the rest of the matrix is zero.
DistanceReadResult Read_Distance_Matrix(const std::string& path, const std::string& file_name,
                                        std::span<Int32* const> rows, int n, Dialogs& dialogs);

// Why a distance read from line `line` of `file_name` is refused; empty when it is usable.
std::string Distance_Value_Fault(Int32 value, long long line, const std::string& file_name);

// The matrix column by column (for c = 1..n, for r = 1..n: rows[r][c]), one integer per line,
// CR LF line ends: what Read_Distance_Matrix reads back as the same matrix.
std::string Distance_File_Text(std::span<const Int32* const> rows, int n);

}  // namespace suite
