/*
 * Computes straight-line, city-block and great-circle distances between two points, and rounds a
 * result half to even into the stored 32-bit value. Great_Circle chains two calls.
 * Great_Circle_Point_Of does each point's trigonometry, and Great_Circle_Between combines two
 * prepared points, so a matrix builder can prepare every point once. Metric_Distance picks the
 * formula by letter.
 */
#include "common/distance.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace suite {

double ArcCos(double s) {
  if (s == 0) return kHalfPi;
  if (s >= 1) return 0;
  if (s <= -1) return kPi;
  // Only 0 < |s| < 1 reaches here. E.g. s = 0.5: t = sqrt(0.75) / 0.5 ≈ 1.732, and atan gives ≈
  // 1.0472 (pi/3).
  const double t = static_cast<double>(std::sqrt(1.0L - static_cast<long double>(s) * s) / s);
  const long double angle = std::atan(static_cast<long double>(t));
  if (s >= 0) return static_cast<double>(angle);
  // A negative s gives a negative t and an angle in (-pi/2, 0); adding pi moves it into (pi/2,
  // pi). E.g. s = -0.5: -1.0472 + pi ≈ 2.0944.
  return static_cast<double>(angle + kPiExtended);
}

GreatCirclePoint Great_Circle_Point_Of(double x, double y) {
  // Radians, each rounded to a double.
  const long double lat = static_cast<double>(y * kDegToRad);
  return {std::cos(lat), std::sin(lat), static_cast<double>(x * kDegToRad)};
}

double Great_Circle_Between(const GreatCirclePoint& a, const GreatCirclePoint& b,
                            Extended earth_diameter) {
  const long double db = static_cast<long double>(a.lon) - b.lon;
  // This is the spherical law of cosines. Rounding to a double before ArcCos means a sum that
  // lands on or above 1 gives angle 0.
  const double s =
      static_cast<double>(a.cos_lat * b.cos_lat * std::cos(db) + a.sin_lat * b.sin_lat);
  const double angle = ArcCos(s);
  return static_cast<double>(angle * (earth_diameter * 0.5L));
}

double Great_Circle(double x1, double y1, double x2, double y2, Extended earth_diameter) {
  return Great_Circle_Between(Great_Circle_Point_Of(x1, y1), Great_Circle_Point_Of(x2, y2),
                              earth_diameter);
}

double Euclidean(double x1, double y1, double x2, double y2) {
  const double dx = x1 - x2;
  const double dy = y1 - y2;
  const long double ldx = dx;
  const long double ldy = dy;
  return static_cast<double>(std::sqrt(ldx * ldx + ldy * ldy));
}

double Manhattan(double x1, double y1, double x2, double y2) {
  return static_cast<double>(std::fabs(static_cast<long double>(x1) - x2) +
                             std::fabs(static_cast<long double>(y1) - y2));
}

double Metric_Distance(char metric, double x1, double y1, double x2, double y2,
                       Extended earth_diameter) {
  switch (std::toupper(static_cast<unsigned char>(metric))) {
    case 'E':
      return Euclidean(x1, y1, x2, y2);
    case 'G':
      return Great_Circle(x1, y1, x2, y2, earth_diameter);
    case 'M':
      return Manhattan(x1, y1, x2, y2);
    default:
      return 0;
  }
}

std::int64_t Round_Half_Even(long double v) {
  if (std::isnan(v)) return 0;
  constexpr long double kLimit = 9223372036854775808.0L;  // 2^63
  if (v >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (v < -kLimit) return std::numeric_limits<std::int64_t>::min();
  long double r = std::floor(v);
  // Exact wherever it matters: near one half, v and its floor are within a factor of two.
  const long double frac = v - r;
  // E.g. 2.5 stays 2 because its floor is even, and 3.5 becomes 4. For -2.5 the floor is -3, which
  // is odd, so it becomes -2.
  if (frac > 0.5L || (frac == 0.5L && std::fmod(r, 2.0L) != 0)) r += 1;
  // A value just under 2^63 can round up to 2^63, which no longer fits.
  if (r >= kLimit) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(r);
}

Int32 Round_Distance(double v) {
  const std::int64_t r = Round_Half_Even(v);
  if (r > std::numeric_limits<Int32>::max()) return std::numeric_limits<Int32>::max();
  if (r < std::numeric_limits<Int32>::min()) return std::numeric_limits<Int32>::min();
  return static_cast<Int32>(r);
}

}  // namespace suite
