/*
 * Tests saving and reading assignment files. Each line of such a file holds an open site followed
 * by the demand nodes it serves. Every test starts from the small line problem built by Ilm and
 * sets open sites and assignments. It then calls Save_Assignments, Read_Assignment_File or
 * Force_Closest_Assignments through a RecordingDialogs object. That object supplies queued file
 * names and yes/no answers and records every message shown. Afterwards the test checks the node
 * fields and the exact message texts.
 */
#include "locavant/problem/assignment_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/recording.h"
#include "locavant/problem/coverage.h"
#include "tests/locavant/fixture.h"
#include "tests/support/files.h"

namespace locavant {
namespace {

// Demand nodes 1..3 and candidate sites 4..9 on a line: node 1 at 0, 2 at 100, 3 at 10, site 4
// at 5, site 9 at 95.
Problem Ilm() {
  Problem p = fixture::Make_Euclidean_Problem(
      3, {{0, 0}, {100, 0}, {10, 0}, {5, 0}, {50, 0}, {60, 0}, {70, 0}, {80, 0}, {95, 0}});
  p.SOLVED_MODEL = 'V';
  // With coverage distance 6, site 4 (at 5) covers nodes 1 and 3 at distance 5 each, and site 9
  // (at 95) covers node 2 at distance 5. No other site is within 6 of any demand node.
  fixture::Set_Coverage(p, 6);
  return p;
}

// A zero entry means unassigned and is given distance 0, so row DIST[k][0] is never read.
void Assign(Problem& p, const std::vector<int>& to) {
  for (int k = 1; k <= 3; ++k) {
    p.NODE[k].ASSIGNED_TO = static_cast<Word>(to[k - 1]);
    p.NODE[k].ASSIGNED_DIST = to[k - 1] ? p.DIST[k][to[k - 1]] : 0;
  }
}

// Besides collecting ASSIGNED_TO for each demand node, it checks that ASSIGNED_DIST still matches
// the distance matrix after the code under test ran.
std::vector<int> Assigned_To(const Problem& p) {
  std::vector<int> out;
  for (int k = 1; k <= p.NUMB_DEMANDS; ++k) {
    out.push_back(p.NODE[k].ASSIGNED_TO);
    EXPECT_EQ(p.NODE[k].ASSIGNED_DIST, p.DIST[k][p.NODE[k].ASSIGNED_TO]) << "node " << k;
  }
  return out;
}

std::string Write_File(const std::string& name, const std::string& bytes) {
  const std::string path = fixture::Temp_Path(name);
  // Binary mode keeps the \r\n line ends byte for byte.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

const char* kUnable = "UNABLE TO ASSIGN DEMANDS TO FACILITIES IN FILE";
const char* kFallback =
    "Errors detected in assigning demands or in locating facilities.\r"
    "Solution returned will NOT agree with that stored in the file.\r"
    "Some assignments will be based only on distance to nearest facility.";

TEST(AssignmentFile, WritesOneLinePerOpenSite) {
  Problem p = Ilm();
  fixture::Open_Sites(p, {9, 4});
  Assign(p, {4, 9, 4});
  // Sites come out in ascending order even though they were opened as {9, 4}. Each site is
  // followed by its demand nodes, and every number ends with a space; the saved file adds \r\n to
  // each line.
  EXPECT_EQ(Assignment_File_Lines(p), (std::vector<std::string>{"4 1 3 ", "9 2 "}));
  const std::string path = fixture::Temp_Path("write.ass");
  // Removing any earlier file means the first save meets no replace question.
  std::remove(path.c_str());
  suite::RecordingDialogs dialogs;
  dialogs.file_names = {path};
  EXPECT_TRUE(Save_Assignments(p, dialogs));
  EXPECT_EQ(test_support::File_Bytes(path), "4 1 3 \r\n9 2 \r\n");
  EXPECT_EQ(dialogs.file_requests[0].title, "Assignment File Name");
  EXPECT_EQ(dialogs.file_requests[0].default_ext, "ASS");

  // Replacing asks on two lines; No reopens the dialog, which is then cancelled.
  dialogs.file_names = {path};
  // After No, the file name list is used up, so the reopened dialog is cancelled and the save
  // returns false with a single beep.
  dialogs.answers = {false};
  EXPECT_FALSE(Save_Assignments(p, dialogs));
  EXPECT_EQ(dialogs.Texts(),
            (std::vector<std::string>{"File [" + path + "] exists.... \rDo you want to replace it?",
                                      "ASSIGNMENT FILE WILL NOT BE SAVED"}));
  EXPECT_EQ(dialogs.beeps, 1);
}

TEST(AssignmentFile, ForcingFacilitiesOpensAndRequiresThem) {
  Problem p = Ilm();
  fixture::Open_Sites(p, {4});
  Assign(p, {4, 4, 4});
  // These statuses are set on purpose; the loop below expects every status to end as 0 or 1, so
  // forcing facilities replaces earlier forced-in and forced-out marks.
  p.NODE[2].STATUS = -1;
  p.NODE[5].STATUS = 1;
  // The file has a blank line and a facility written as -9; the checks expect site 9 to be opened
  // from that line.
  const std::string path = Write_File("force.ass", "4 1 3 \r\n  \r\n-9 2 \r\n");
  suite::RecordingDialogs dialogs;
  EXPECT_TRUE(Read_Assignment_File(p, AssignmentReadMode::ForceFacilities, path, dialogs));
  EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"File read and nodes reassigned ok ... "});
  EXPECT_EQ(dialogs.log[0].kind, suite::MessageKind::Information);
  for (int i = 1; i <= 9; ++i) {
    const bool open = i == 4 || i == 9;
    EXPECT_EQ(p.NODE[i].STATUS, open ? 1 : 0) << i;
    EXPECT_EQ(p.NODE[i].LOCATED, open) << i;
  }
  EXPECT_EQ(p.NUMB_OPEN, 2);
  EXPECT_EQ(Assigned_To(p), (std::vector<int>{4, 9, 4}));
  // A successful read marks the solution with class 1, as an accepted closest assignment does
  // below.
  EXPECT_EQ(p.RUN_ALG_CLASS, 1);
  // Cover counts follow the new open set: site 9 covers node 2, site 4 nodes 1 and 3.
  EXPECT_EQ(p.NODE[2].NTIMES, 1);
  EXPECT_EQ(p.NODE[1].NTIMES, 1);
}

TEST(AssignmentFile, FacilityNotOpenFallsBackToNearestOpenSite) {
  Problem p = Ilm();
  fixture::Open_Sites(p, {4, 5});
  Assign(p, {5, 5, 5});
  const std::string path = Write_File("same.ass", "4 1 3\r\n9 2\r\n");
  suite::RecordingDialogs dialogs;
  // Site 9 is not open (open: 4, 5), so the read fails. Nearest open site: node 1 at 0 goes to 4
  // (5 away), node 2 at 100 to 5 (50 versus 95), node 3 at 10 to 4.
  EXPECT_FALSE(Read_Assignment_File(p, AssignmentReadMode::SameLocations, path, dialogs));
  EXPECT_EQ(dialogs.Texts(),
            (std::vector<std::string>{"Node 9 used as a facility in file " + path +
                                          "\rBut it is not a facility ... " + "\r" + kUnable,
                                      kFallback}));
  // Every node went to its nearest open site; the open sites are unchanged.
  EXPECT_EQ(Assigned_To(p), (std::vector<int>{4, 5, 4}));
  EXPECT_TRUE(p.NODE[5].LOCATED);
  EXPECT_FALSE(p.NODE[9].LOCATED);
}

TEST(AssignmentFile, UnassignedDemandNodesKeepOrFindAFacility) {
  // The file is valid for its facilities, but node 2 is missing and 7 is no demand node.
  Problem p = Ilm();
  fixture::Open_Sites(p, {4, 9});
  Assign(p, {9, 9, 9});
  const std::string path = Write_File("partial.ass", "4 1 7\r\n9 3\r\n");
  suite::RecordingDialogs dialogs;
  EXPECT_FALSE(Read_Assignment_File(p, AssignmentReadMode::SameLocations, path, dialogs));
  EXPECT_EQ(dialogs.Texts(),
            (std::vector<std::string>{"Some Demand Nodes not assigned ... \rOr Invalid Demand "
                                      "Node numbers read ... \r" +
                                          std::string(kUnable),
                                      kFallback}));
  // Nodes 1 and 3 keep facility 9; node 2 (not in the file) goes to its nearest, 9.
  EXPECT_EQ(Assigned_To(p), (std::vector<int>{9, 9, 9}));

  // Forcing a file with no usable facility opens node 1 alone.
  Problem q = Ilm();
  fixture::Open_Sites(q, {4});
  Assign(q, {4, 4, 4});
  // Neither 0 nor x is a usable facility, and three messages are expected, the second naming x.
  const std::string bad = Write_File("bad.ass", "0 1 2 3\r\nx 1\r\n");
  suite::RecordingDialogs d2;
  EXPECT_FALSE(Read_Assignment_File(q, AssignmentReadMode::ForceFacilities, bad, d2));
  EXPECT_EQ(d2.Texts().size(), 3u);
  EXPECT_EQ(d2.Texts()[1], "Node x used as a facility in file " + bad +
                               "\rBut it is not a valid facility number ... \r" + kUnable);
  EXPECT_EQ(q.NUMB_OPEN, 1);
  EXPECT_EQ(q.OPEN_SITES[1], 1);
  EXPECT_EQ(q.NODE[1].STATUS, 1);
  EXPECT_FALSE(q.NODE[4].LOCATED);
  EXPECT_EQ(Assigned_To(q), (std::vector<int>{1, 1, 1}));
}

TEST(AssignmentFile, ClosestAssignmentsAskBeforeKeeping) {
  Problem p = Ilm();
  fixture::Open_Sites(p, {4, 9});
  Assign(p, {9, 4, 9});
  // A stand-in total cost: demand-weighted distance.
  auto cost = [](Problem& q) { return Assignment_Cost(q); };
  suite::RecordingDialogs no;
  // No answer is queued, so the question is answered No. Current cost 275 is 95 + 95 + 85 for
  // nodes 1, 2, 3 at sites 9, 4, 9, and the closest cost 15 is 5 for each node. The difference is
  // -260, which is -260 / 275 * 100 = -94.545455 percent.
  EXPECT_FALSE(Force_Closest_Assignments(p, cost, no));
  EXPECT_EQ(Assigned_To(p), (std::vector<int>{9, 4, 9}));
  EXPECT_EQ(no.Texts(), std::vector<std::string>{
                            "Current TOTAL Cost = 275.00\rClosest TOTAL Cost = 15.00\r\r"
                            "Cost Difference    = -260.00\r\rPercent Difference = -94.545455\r\r"
                            "Do you want to make the change?"});
  EXPECT_EQ(no.log[0].kind, suite::MessageKind::Information);

  suite::RecordingDialogs yes;
  yes.answers = {true};
  // Resetting the class to 0 shows that accepting the change is what sets it to 1.
  p.RUN_ALG_CLASS = 0;
  EXPECT_TRUE(Force_Closest_Assignments(p, cost, yes));
  EXPECT_EQ(Assigned_To(p), (std::vector<int>{4, 9, 4}));
  EXPECT_EQ(p.RUN_ALG_CLASS, 1);
}

}  // namespace
}  // namespace locavant
