/*
 * Writes and reads status, initial-solution and solution node files. Each file starts with a node
 * count, followed by one line per node of right-aligned ten-character numbers ending in CRLF. A
 * successful status read replaces statuses and marks domination stale. A count that does not match
 * the problem is refused with a beep and changes nothing. Unreadable or out-of-range lines are
 * skipped, keeping the old value, with a single read-error message. A write that fails leaves the
 * previous file as it was.
 */
#include "locavant/problem/status_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/recording.h"
#include "tests/locavant/fixture.h"
#include "tests/support/files.h"

namespace locavant {
namespace {

using fixture::Temp_Path;
using test_support::File_Bytes;

// Places the nodes on a line three apart: d[i][j] = 3·|i − j|, so nodes 1 and 3 are 6 apart. The
// matrix is 0-based while NODE is 1-based.
Problem Line(int n, int n_demands) {
  fixture::Matrix d(n, std::vector<Int32>(n));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) d[i][j] = std::abs(i - j) * 3;
  return fixture::Make_Problem(n_demands, d);
}

// An ofstream opened for output truncates by default, so the file holds exactly these bytes.
void Write_Raw(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Statuses -1, 0, 1 are written after the count line "3". Reading them into a second problem must
// give the same values, set DOMINATION_STALE and log nothing.
TEST(StatusFile, StatusesRoundTrip) {
  Problem p = Line(3, 3);
  p.NODE[1].STATUS = -1;
  p.NODE[3].STATUS = 1;
  const std::string path = Temp_Path("round.FOR");
  suite::RecordingDialogs dialogs;
  ASSERT_TRUE(Write_Node_File(p, kStatusFile, path, dialogs));
  EXPECT_EQ(File_Bytes(path), "         3\r\n        -1\r\n         0\r\n         1\r\n");

  Problem q = Line(3, 3);
  q.DOMINATION_STALE = false;
  EXPECT_TRUE(Read_Node_File(q, kStatusFile, path, dialogs));
  EXPECT_EQ(q.NODE[1].STATUS, -1);
  EXPECT_EQ(q.NODE[2].STATUS, 0);
  EXPECT_EQ(q.NODE[3].STATUS, 1);
  EXPECT_TRUE(q.DOMINATION_STALE);
  EXPECT_TRUE(dialogs.log.empty());
}

// Each solution line holds the located flag, the assigned node and the distance. Node 3 (assigned
// to 0) and node 4 (assigned to 9, beyond the four nodes) are written as three zeros instead of
// their stored distances.
TEST(StatusFile, SolutionLinesWriteZeroForMissingAssignments) {
  Problem p = Line(4, 3);
  p.NODE[1].LOCATED = true;
  p.NODE[1].ASSIGNED_TO = 1;
  p.NODE[2].ASSIGNED_TO = 1;
  p.NODE[2].ASSIGNED_DIST = 3;
  p.NODE[3].ASSIGNED_TO = 0;  // unassigned
  p.NODE[3].ASSIGNED_DIST = 6;
  p.NODE[4].ASSIGNED_TO = 9;  // no such node
  p.NODE[4].ASSIGNED_DIST = 2;
  const std::vector<std::string> expected = {
      "         4",
      "         1         1         0",
      "         0         1         3",
      "         0         0         0",
      "         0         0         0",
  };
  EXPECT_EQ(Node_File_Lines(p, kSolutionFile), expected);
  p.NODE[2].ASSIGNED_DIST = -1;  // a negative distance is no assignment either
  EXPECT_EQ(Node_File_Lines(p, kSolutionFile)[2], "         0         0         0");
}

// Node 1's line "1 12 340" counts only through its first 1. Node 2's line "0 1 1" ends in a bare
// LF, which is accepted too.
TEST(StatusFile, InitialSolutionTakesTheFirstColumnOnly) {
  Problem p = Line(3, 3);
  const std::string path = Temp_Path("init.SOL");
  // Blank lines and leading blanks are passed over.
  Write_Raw(path, "3\r\n\r\n   1        12       340\r\n0 1 1\n  1\r\n");
  suite::RecordingDialogs dialogs;
  EXPECT_TRUE(Read_Node_File(p, kInitialFile, path, dialogs));
  EXPECT_TRUE(p.NODE[1].INITIAL_SOLN);
  EXPECT_FALSE(p.NODE[2].INITIAL_SOLN);
  EXPECT_TRUE(p.NODE[3].INITIAL_SOLN);
  EXPECT_TRUE(dialogs.log.empty());
}

// A 50-node file read into a 49-node problem is refused. The message has both counts and comes as
// a warning with one beep. Node 7's status and the false DOMINATION_STALE flag stay as they were,
// so only an accepted read sets that flag.
TEST(StatusFile, CountMismatchChangesNothing) {
  Problem fifty = Line(50, 50);
  fifty.NODE[7].STATUS = 1;
  const std::string path = Temp_Path("fifty.FOR");
  suite::RecordingDialogs dialogs;
  ASSERT_TRUE(Write_Node_File(fifty, kStatusFile, path, dialogs));
  Problem p = Line(49, 49);
  p.DOMINATION_STALE = false;
  EXPECT_FALSE(Read_Node_File(p, kStatusFile, path, dialogs));
  EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{
                                 "NUMBER OF NODES on FILE <" + path +
                                 ">\rIS INCOMPATIBLE WITH THE NUMBER ENTERED BEFORE...FATAL ERROR\r"
                                 "NODES ON FILE     = 50\rNUMBER OF NODES ENTERED = 49"});
  EXPECT_EQ(dialogs.log[0].kind, suite::MessageKind::Warning);
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_EQ(p.NODE[7].STATUS, 0);
  EXPECT_FALSE(p.DOMINATION_STALE);
}

// The read still succeeds. Node 2 ("abc") and node 4 (no line) keep -1, and node 3 (status 7)
// keeps its 0. The three faults together produce one message.
TEST(StatusFile, BadLinesAreReportedOnceAndSkipped) {
  Problem p = Line(4, 4);
  p.NODE[2].STATUS = -1;
  p.NODE[4].STATUS = -1;
  const std::string path = Temp_Path("bad.FOR");
  // Node 2 holds no number, node 3 an impossible status, node 4 is missing.
  Write_Raw(path, "4\r\n1\r\nabc\r\n7\r\n");
  suite::RecordingDialogs dialogs;
  EXPECT_TRUE(Read_Node_File(p, kStatusFile, path, dialogs));
  EXPECT_EQ(p.NODE[1].STATUS, 1);
  EXPECT_EQ(p.NODE[2].STATUS, -1);
  EXPECT_EQ(p.NODE[3].STATUS, 0);
  EXPECT_EQ(p.NODE[4].STATUS, -1);
  EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{Read_Error_Text(path)});
  EXPECT_EQ(
      Read_Error_Text("a.FOR"),
      "SERIOUS ERROR READING FILE [a.FOR]\rDATA ARE PROBABLY INCORRECTLY STORED IN MEMORY\r"
      "Probable cause is a corruption of the file on the disk\r"
      "Suggest you DELETE the file [a.FOR]\rAlso suggest you not rely on data that were read");
}

// With fail_after_bytes at 5 the write breaks early. The file keeps "old", one write-error text is
// shown and one beep sounds.
TEST(StatusFile, FailedWriteKeepsTheOldFileAndSaysSo) {
  Problem p = Line(2, 2);
  const std::string path = Temp_Path("keep.FOR");
  Write_Raw(path, "old");
  suite::WriteFaults faults;
  faults.fail_after_bytes = 5;
  suite::RecordingDialogs dialogs;
  EXPECT_FALSE(Write_Node_File(p, kStatusFile, path, dialogs, &faults));
  EXPECT_EQ(File_Bytes(path), "old");
  EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{suite::Write_Error_Text(path)});
  EXPECT_EQ(dialogs.beeps, 1);
}

}  // namespace
}  // namespace locavant
