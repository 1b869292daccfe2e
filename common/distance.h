#pragma once
// The distance metrics and the great-circle procedure with its fixed constants.
#include <cstdint>

#include "common/types.h"

namespace suite {

inline constexpr long double kDegToRad = 0.0174532925199L;  // extended
inline constexpr double kHalfPi = 1.5707963268;
inline constexpr double kPi = 3.1415926536;
inline constexpr long double kEarthDiameterMiles = 7918.0L;
inline constexpr long double kEarthDiameterKm = 12742.81128L;

// ArcCos as the great-circle procedure defines it (arctangent form, fixed constants).
double ArcCos(double s);

// Great-circle distance between (x1, y1) and (x2, y2): x longitude, y latitude, in degrees.
// `same_node` short-cuts to 0 as the procedure does for i = j.
double GreatCircle(double x1, double y1, double x2, double y2, Extended earth_diameter);

double Euclidean(double x1, double y1, double x2, double y2);
double Manhattan(double x1, double y1, double x2, double y2);

// Distance by metric letter 'E', 'G' or 'M' between two coordinate pairs (the network metric
// 'N' has no formula: callers read the stored matrix).
double MetricDistance(char metric, double x1, double y1, double x2, double y2,
                      Extended earth_diameter);

// Round to the nearest integer, halves to even (the rounding of computed distances).
std::int64_t RoundHalfEven(long double v);
// As RoundHalfEven, saturated to the 32-bit range.
Int32 RoundDistance(double v);

}  // namespace suite
