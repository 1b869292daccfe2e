#pragma once
// The four power-law distance equations applied to every cell of a square distance matrix, with
// optional rescaling. Shared by the data editor and the distance-modification program.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "common/types.h"

namespace suite {

// New distance = constant + coefficient * old ^ exponent.
struct DistanceEquation {
  double constant = 0;
  double coefficient = 1;
  double exponent = 1;
};

// Rows: 0 old <= critical on the diagonal, 1 old <= critical off it, 2 old > critical on the
// diagonal, 3 old > critical off it.
using EquationTable = std::array<DistanceEquation, 4>;

// Distances at or above this must be scaled whatever the user asked.
inline constexpr Int32 kLargestScaledDistance = 2147483646;

// The equation row of cell (r, c) holding `old`.
int Equation_Row(Int32 old, Int32 critical, int r, int c);
// The new value of a cell in extended precision; 0 raised to any power counts as 0, any other
// power is exp(exponent * ln old).
Extended Apply_Equation(const DistanceEquation& e, Int32 old);

struct DistanceTransform {
  Int32 critical = 0;
  EquationTable equations{};
  Int32 scale_distance = 0;
  bool scale = false;
};

struct DistanceTransformResult {
  bool applied = false;
  Extended largest = 0;               // the largest new value, from 0
  std::vector<std::string> messages;  // the scaling reports, in order (information)
  std::string refusal;                // why nothing was changed (warning), when not applied
};

// The scaling reports for a largest new value.
std::vector<std::string> Scaling_Messages(Extended largest, Int32 scale_distance, bool scale);

// Transforms cells (r, c), r and c = 1..n, of the matrix whose row r starts at rows[r] (so
// rows[r][c] is the cell; rows[0] is unused). Every new value is scaled when asked (or when it
// must be), then rounded half to even. A negative cell, which has no real power, refuses the
// whole transformation and leaves the matrix as it was.
DistanceTransformResult Transform_Distances(std::span<Int32* const> rows, int n,
                                            const DistanceTransform& t);

}  // namespace suite
