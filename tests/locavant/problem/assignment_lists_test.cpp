// The lists of the forced-assignment form and a reassignment by hand.
#include <gtest/gtest.h>

#include "locavant/problem/assignment_lists.h"
#include "locavant/problem/coverage.h"
#include "tests/locavant/fixture.h"

namespace locavant {
namespace {

// Four demand nodes on a line and a candidate site; sites 1, 3 and 5 open.
Problem Line() {
  Problem p = fixture::Make_Problem(
      4, {{0, 2, 6, 9, 4}, {2, 0, 4, 7, 3}, {6, 4, 0, 3, 5}, {9, 7, 3, 0, 8}, {4, 3, 5, 8, 0}});
  fixture::Open_Sites(p, {1, 3, 5});
  List_Open_Sites(p);
  for (int j = 1; j <= 4; ++j) {
    p.NODE[j].ASSIGNED_TO = static_cast<Word>(j <= 2 ? 1 : 3);
    p.NODE[j].ASSIGNED_DIST = p.DIST[j][p.NODE[j].ASSIGNED_TO];
  }
  return p;
}

TEST(AssignmentLists, FacilityFirstThenTheOtherOpenSitesNearestFirst) {
  Problem p = Line();
  std::vector<FacilityChoice> choices = Facility_Choices(p, 2);
  ASSERT_EQ(choices.size(), 3u);
  EXPECT_EQ(choices[0].line, " ASS TO:    1 Dist = 2");
  EXPECT_EQ(choices[1].line, "            5 Dist = 3");
  EXPECT_EQ(choices[2].line, "            3 Dist = 4");

  p.NAMES_PRESENT = true;
  p.NODE[1].NAME = "Ashby";
  p.NODE[2].NAME = "Brent";
  EXPECT_EQ(Facility_Choices(p, 2)[0].line, " ASS TO:    1 Ashby                     Dist = 2");
  EXPECT_EQ(Demand_Node_Lines(p)[1], "   2 Brent");
  EXPECT_TRUE(Facility_Choices(p, 5).empty());  // not a demand node
}

TEST(AssignmentLists, ReassigningMakesTheSolutionManual) {
  Problem p = Line();
  p.RUN_ALG_CLASS = 2;
  Assign_Demand(p, 2, 1);  // the facility it has
  EXPECT_EQ(p.RUN_ALG_CLASS, 2);
  Assign_Demand(p, 2, 5);
  EXPECT_EQ(p.NODE[2].ASSIGNED_TO, 5);
  EXPECT_EQ(p.NODE[2].ASSIGNED_DIST, 3);
  EXPECT_EQ(p.RUN_ALG_CLASS, 1);
}

}  // namespace
}  // namespace locavant
