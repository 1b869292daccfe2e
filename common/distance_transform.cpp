/*
 * Rewrites every cell of a square distance matrix through one of four power equations, then
 * optionally rescales and rounds half to even. Transform_Distances makes three passes. The first
 * refuses negative cells and finds the largest old value. The second computes every new value
 * through EquationCache, refusing non-finite results and finding the largest. Only the third
 * writes, so a refusal leaves the matrix unchanged.
 */
#include "common/distance_transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

#include "common/distance.h"
#include "common/format.h"

namespace suite {

int Equation_Row(Int32 old, Int32 critical, int r, int c) {
  // E.g. old 5, critical 3, cell (1, 2): 2 * 1 + 1 = 3, the off-diagonal row above critical.
  return 2 * (old > critical ? 1 : 0) + (r != c ? 1 : 0);
}

Extended Apply_Equation(const DistanceEquation& e, Int32 old) {
  // ln 0 is minus infinity, so 0 is handled apart. E.g. exponent 2, old 3: exp(2 ln 3) ≈ 9.
  const Extended power =
      old == 0 ? 0.0L
               : std::exp(static_cast<Extended>(e.exponent) * std::log(static_cast<Extended>(old)));
  return static_cast<Extended>(e.constant) + static_cast<Extended>(e.coefficient) * power;
}

std::vector<std::string> Scaling_Messages(Extended largest, Int32 scale_distance, bool scale) {
  const std::string s = Format_Number(scale_distance, 15, 1);
  std::vector<std::string> out;
  if (largest >= scale_distance && scale) {
    out.push_back("<<< DISTANCES WILL BE SCALED SO MAXIMUM DISTANCE = " + s + " >>>");
  } else if (largest >= scale_distance) {
    out.push_back("<<< DISTANCES SHOULD BE SCALED SO MAXIMUM DISTANCE = " + s + " >>>" + "\r" +
                  "<<< BUT YOU REQUESTED NO SCALING SO THEY WILL NOT BE SCALED >>>");
  } else {
    out.push_back("<<< NO SCALING OF DISTANCES IS NEEDED.  NONE WILL BE DONE >>>");
  }
  // This is checked apart from the choice above, so it can add a second message.
  if (largest >= kLargestScaledDistance)
    out.push_back("<<< DISTANCES MUST BE SCALED SO MAXIMUM DISTANCE = " +
                  Format_Number(kLargestScaledDistance, 15, 1) + " >>>");
  return out;
}

namespace {

// The new values of the four equation rows by old value. A matrix holds few distinct
// distances, so each power is computed once: below kDirect through a table, above it through a
// map. The values are exactly those Apply_Equation gives.
class EquationCache {
 public:
  static constexpr Int32 kDirect = 1 << 18;

  EquationCache(const DistanceTransform& t, Int32 largest_old) : t_(t) {
    // The table covers every old value up to largest_old below kDirect. Value only receives cells
    // of the matrix already scanned, so direct_ indexes stay in range.
    const std::size_t size = static_cast<std::size_t>(std::min(largest_old, kDirect - 1)) + 1;
    // NaN marks a value not yet computed.
    for (auto& row : direct_) row.assign(size, kUnknown);
  }

  Extended Value(Int32 old, int r, int c) {
    const int row = Equation_Row(old, t_.critical, r, c);
    if (old < kDirect) {
      Extended& v = direct_[row][old];
      if (std::isnan(v)) v = Apply_Equation(t_.equations[row], old);
      return v;
    }
    // try_emplace lets each large old value be computed once per equation row.
    const auto [it, added] = large_[row].try_emplace(old, 0.0L);
    if (added) it->second = Apply_Equation(t_.equations[row], old);
    return it->second;
  }

 private:
  static constexpr Extended kUnknown = std::numeric_limits<Extended>::quiet_NaN();
  const DistanceTransform& t_;
  std::array<std::vector<Extended>, 4> direct_;
  std::array<std::unordered_map<Int32, Extended>, 4> large_;
};

}  // namespace

DistanceTransformResult Transform_Distances(std::span<Int32* const> rows, int n,
                                            const DistanceTransform& t) {
  DistanceTransformResult result;
  Int32 largest_old = 0;
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      const Int32 old = rows[r][c];
      // A negative cell is found before any write, so the refusal leaves the matrix as it was.
      if (old < 0) {
        result.refusal = "Distance from node " + std::to_string(r) + " to node " +
                         std::to_string(c) + " is negative (" + std::to_string(old) + ")" + "\r" +
                         "The distance matrix was not changed.";
        return result;
      }
      largest_old = std::max(largest_old, old);
    }
  }
  EquationCache cache(t, largest_old);
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      const Extended v = cache.Value(rows[r][c], r, c);
      if (!std::isfinite(v)) {
        result.refusal =
            "The equations give distances too large to hold\rThe distance matrix "
            "was not changed.";
        return result;
      }
      if (v > result.largest) result.largest = v;
    }
  }
  result.messages = Scaling_Messages(result.largest, t.scale_distance, t.scale);

  const Extended m = result.largest;
  // E.g. largest 5000, scale_distance 1000, scaling on: every value is multiplied by 1000/5000, so
  // 2500 becomes 500. Without a request, values reaching kLargestScaledDistance are scaled down to
  // it anyway.
  const bool to_request = m >= t.scale_distance && t.scale;
  const bool to_limit = !to_request && m >= kLargestScaledDistance;
  constexpr Extended kLow = std::numeric_limits<Int32>::min();
  constexpr Extended kHigh = std::numeric_limits<Int32>::max();
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      Extended v = cache.Value(rows[r][c], r, c);
      // The m > 0 test keeps a zero largest from being a divisor. to_limit already needs m of at
      // least kLargestScaledDistance.
      if (m > 0 && to_request)
        v = v / m * t.scale_distance;
      else if (to_limit)
        v = v / m * kLargestScaledDistance;
      // The value is clamped to the Int32 range so the rounded result fits the cast.
      v = v < kLow ? kLow : (v > kHigh ? kHigh : v);
      rows[r][c] = static_cast<Int32>(Round_Half_Even(v));
    }
  }
  result.applied = true;
  return result;
}

}  // namespace suite
