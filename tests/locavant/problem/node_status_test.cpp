/*
 * Tests the rules for changing node statuses: STATUS is 1 for forced, -1 for excluded and 0 for
 * allowed, while INITIAL_SOLN is a separate flag. Apply_Node_Request handles a selection in
 * ascending node order, refuses each change that is not possible with its own message, applies the
 * rest, and returns whether anything changed. Status changes set DOMINATION_STALE. The bulk
 * buttons, menu and count lines, the forced-nodes report and print, and saving and reading status
 * and solution files through recorded dialogs are checked too.
 */
#include "locavant/problem/node_status.h"

#include <gtest/gtest.h>

#include "common/recording.h"
#include "locavant/problem/status_file.h"
#include "tests/locavant/fixture.h"

namespace locavant {
namespace {

// Every distance is 1 and nodes are named N1 to Nn; DOMINATION_STALE is cleared so a test can see
// whether a call sets it again.
Problem Nodes(int n) {
  fixture::Matrix d(n, std::vector<Int32>(n, 1));
  std::vector<std::string> names;
  for (int i = 1; i <= n; ++i) names.push_back("N" + std::to_string(i));
  Problem p = fixture::Make_Problem(n, d, {}, {}, names);
  p.DOMINATION_STALE = false;
  return p;
}

std::vector<int> Statuses(const Problem& p) {
  std::vector<int> s;
  for (int i = 1; i <= p.Numbnodes; ++i) s.push_back(p.NODE[i].STATUS);
  return s;
}

TEST(NodeRequests, ForcingTwiceIsRefused) {
  Problem p = Nodes(6);
  suite::RecordingDialogs dialogs;
  const std::vector<int> five = {5};
  // True because node 5 changed; the second call refuses its only node and so returns false.
  EXPECT_TRUE(Apply_Node_Request(p, NodeRequest::Force, five, dialogs));
  EXPECT_TRUE(p.DOMINATION_STALE);
  EXPECT_FALSE(Apply_Node_Request(p, NodeRequest::Force, five, dialogs));
  EXPECT_EQ(p.NODE[5].STATUS, 1);
  EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Node 5 already forced... Request Ignored"});
  EXPECT_EQ(dialogs.log[0].kind, suite::MessageKind::Warning);
}

TEST(NodeRequests, EachRefusalIsReportedAndTheRestApplied) {
  // Node 1 forced, node 2 excluded, node 3 initial, node 4 allowed.
  struct Case {
    NodeRequest request;
    std::vector<int> statuses;
    std::vector<std::string> messages;
  };
  // Each expected status list shows refused nodes left as they were; Exclude refuses node 3
  // because it is in the initial solution, and that message is kept exactly as the code prints it.
  const std::vector<Case> cases = {
      {NodeRequest::Force, {1, 1, 1, 1}, {"Node 1 already forced... Request Ignored"}},
      {NodeRequest::Unforce,
       {0, -1, 0, 0},
       {"Node 2 not forced... Request Ignored", "Node 3 not forced... Request Ignored",
        "Node 4 not forced... Request Ignored"}},
      {NodeRequest::Exclude,
       {-1, -1, 0, -1},
       {"Node 2 already excluded... Request Ignored",
        "Node 3 is in INITIAL solution.  It cannot be exclued"}},
      {NodeRequest::Allow,
       {1, 0, 0, 0},
       {"Node 1 not excluded... Request Ignored", "Node 3 not excluded... Request Ignored",
        "Node 4 not excluded... Request Ignored"}},
  };
  for (const Case& c : cases) {
    Problem p = Nodes(4);
    p.NODE[1].STATUS = 1;
    p.NODE[2].STATUS = -1;
    p.NODE[3].INITIAL_SOLN = true;
    suite::RecordingDialogs dialogs;
    // Given out of order, the nodes are still handled and reported in ascending order.
    const std::vector<int> selected = {4, 2, 3, 1};  // taken in ascending order
    Apply_Node_Request(p, c.request, selected, dialogs);
    EXPECT_EQ(Statuses(p), c.statuses);
    EXPECT_EQ(dialogs.Texts(), c.messages);
  }
}

TEST(NodeRequests, NothingSelectedOrNoSuchNode) {
  Problem p = Nodes(3);
  suite::RecordingDialogs dialogs;
  // An empty selection and node numbers outside 1..3 are refused without touching any status or
  // DOMINATION_STALE.
  EXPECT_FALSE(Apply_Node_Request(p, NodeRequest::Force, {}, dialogs));
  const std::vector<int> outside = {0, 4};
  EXPECT_FALSE(Apply_Node_Request(p, NodeRequest::Exclude, outside, dialogs));
  EXPECT_EQ(dialogs.Texts(),
            (std::vector<std::string>{"You must select a node",
                                      "Node 0 does not exist... Request Ignored",
                                      "Node 4 does not exist... Request Ignored"}));
  EXPECT_EQ(Statuses(p), (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(p.DOMINATION_STALE);
}

TEST(NodeStatus, AllNodeButtonsWordsCountsAndClosing) {
  Problem p = Nodes(4);
  p.NODE[2].INITIAL_SOLN = true;
  p.NODE[3].INITIAL_SOLN = true;
  p.NODE[3].STATUS = 1;  // initial and required: shows as required
  // Excludes every node except those in the initial solution; node 3, forced as well as initial,
  // keeps status 1.
  Disallow_All(p);
  EXPECT_TRUE(p.DOMINATION_STALE);
  EXPECT_EQ(Statuses(p), (std::vector<int>{-1, 0, 1, -1}));
  EXPECT_EQ(Force_Menu_Line(p, 1), "   1   EXCLUDED   N1");
  EXPECT_EQ(Force_Menu_Line(p, 2), "   2   INITIAL    N2");
  EXPECT_EQ(Force_Menu_Line(p, 3), "   3   REQUIRED   N3");
  EXPECT_EQ(Status_Count_Lines(Count_Status_Words(p)),
            (std::vector<std::string>{"0 Allowed Nodes", "2 Excluded Nodes", "1 Required Nodes",
                                      "1 Initialized Nodes"}));
  EXPECT_TRUE(Force_Menu_Can_Close(p));

  // Resets every status to 0 but leaves INITIAL_SOLN untouched.
  Permit_All(p);
  EXPECT_EQ(Statuses(p), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_TRUE(p.NODE[2].INITIAL_SOLN);
  EXPECT_EQ(Status_Word(p.NODE[4]), "ALLOWED ");

  Clear_Initial_Solution(p);
  // Once the initial solution is cleared, Disallow_All excludes all four nodes, and then the menu
  // may not close.
  Disallow_All(p);
  EXPECT_FALSE(Force_Menu_Can_Close(p));
  EXPECT_FALSE(p.INITIAL_FROM_FILE);
}

TEST(ForcedNodesReport, ListsAndPrint) {
  Problem p = Nodes(5);
  p.NODE[1].STATUS = 1;
  // A node that is forced and initial appears only in the forced list, so the initial list stays
  // empty.
  p.NODE[1].INITIAL_SOLN = true;  // listed only as forced
  p.NODE[2].STATUS = -1;
  p.NODE[4].STATUS = 1;
  const ForcedNodesLists lists = Forced_Nodes_Lists(p);
  EXPECT_EQ(lists.forced, (std::vector<std::string>{"   1 N1", "   4 N4"}));
  EXPECT_EQ(lists.excluded, std::vector<std::string>{"   2 N2"});
  EXPECT_TRUE(lists.initial.empty());
  EXPECT_EQ(Forced_Nodes_Headings(lists),
            (std::vector<std::string>{"2 Nodes Forced Into Solution",
                                      "1 Nodes Excluded From Solution", "0 Nodes Initialized"}));

  // Building the print also stores the forced count in NUMB_FORCED_IN.
  const suite::PrintDocument doc = Forced_Nodes_Print(p);
  EXPECT_EQ(p.NUMB_FORCED_IN, 2);
  EXPECT_EQ(doc.title, "FORCED NODES SUMMARY");
  std::vector<std::string> text;
  std::vector<std::string> bold;
  for (const auto& line : doc.lines) {
    text.push_back(line.text);
    if (line.bold) bold.push_back(line.text);
  }
  // Each section is two blank lines, a bold heading, a blank line, then its entries; the last
  // section has no entries.
  EXPECT_EQ(text, (std::vector<std::string>{"", "", "2 Nodes Forced Into Solution", "", "   1 N1",
                                            "   4 N4", "", "", "1 Nodes Excluded From Solution", "",
                                            "   2 N2", "", "", "0 Nodes Initialized", ""}));
  EXPECT_EQ(bold,
            (std::vector<std::string>{"2 Nodes Forced Into Solution",
                                      "1 Nodes Excluded From Solution", "0 Nodes Initialized"}));
}

TEST(NodeStatusFiles, StatusAndSolutionThroughTheDialogs) {
  Problem p = Nodes(3);
  p.NODE[2].STATUS = -1;
  p.NODE[1].LOCATED = true;
  const std::string status_path = fixture::Temp_Path("dialogs.FOR");
  const std::string sol_path = fixture::Temp_Path("dialogs.SOL");
  std::remove(status_path.c_str());
  std::remove(sol_path.c_str());

  suite::RecordingDialogs dialogs;
  // Names are used in order: the first by the status save, the second by the solution save, which
  // also stores it as INITIAL_FILE_NAME.
  dialogs.file_names = {status_path, sol_path};
  EXPECT_TRUE(Write_Status_To_Disk(p, dialogs));
  EXPECT_TRUE(Write_Solution_To_Disk(p, dialogs));
  EXPECT_EQ(p.INITIAL_FILE_NAME, sol_path);
  EXPECT_EQ(dialogs.file_requests[0].filter, "Forced Node Files|*.FOR|All Files|*.*");
  EXPECT_EQ(dialogs.file_requests[0].default_ext, "FOR");
  EXPECT_EQ(dialogs.file_requests[1].filter, "Solution File|*.SOL|All Files|*.*");

  // A cancelled save forgets the name.
  EXPECT_FALSE(Write_Solution_To_Disk(p, dialogs));
  EXPECT_EQ(p.INITIAL_FILE_NAME, "");

  Problem q = Nodes(3);
  // The first name does not exist, so the read asks again and takes the status file; the third
  // name is then the solution file.
  dialogs.file_names = {fixture::Temp_Path("missing.FOR"), status_path, sol_path};
  EXPECT_TRUE(Read_Status_From_Disk(q, dialogs));
  EXPECT_TRUE(dialogs.Saw("does not exist... Try again."));
  EXPECT_EQ(Statuses(q), (std::vector<int>{0, -1, 0}));
  q.DOMINATION_STALE = false;
  // Node 1 was located in p, so the file marks it initial in q; q has nothing located, so the
  // result differs from the held solution.
  const InitialReadResult r = Read_Initial_Solution(q, dialogs);
  EXPECT_TRUE(r.read);
  EXPECT_TRUE(r.differs_from_held);  // node 1 initial, nothing located in q
  EXPECT_TRUE(q.NODE[1].INITIAL_SOLN);
  EXPECT_TRUE(q.INITIAL_FROM_FILE);
  EXPECT_TRUE(q.DOMINATION_STALE);
  EXPECT_EQ(q.INITIAL_FILE_NAME, sol_path);
  EXPECT_EQ(dialogs.file_requests.back().filter, "Solution Files|*.SOL|All Files|*.*");

  // Cancelled: nothing read, nothing changed.
  const InitialReadResult none = Read_Initial_Solution(q, dialogs);
  EXPECT_FALSE(none.read);
  EXPECT_FALSE(none.differs_from_held);
}

}  // namespace
}  // namespace locavant
