#pragma once
// Basic number types shared by every program of the suite.
#include <cfloat>
#include <cstdint>

namespace suite {

// The 80-bit extended real: demands, costs, objective values and sums.
using Extended = long double;
static_assert(LDBL_MANT_DIG == 64, "Extended must be the x86 80-bit extended type");

using Word = std::uint16_t;  // node numbers and counts
using Int32 = std::int32_t;  // distances
using Int64 = std::int64_t;  // fixed-point coverage distance (times 10000)

// The node limit of a load; the command-line tools may raise it up to kLargestNodeLimit.
inline constexpr int kMaxNodes = 300;
inline constexpr int kLargestNodeLimit = 5000;

// The largest distance a load accepts, read or computed. One below the largest 32-bit integer,
// which the solvers use as "no facility yet": every accepted distance is strictly smaller, so
// every demand node finds a facility. Distances from 0 up to this limit are solved exactly.
inline constexpr Int32 kLargestDistance = 2147483646;

}  // namespace suite
