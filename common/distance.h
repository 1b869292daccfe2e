#pragma once
// The distance metrics and the great-circle procedure with its fixed constants.
#include <cstdint>

#include "common/types.h"

namespace suite {

inline constexpr long double kDegToRad = 0.0174532925199L;  // extended
inline constexpr double kHalfPi = 1.5707963268;
inline constexpr double kPi = 3.1415926536;
inline constexpr long double kPiExtended = 3.1415926536L;  // the same decimal where it is added
inline constexpr long double kEarthDiameterMiles = 7918.0L;
inline constexpr long double kEarthDiameterKm = 12742.81128L;

// ArcCos as the great-circle procedure defines it: pi/2 at 0, 0 from 1 up, pi from -1 down,
// otherwise arctan(sqrt(1 - s*s) / s), plus pi for negative s (fixed decimal constants).
double ArcCos(double s);

// Great-circle distance between (x1, y1) and (x2, y2): x longitude, y latitude, in degrees;
// radius earth_diameter / 2. Identical nodes are the caller's short cut (i = j gives 0); two
// different nodes on one spot come out at a tiny distance that rounds to 0.
double Great_Circle(double x1, double y1, double x2, double y2, Extended earth_diameter);

// One point's share of the great-circle formula, computed once per point when a whole matrix
// is built; Great_Circle_Between(a, b) equals Great_Circle on the two points to the last bit.
struct GreatCirclePoint {
  long double cos_lat = 1;
  long double sin_lat = 0;
  double lon = 0;  // radians, rounded to a double
};
GreatCirclePoint Great_Circle_Point_Of(double x, double y);
double Great_Circle_Between(const GreatCirclePoint& a, const GreatCirclePoint& b,
                            Extended earth_diameter);

// sqrt(dx * dx + dy * dy) with dx, dy the coordinate differences as doubles.
double Euclidean(double x1, double y1, double x2, double y2);
// |x1 - x2| + |y1 - y2|.
double Manhattan(double x1, double y1, double x2, double y2);

// Distance by metric letter 'E', 'G' or 'M' (either case) between two coordinate pairs. The
// network metric 'N' has no formula (callers read the stored matrix): it and any other letter
// give 0.
double Metric_Distance(char metric, double x1, double y1, double x2, double y2,
                       Extended earth_diameter);

// Round to the nearest integer, halves to even (the rounding of computed distances). NaN gives
// 0; values beyond the 64-bit range saturate.
std::int64_t Round_Half_Even(long double v);
// As Round_Half_Even, saturated to the 32-bit range: the distance stored in the matrix.
Int32 Round_Distance(double v);

}  // namespace suite
