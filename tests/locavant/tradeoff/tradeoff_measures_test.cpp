// The curve measures: exact values on a three-point curve, an independent numeric integral of
// the convex preference, and the degenerate curves.
#include <gtest/gtest.h>

#include <algorithm>

#include "locavant/tradeoff/tradeoff_measures.h"

namespace locavant {
namespace {

Problem Curve(const std::vector<std::pair<Extended, Extended>>& coverage_objective) {
  Problem p;
  p.TOTAL_DEMAND = 100;
  for (const auto& [c, z] : coverage_objective) p.TRADEOFF_LIST.push_back({z, c, 0, {}});
  return p;
}

// The integral over t of the smallest t x + (1 - t) y over all points, by the midpoint rule.
double Numeric_Icp(const std::vector<double>& x, const std::vector<double>& y) {
  constexpr int kSteps = 200000;
  double sum = 0;
  for (int i = 0; i < kSteps; ++i) {
    const double t = (i + 0.5) / kSteps;
    double best = 1e300;
    for (std::size_t k = 0; k < x.size(); ++k) best = std::min(best, t * x[k] + (1 - t) * y[k]);
    sum += best / kSteps;
  }
  return sum;
}

TEST(TradeoffMeasures, ThreePointCurve) {
  // Ascending coverage, as the run leaves the list: percent uncovered 100, 50, 0 and average
  // distances 2, 2.5, 4, normalised to (1, 0), (0.5, 0.25), (0, 1).
  Problem p = Curve({{0, 200}, {50, 250}, {100, 400}});
  Tradeoff_Measures(p);
  EXPECT_NEAR(p.ICP_VALUE_NORM, 7.0 / 30, 1e-12);
  EXPECT_NEAR(p.IPF_VALUE_NORM, 11.0 / 60, 1e-12);
  EXPECT_NEAR(p.ICP_VALUE, Numeric_Icp({0, 50, 100}, {4, 2.5, 2}), 1e-6);
}

TEST(TradeoffMeasures, DegenerateCurvesGiveOne) {
  const std::vector<std::vector<std::pair<Extended, Extended>>> cases = {
      {},                                 // no point
      {{40, 300}},                        // one point
      {{40, 300}, {40, 200}},             // equal percent uncovered at the ends
      {{30, 300}, {60, 500}, {90, 300}},  // equal average distance at the ends
  };
  for (const auto& c : cases) {
    Problem p = Curve(c);
    p.ICP_VALUE = p.IPF_VALUE = p.ICP_VALUE_NORM = p.IPF_VALUE_NORM = 0;
    Tradeoff_Measures(p);
    EXPECT_EQ(p.ICP_VALUE, 1);
    EXPECT_EQ(p.IPF_VALUE, 1);
    EXPECT_EQ(p.ICP_VALUE_NORM, 1);
    EXPECT_EQ(p.IPF_VALUE_NORM, 1);
  }
}

// A point straight above the last supported one offers no finite slope: the walk ends there
// instead of looking for ever, and the dominated point takes no part.
TEST(TradeoffMeasures, WalkEndsWhenNoSlopeRemains) {
  EXPECT_NEAR(Integrated_Convex_Preference({0, 0, 1}, {1, 0.5, 0}), 1.0 / 6, 1e-12);
  EXPECT_NEAR(Integrated_Convex_Preference({0, 0, 1}, {1, 0.5, 0}),
              Numeric_Icp({0, 0, 1}, {1, 0.5, 0}), 1e-6);
  // A point at the origin has no share of its own and adds nothing.
  EXPECT_NEAR(Integrated_Preference_Functional({0, 0, 1}, {1, 0, 0}), 0, 1e-12);
}

}  // namespace
}  // namespace locavant
