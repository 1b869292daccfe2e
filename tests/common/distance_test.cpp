/*
 * Checks the distance functions: plane metrics chosen by letter, great-circle distances and their
 * stored rounded values, zero for a point to itself, ArcCos's fixed constants and clamping, and
 * half-to-even rounding that saturates at the integer type's ends.
 */
#include "common/distance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace suite {
namespace {

TEST(Distance, PlaneMetrics) {
  EXPECT_EQ(Euclidean(0, 0, 3, 4), 5.0);
  EXPECT_EQ(Euclidean(3, 4, 0, 0), 5.0);
  EXPECT_EQ(Manhattan(0, 0, 3, -4), 7.0);
  EXPECT_EQ(Manhattan(-1.5, 2, 1.5, -2), 7.0);
  // Metric letters match in either case, and an unknown letter such as 'N' gives 0.
  EXPECT_EQ(Metric_Distance('E', 0, 0, 3, 4, kEarthDiameterMiles), 5.0);
  EXPECT_EQ(Metric_Distance('e', 0, 0, 3, 4, kEarthDiameterMiles), 5.0);
  EXPECT_EQ(Metric_Distance('M', 0, 0, 3, -4, kEarthDiameterMiles), 7.0);
  EXPECT_EQ(Metric_Distance('N', 0, 0, 3, 4, kEarthDiameterMiles), 0.0);
}

TEST(Distance, GreatCircleStoredValues) {
  struct Case {
    double x1, y1, x2, y2;
    long double diameter;
    Int32 stored;
  };
  // Each comment gives the unrounded distance, so 6218.78 miles is stored as 6219.
  const std::vector<Case> cases = {
      {0, 0, 90, 0, kEarthDiameterMiles, 6219},    // a quarter circumference, 6218.78
      {0, 0, 90, 0, kEarthDiameterKm, 10008},      // 10008.18
      {90, 0, 0, 0, kEarthDiameterMiles, 6219},    // either direction
      {5, 10, 5, 20, kEarthDiameterMiles, 691},    // ten degrees along a meridian, 690.98
      {0, 0, 180, 0, kEarthDiameterMiles, 12438},  // half way round: arc cosine near -1
      {0, 0, 0, 90, kEarthDiameterMiles, 6219},    // equator to pole
  };
  for (const auto& c : cases) {
    const double d = Great_Circle(c.x1, c.y1, c.x2, c.y2, c.diameter);
    EXPECT_EQ(Round_Distance(d), c.stored) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_EQ(Metric_Distance('g', c.x1, c.y1, c.x2, c.y2, c.diameter), d);
  }
  EXPECT_NEAR(Great_Circle(0, 0, 90, 0, kEarthDiameterMiles), 6218.78, 0.01);
  EXPECT_NEAR(Great_Circle(0, 0, 90, 0, kEarthDiameterKm), 10008.18, 0.01);
}

TEST(Distance, SameSpotIsZeroInEveryMetric) {
  const double spots[][2] = {{0, 0}, {-73.99, 40.73}, {151.2, -33.87}, {12.5, 89.9}};
  for (const auto& s : spots) {
    // Comparing rounded values lets a tiny nonzero result from the arc cosine still pass as zero.
    for (char m : {'E', 'G', 'M'}) {
      EXPECT_EQ(Round_Distance(Metric_Distance(m, s[0], s[1], s[0], s[1], kEarthDiameterKm)), 0)
          << m << " " << s[0] << "," << s[1];
    }
  }
}

TEST(Distance, ArcCosUsesTheFixedConstants) {
  EXPECT_EQ(ArcCos(0.0), 1.5707963268);
  EXPECT_EQ(ArcCos(1.0), 0.0);
  // Arguments above 1 clamp to 0, and those below -1 clamp to the decimal 3.1415926536.
  EXPECT_EQ(ArcCos(1.0000001), 0.0);
  EXPECT_EQ(ArcCos(-1.0), 3.1415926536);
  EXPECT_EQ(ArcCos(-7.0), 3.1415926536);
  EXPECT_NEAR(ArcCos(0.5), 1.0471975511965976, 1e-15);
  // Negative arguments add the rounded decimal for pi, not the exact value.
  EXPECT_NEAR(ArcCos(-0.5), 3.1415926536 - 1.0471975511965976, 1e-15);
}

TEST(Distance, RoundingHalvesToEven) {
  struct Case {
    double v;
    Int32 r;
  };
  // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, and -0.5 gives 0.
  const std::vector<Case> cases = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-3.5, -4},
      {0.5, 0},
      {-0.5, 0},
      {1.5, 2},
      {2.4999999, 2},
      {2.5000001, 3},
      {-0.4, 0},
      {6218.78, 6219},
      {-1e-300, 0},
      {2147483646.5, 2147483646},
      {-2147483648.0, INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(Round_Distance(c.v), c.r) << c.v;

  // Out of range saturates, NaN gives 0.
  EXPECT_EQ(Round_Distance(1e300), INT32_MAX);
  // The half-even result 2147483648 is one past INT32_MAX, so it saturates.
  EXPECT_EQ(Round_Distance(2147483647.5), INT32_MAX);
  EXPECT_EQ(Round_Distance(-1e300), INT32_MIN);
  EXPECT_EQ(Round_Distance(std::numeric_limits<double>::infinity()), INT32_MAX);
  EXPECT_EQ(Round_Distance(std::nan("")), 0);
  EXPECT_EQ(Round_Half_Even(1e30L), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(Round_Half_Even(-1e30L), std::numeric_limits<std::int64_t>::min());
  // 4503599627370497.5 lies above 2^52 = 4503599627370496, where a double cannot hold the .5, so
  // the long double argument keeps the tie and the odd ...497 rounds to ...498.
  EXPECT_EQ(Round_Half_Even(4503599627370497.5L), 4503599627370498);  // beyond double precision
}

}  // namespace
}  // namespace suite
