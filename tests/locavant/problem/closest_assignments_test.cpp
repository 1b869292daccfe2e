// The closest-assignment comparison of the integrated model: both costs from the cost breakdown,
// Yes keeps the closest assignment as a manual solution, No changes nothing.
#include "locavant/problem/closest_assignments.h"

#include <gtest/gtest.h>

#include "common/format.h"
#include "common/recording.h"
#include "locavant/problem/ilm_model.h"
#include "tests/locavant/fixture.h"

namespace locavant {
namespace {

// Sites 1 and 4 open on a line 0, 10, 30, 60; node 2 (at 10) is served from 4, node 3 from 1.
Problem Crossed() {
  const fixture::Matrix d = {{0, 10, 30, 60}, {10, 0, 20, 50}, {30, 20, 0, 30}, {60, 50, 30, 0}};
  Problem p = fixture::Make_Problem(3, d, {100, 200, 400}, {1000, 0, 0, 1000});
  p.SETTINGS.DEMAND_PER_POP = 0.1;
  ILM_Derive_Costs(p);
  p.NODE[1].LOCATED = p.NODE[4].LOCATED = true;
  const int to[] = {0, 1, 4, 1};
  for (int k = 1; k <= 3; ++k) {
    p.NODE[k].ASSIGNED_TO = static_cast<Word>(to[k]);
    p.NODE[k].ASSIGNED_DIST = d[k - 1][to[k] - 1];
  }
  p.RUN_ALG_CLASS = 2;
  return p;
}

TEST(ClosestAssignments, YesKeepsTheClosestAssignmentAndNoChangesNothing) {
  for (const bool yes : {true, false}) {
    Problem p = Crossed();
    const Extended before = ILM_Cost_Breakdown(p).total_by_category;
    suite::RecordingDialogs dialogs;
    dialogs.answers.push_back(yes);
    Force_Closest_Assignments(p, dialogs);
    ASSERT_EQ(dialogs.log.size(), 1u);
    const std::string& question = dialogs.log[0].text;
    EXPECT_EQ(
        question.rfind("Current TOTAL Cost = " + suite::Format_Number(before, 15, 2) + "\r", 0), 0u)
        << question;
    EXPECT_NE(question.find("\r\rDo you want to make the change?"), std::string::npos);
    if (yes) {
      EXPECT_EQ(p.NODE[2].ASSIGNED_TO, 1);
      EXPECT_EQ(p.NODE[3].ASSIGNED_TO, 1);  // 30 from both: the lower site number
      EXPECT_EQ(p.NODE[3].ASSIGNED_DIST, 30);
      EXPECT_EQ(p.RUN_ALG_CLASS, 1);
      const Extended after = ILM_Cost_Breakdown(p).total_by_category;
      EXPECT_NE(question.find("Closest TOTAL Cost = " + suite::Format_Number(after, 15, 2)),
                std::string::npos);
    } else {
      EXPECT_EQ(p.NODE[2].ASSIGNED_TO, 4);
      EXPECT_EQ(p.NODE[2].ASSIGNED_DIST, 50);
      EXPECT_EQ(p.NODE[3].ASSIGNED_TO, 1);
      EXPECT_EQ(p.RUN_ALG_CLASS, 2);
    }
  }
}

TEST(ClosestAssignments, DemandAtAClosedSiteIsWarnedAbout) {
  Problem p = Crossed();
  p.NODE[3].ASSIGNED_TO = 2;  // not open
  suite::RecordingDialogs dialogs;
  Force_Closest_Assignments(p, dialogs);
  ASSERT_GE(dialogs.log.size(), 2u);
  EXPECT_EQ(dialogs.log[0].text,
            "In KovaForceAssignments\rTemp_total = 30.00\rTotal Assigned Demand = 70.00");
}

}  // namespace
}  // namespace locavant
