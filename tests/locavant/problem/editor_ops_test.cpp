/*
 * Tests editor operations on a problem. These are recomputing the distance matrix from editor
 * settings, deleting a node, writing grid cell text back into node and distance fields, and saving
 * node data and distances to files. Most tests use On_A_Line, so distances are 10 * |i - j|. Each
 * operation runs with a RecordingDialogs object that supplies file names and answers. The test
 * then compares DIST, node records, NEAREST_SITES rows and the logged messages.
 */
#include "locavant/problem/editor_ops.h"

#include <gtest/gtest.h>

#include "common/recording.h"
#include "common/text_file.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/node_file.h"
#include "tests/locavant/fixture.h"
#include "tests/support/files.h"

namespace locavant {
namespace {

using suite::MessageKind;

// n nodes on a line at x = 0, 10, 20, ... (distance 10 * |i - j|).
Problem On_A_Line(int n, int n_demands) {
  std::vector<std::pair<double, double>> points;
  // The first n_demands points become demand nodes and the rest are extra candidate sites.
  for (int i = 0; i < n; ++i) points.push_back({10.0 * i, 0});
  return fixture::Make_Euclidean_Problem(n_demands, points);
}

// NEAREST_SITES rows are indexed from 1, so entry 0 is skipped and Numbnodes entries are returned.
std::vector<Word> Nearest_Row(const Problem& p, int i) {
  return std::vector<Word>(p.NEAREST_SITES[i].begin() + 1,
                           p.NEAREST_SITES[i].begin() + 1 + p.Numbnodes);
}

TEST(MatrixUpdate, DefaultsChangeNothingAndNeedNoScaling) {
  Problem p = On_A_Line(4, 4);
  const auto before = p.DIST;
  suite::RecordingDialogs dialogs;
  // Default settings must leave DIST untouched and log exactly these two messages.
  EXPECT_TRUE(Matrix_Update(p, EditorSettings{}, dialogs));
  EXPECT_EQ(p.DIST, before);
  EXPECT_EQ(dialogs.log, (std::vector<suite::LoggedMessage>{
                             {MessageKind::Plain, "Cover Dist Local = 10"},
                             {MessageKind::Information,
                              "<<< NO SCALING OF DISTANCES IS NEEDED.  NONE WILL BE DONE >>>"}}));
}

TEST(MatrixUpdate, EquationsApplyAndNearestListsFollow) {
  Problem p = On_A_Line(4, 4);
  EditorSettings s;
  s.EDIT_CRIT_DIST = 10;
  s.equations[3] = {5, 1, 1};    // far off-diagonal: +5
  s.equations[1] = {100, 1, 1};  // near off-diagonal: +100, now farther than the far nodes
  suite::RecordingDialogs dialogs;
  ASSERT_TRUE(Matrix_Update(p, s, dialogs));
  EXPECT_EQ(p.DIST[1][1], 0);
  EXPECT_EQ(p.DIST[1][2], 110);
  EXPECT_EQ(p.DIST[1][3], 25);
  EXPECT_EQ(p.DIST[4][1], 35);
  // Node 1 is now 0 from itself, 25 from node 3, 35 from node 4 and 110 from node 2. Its nearest
  // list follows that order, so it is rebuilt after the update.
  EXPECT_EQ(Nearest_Row(p, 1), (std::vector<Word>{1, 3, 4, 2}));

  // A negative cell refuses the update and keeps the matrix.
  p.DIST[2][3] = -4;
  const auto before = p.DIST;
  // A negative entry makes the update return false and keep the matrix, with a warning as the last
  // message.
  EXPECT_FALSE(Matrix_Update(p, s, dialogs));
  EXPECT_EQ(p.DIST, before);
  EXPECT_EQ(dialogs.log.back().kind, MessageKind::Warning);
}

TEST(RemoveNode, ShiftsRecordsRowsAndColumns) {
  // 10 demand nodes and 3 extra sites.
  Problem p = On_A_Line(13, 10);
  for (int i = 1; i <= 13; ++i) p.NODE[i].NAME = "n" + std::to_string(i);
  fixture::Set_Coverage(p, 10);
  fixture::Open_Sites(p, {3, 12});
  Median_Objective(p);  // nodes 1..7 go to site 3, nodes 8..10 to site 12
  // A full copy is kept so renumbered names and distances can be compared with their old
  // positions.
  const Problem old = p;

  suite::RecordingDialogs dialogs;
  // Deleting demand node 2 shifts every later node down one place. Open sites 3 and 12 become 2
  // and 11, node 1 stays with its site (now 2), and old node 10 (now 9) stays with its site (now
  // 11).
  ASSERT_TRUE(Remove_Node(p, 2, dialogs));
  EXPECT_EQ(dialogs.log,
            (std::vector<suite::LoggedMessage>{{MessageKind::Plain, "Delete No = 2"},
                                               {MessageKind::Plain, "Numbnodes = 12"}}));
  EXPECT_EQ(p.Numbnodes, 12);
  EXPECT_EQ(p.NUMB_DEMANDS, 9);
  for (int i = 1; i <= 12; ++i) {
    // New index i held old node i below the deleted index and old node i + 1 from there on.
    const int was = i < 2 ? i : i + 1;
    EXPECT_EQ(p.NODE[i].NAME, old.NODE[was].NAME);
    for (int j = 1; j <= 12; ++j) {
      const int was_j = j < 2 ? j : j + 1;
      ASSERT_EQ(p.DIST[i][j], old.DIST[was][was_j]) << i << "," << j;
    }
    // Every nearest list is a permutation of the remaining nodes, nearest first.
    std::vector<Word> row = Nearest_Row(p, i);
    // On a line only the node itself is at distance 0, so it must come first in its own list.
    EXPECT_EQ(row[0], i);
    std::sort(row.begin(), row.end());
    for (int k = 0; k < 12; ++k) EXPECT_EQ(row[k], k + 1);
  }
  // The held solution follows the renumbering; the cover lists wait for a rebuild.
  EXPECT_EQ(p.NUMB_OPEN, 2);
  EXPECT_EQ(p.OPEN_SITES[1], 2);
  EXPECT_EQ(p.OPEN_SITES[2], 11);
  EXPECT_EQ(p.NODE[1].ASSIGNED_TO, 2);
  EXPECT_EQ(p.NODE[9].ASSIGNED_TO, 11);
  EXPECT_FALSE(p.COVER_LISTS_BUILT);
  for (int i = 1; i <= 12; ++i) EXPECT_TRUE(p.NODE[i].COVER_LIST.empty());

  // Removing an open site clears the references to it.
  ASSERT_TRUE(Remove_Node(p, 2, dialogs));
  EXPECT_EQ(p.NODE[1].ASSIGNED_TO, 0);
  EXPECT_EQ(p.NUMB_OPEN, 1);
}

TEST(RemoveNode, Refusals) {
  Problem one = On_A_Line(1, 1);
  Problem three = On_A_Line(3, 3);
  suite::RecordingDialogs dialogs;
  // A one-node problem cannot lose its last node, and indices 0 and 4 fall outside 1..3, so each
  // call is refused and both problems keep their node counts.
  EXPECT_FALSE(Can_Remove_Node(one));
  EXPECT_FALSE(Remove_Node(one, 1, dialogs));
  EXPECT_FALSE(Remove_Node(three, 0, dialogs));
  EXPECT_FALSE(Remove_Node(three, 4, dialogs));
  EXPECT_EQ(dialogs.Texts(), (std::vector<std::string>{"Cannot delete last node .... ",
                                                       "Select a valid node to remove",
                                                       "Select a valid node to remove"}));
  EXPECT_EQ(one.Numbnodes, 1);
  EXPECT_EQ(three.Numbnodes, 3);
  EXPECT_TRUE(Can_Remove_Node(three));
  three.METRIC = 'N';
  EXPECT_FALSE(Can_Remove_Node(three));
}

TEST(EditorCells, GridTextIsWrittenBack) {
  struct Case {
    const char* text;
    Extended number;
    Int32 integer;
  };
  // Leading_Integer stops at the decimal point, so "3.5e2x" gives 3 while Leading_Number reads
  // 350. Too large a value clamps to INT32_MAX, and text with no number (including "-") gives 0.
  const std::vector<Case> cases = {
      {"12", 12, 12},
      {"  12.75abc", 12.75L, 12},
      {"abc", 0, 0},
      {"", 0, 0},
      {"-7", -7, -7},
      {"3.5e2x", 350, 3},
      {"99999999999", 99999999999.0L, INT32_MAX},
      {"-", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Leading_Number(c.text), c.number) << c.text;
    EXPECT_EQ(Leading_Integer(c.text), c.integer) << c.text;
  }

  Problem p = On_A_Line(3, 2);
  // Cells are name, x, y, demand and fixed cost. The name is cut to 39 characters, and "7x" stores
  // 7.
  Store_Node_Cells(p, 2, {std::string(45, 'x'), "1.5", "-2", "40", "7x"});
  EXPECT_EQ(p.NODE[2].NAME, std::string(39, 'x'));
  EXPECT_EQ(p.NODE[2].X_COORD, 1.5);
  EXPECT_EQ(p.NODE[2].Y_COORD, -2);
  EXPECT_EQ(p.NODE[2].DEMAND, 40);
  EXPECT_EQ(p.NODE[2].ORIG_DEMAND, 1);  // restored before the next run
  EXPECT_EQ(p.NODE[2].FIXED_COST, 7);
  Store_Distance_Cell(p, 1, 3, "15.9");
  // The distance text 15.9 is stored truncated to the integer 15.
  EXPECT_EQ(p.DIST[1][3], 15);
  Store_Node_Cells(p, 4, {"ghost", "1", "1", "1", "1"});  // no such node: ignored
  Store_Distance_Cell(p, 0, 1, "5");
  // Row 0 is not a node, so the cell is ignored and stays 0.
  EXPECT_EQ(p.DIST[0][1], 0);

  // Demand nodes are labelled "Node k" and extra sites "Extra k". With names present only demand
  // nodes show their names.
  EXPECT_EQ(Editor_Node_Label(p, 1), "Node 1");
  EXPECT_EQ(Editor_Node_Label(p, 3), "Extra 3");
  p.NAMES_PRESENT = true;
  EXPECT_EQ(Editor_Node_Label(p, 2), std::string(39, 'x'));
  EXPECT_EQ(Editor_Node_Label(p, 3), "Extra 3");
}

TEST(EditorSave, NodeDataLoadsBackWithWholeDemands) {
  Problem p = On_A_Line(3, 2);
  p.NODE[1].NAME = "Alpha";
  p.NODE[1].X_COORD = 1.234567;
  p.NODE[1].DEMAND = 12.6L;
  p.NODE[1].FIXED_COST = 99.4L;
  // Coordinates print with five decimals; demand 12.6 prints as 13 in two columns and fixed cost
  // 99.4 as 99, with the name between < and >.
  EXPECT_EQ(Node_Data_Lines(p)[0],
            "         1        1.23457        0.00000             13             13             99"
            " < Alpha >");

  const std::string path = fixture::Temp_Path("editor.euc");
  std::remove(path.c_str());
  suite::RecordingDialogs dialogs;
  dialogs.file_names = {path};
  ASSERT_TRUE(Save_Demand_Data(p, dialogs));
  // Node data is saved with filter index 1; distances use 2, as the next test shows.
  EXPECT_EQ(dialogs.file_requests[0].filter_index, 1);

  Problem q;
  ASSERT_TRUE(Read_Node_File(q, path, "editor.euc", NodeKind::Demand, true, dialogs));
  ASSERT_EQ(q.Numbnodes, 3);  // the extra site comes back as a node of the file
  EXPECT_EQ(q.NODE[1].NAME, "Alpha");
  // The rounded demand written to the file is what loads back.
  EXPECT_EQ(q.NODE[1].DEMAND, 13);
  EXPECT_EQ(q.NODE[1].FIXED_COST, 99);
  EXPECT_EQ(q.NODE[3].X_COORD, 20);
}

TEST(EditorSave, DistancesColumnByColumnWithTheReplaceQuestion) {
  Problem p = fixture::Make_Problem(2, {{0, 7}, {9, 0}});
  p.METRIC = 'G';
  const std::string path = fixture::Temp_Path("editor.grd");
  suite::Write_File_Atomically(path, "old");
  suite::RecordingDialogs dialogs;
  // The file already exists. The first answer No reopens the dialog, and the second name with Yes
  // replaces the file.
  dialogs.file_names = {path, path};
  dialogs.answers = {false, true};  // No reopens the dialog
  ASSERT_TRUE(Save_Distances(p, dialogs));
  // The matrix {{0, 7}, {9, 0}} is written column by column as DIST[1][1], DIST[2][1], DIST[1][2],
  // DIST[2][2], giving 0, 9, 7, 0.
  EXPECT_EQ(test_support::File_Bytes(path), "0\r\n9\r\n7\r\n0\r\n");
  EXPECT_EQ(dialogs.file_requests.size(), 2u);
  EXPECT_EQ(dialogs.file_requests[0].filter_index, 2);
  EXPECT_EQ(dialogs.file_requests[0].default_ext, "grd");
  EXPECT_EQ(dialogs.Texts()[0], "File [" + path + "] exists.... \rDo you want to replace it?");

  // A failed write is reported rather than passed over.
  dialogs.file_names = {"/nonexistent-dir/x.grd"};
  // The directory does not exist, so the save returns false and reports a serious write error
  // naming the path.
  EXPECT_FALSE(Save_Distances(p, dialogs));
  EXPECT_TRUE(dialogs.Saw("SERIOUS ERROR WRITING FILE [/nonexistent-dir/x.grd]"));
}

}  // namespace
}  // namespace locavant
