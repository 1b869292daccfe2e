#pragma once
// The distance matrix computed from node coordinates by one of the coordinate metrics.
#include <span>

#include "common/types.h"

namespace suite {

struct NodePoint {
  double x = 0;  // longitude in degrees for great-circle data
  double y = 0;  // latitude in degrees for great-circle data
};

// rows[i][j] := the metric distance of points i and j rounded half to even (0 on the diagonal),
// i and j = 1..n (points[0] and rows[0] unused). Needs a coordinate metric 'E', 'G' or 'M'.
void Compute_Distance_Matrix(std::span<Int32* const> rows, std::span<const NodePoint> points, int n,
                             char metric, Extended earth_diameter);

}  // namespace suite
