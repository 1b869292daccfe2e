#include <gtest/gtest.h>

#include <cmath>

#include "locavant/problem/problem.h"
#include "tests/locavant/fixture.h"

namespace locavant {
namespace {

using fixture::Make_Problem;

TEST(Evaluation, EqualDistancesGoToTheLowerOpenNode) {
  // Demand node 1 is 5 away from both open sites 2 and 3.
  Problem p = Make_Problem(3, {{0, 5, 5}, {5, 0, 7}, {5, 7, 0}}, {2, 1, 1});
  const NearestResult none = Nearest_Open(p, 1);
  EXPECT_EQ(none.facility, 0);
  EXPECT_EQ(none.distance, 200000000.0);

  p.NODE[3].LOCATED = true;
  p.NODE[2].LOCATED = true;
  const NearestResult r = Nearest_Open(p, 1);
  EXPECT_EQ(r.facility, 2);
  EXPECT_EQ(r.distance, 5.0);
  EXPECT_EQ(Median_Objective(p), 10.0);
  EXPECT_EQ(p.NODE[1].ASSIGNED_TO, 2);
  EXPECT_EQ(p.NODE[1].ASSIGNED_DIST, 5);
  EXPECT_EQ(p.NODE[2].ASSIGNED_TO, 2);
  EXPECT_EQ(p.NODE[3].ASSIGNED_TO, 3);
}

// 2^-53 * (1 + 2^-52 + 2^-60): exact in extended precision, rounded up on its own to a double.
// Added to 1 in extended precision the sum rounds down to 1 + 2^-53 and then, as a double, to 1;
// added as a double it would give 1 + 2^-52.
const Extended kTiny = std::ldexp(1.0L + std::ldexp(1.0L, -52) + std::ldexp(1.0L, -60), -53);

TEST(Evaluation, DoubleSumsTakeEachStepInExtendedPrecision) {
  Problem p = Make_Problem(3, {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}}, {1, kTiny, 7}, {1, kTiny, 5});
  for (const int i : {1, 2}) {
    p.NODE[i].LOCATED = true;
    p.NODE[i].SOLN_MARK = 1;
  }
  EXPECT_EQ(Open_Fixed_Cost(p), 1.0);
  EXPECT_EQ(Open_Fixed_Cost_Marked(p), 1.0);

  // Nodes covered 150 and 100 times share the last class; node 3 is uncovered.
  p.NODE[1].NTIMES = 150;
  p.NODE[2].NTIMES = 100;
  const CoverHistogram h = Cover_Histogram(p);
  EXPECT_EQ(h.count[100], 2);
  EXPECT_EQ(h.demand[100], 1.0);
  EXPECT_EQ(h.count[0], 1);
  EXPECT_EQ(h.demand[0], 7.0);
}

}  // namespace
}  // namespace locavant
