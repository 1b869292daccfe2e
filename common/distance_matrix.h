#pragma once
// The distance matrix computed from node coordinates by one of the coordinate metrics.
#include <optional>
#include <span>
#include <string>

#include "common/types.h"

namespace suite {

struct NodePoint {
  double x = 0;  // longitude in degrees for great-circle data
  double y = 0;  // latitude in degrees for great-circle data
};

// A pair of points whose distance is no number or, rounded, above kLargestDistance.
struct DistanceOverflow {
  int from = 0;
  int to = 0;  // from < to
  double distance = 0;
};

// rows[i][j] := the metric distance of points i and j rounded half to even (0 on the diagonal),
// i and j = 1..n (points[0] and rows[0] unused). Needs a coordinate metric 'E', 'G' or 'M'.
// The first pair (in row order) whose distance cannot be stored stops the computation.
[[nodiscard]] std::optional<DistanceOverflow> Compute_Distance_Matrix(
    std::span<Int32* const> rows, std::span<const NodePoint> points, int n, char metric,
    Extended earth_diameter);

// The message for such a pair: `from_place` and `to_place` say where the two points come from
// (e.g. "line 3 of file [a.euc]").
std::string Distance_Overflow_Message(const DistanceOverflow& o, const std::string& from_place,
                                      const std::string& to_place);

}  // namespace suite
