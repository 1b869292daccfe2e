/*
 * Fills a square distance matrix from node coordinates, computing each pair above the diagonal
 * once and mirroring it. Also words the message for a pair whose distance cannot be stored.
 */
#include "common/distance_matrix.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "common/distance.h"

namespace suite {

std::optional<DistanceOverflow> Compute_Distance_Matrix(std::span<Int32* const> rows,
                                                        std::span<const NodePoint> points, int n,
                                                        char metric, Extended earth_diameter) {
  // Every metric is symmetric to the last bit (products commute, the cosine is even), so each
  // pair is computed once and mirrored; the loader's tests check the symmetry.
  const bool great_circle = metric == 'G' || metric == 'g';
  std::vector<GreatCirclePoint> gc;
  // For great-circle data each point's trigonometry is done once, indexed 1..n like the points.
  if (great_circle) {
    gc.resize(n + 1);
    for (int i = 1; i <= n; ++i) gc[i] = Great_Circle_Point_Of(points[i].x, points[i].y);
  }
  for (int i = 1; i <= n; ++i) {
    const NodePoint& a = points[i];
    rows[i][i] = 0;
    for (int j = i + 1; j <= n; ++j) {
      const NodePoint& b = points[j];
      const double raw = great_circle ? Great_Circle_Between(gc[i], gc[j], earth_diameter)
                                      : Metric_Distance(metric, a.x, a.y, b.x, b.y, earth_diameter);
      // The check runs on the unrounded value, before any narrowing. The first such pair stops the
      // loop, leaving earlier cells filled and later cells untouched.
      if (!std::isfinite(raw) || Round_Half_Even(raw) > kLargestDistance)
        return DistanceOverflow{i, j, raw};
      const Int32 d = Round_Distance(raw);
      rows[i][j] = d;
      rows[j][i] = d;
    }
  }
  return std::nullopt;
}

std::string Distance_Overflow_Message(const DistanceOverflow& o, const std::string& from_place,
                                      const std::string& to_place) {
  char value[64];
  // Six significant digits; %g also prints an infinity or NaN as text.
  std::snprintf(value, sizeof value, "%.6g", o.distance);
  return "Cannot use the coordinates of node " + std::to_string(o.to) + " (" + to_place +
         "): its distance to node " + std::to_string(o.from) + " (" + from_place + ") is " + value +
         ", above the largest distance " + std::to_string(kLargestDistance);
}

}  // namespace suite
