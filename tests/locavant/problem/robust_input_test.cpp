// Inputs no reader may trust: negative demands, files that are no regular file or never end,
// files longer than their format, and solution files whose numbers must stay apart.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "common/recording.h"
#include "locavant/problem/assignment_file.h"
#include "locavant/problem/loading.h"
#include "locavant/problem/node_file.h"
#include "locavant/problem/status_file.h"
#include "tests/locavant/fixture.h"

namespace locavant {
namespace {

using fixture::Temp_Path;

// Truncates first, so the file holds exactly these bytes with CRLF kept.
void Write_Raw(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Nodes on a line three apart: d[i][j] = 3·|i − j|. The first n_demands nodes carry demand.
Problem Line(int n, int n_demands) {
  fixture::Matrix d(n, std::vector<Int32>(n));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) d[i][j] = std::abs(i - j) * 3;
  return fixture::Make_Problem(n_demands, d);
}

// Paths that open but are not regular files: two endless devices, a FIFO and a directory. Any old
// FIFO is removed first so mkfifo does not fail on an existing name. EXPECT is used because an
// ASSERT cannot sit in a function that returns a value.
std::vector<std::string> Odd_Paths() {
  const std::string fifo = Temp_Path("robust.fifo");
  std::filesystem::remove(fifo);
  EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  return {"/dev/zero", "/dev/urandom", fifo, std::filesystem::temp_directory_path().string()};
}

TEST(RobustInput, NegativeOrHugeDemandsAreRefusedNamingFileLineAndField) {
  struct Case {
    const char* line;
    const char* message;  // empty: accepted
  };
  for (const Case& c : {
           Case{"1 0 0 5 0 1", ""},
           Case{"1 0 0 -0 0 1", ""},
           Case{"1 0 0 -5 0 1",
                "Cannot read field 4 (demand 1) on line 2 of file [d.euc]: \"-5\" is negative "
                "(demands are 0 or more)"},
           Case{"1 0 0 5 -0.5 1",
                "Cannot read field 5 (demand 2) on line 2 of file [d.euc]: \"-0.5\" is negative "
                "(demands are 0 or more)"},
           Case{"1 0 0 999999999999999 0 999999999999999", ""},
           Case{"1 0 0 999999999999999 0 -999999999999999",
                "Cannot read field 6 (fixed cost) on line 2 of file [d.euc]: \"-999999999999999\" "
                "is negative (fixed costs are 0 or more)"},
           Case{"1 0 0 1e308 0 1",
                "Cannot read field 4 (demand 1) on line 2 of file [d.euc]: \"1e308\" is out of "
                "range"},
           Case{"1 0 0 1 0 -1e15",
                "Cannot read field 6 (fixed cost) on line 2 of file [d.euc]: \"-1e15\" is out of "
                "range"},
       }) {
    SCOPED_TRACE(c.line);
    const std::string path = Temp_Path("d.euc");
    Write_Raw(path, std::string("1 0 0 1 1 1\r\n") + c.line + "\r\n");
    Problem p;
    suite::RecordingDialogs dialogs;
    // "d.euc" is the display name that appears in messages; the real path is the temporary file.
    const bool ok = Read_Node_File(p, path, "d.euc", NodeKind::Demand, false, dialogs);
    EXPECT_EQ(ok, std::string(c.message).empty());
    if (!ok) {
      ASSERT_EQ(dialogs.log.size(), 1u);
      EXPECT_EQ(dialogs.log[0].text, c.message);
    }
  }
  // Extra sites carry no demand: their fields 4 and 5 are not read.
  const std::string extra = Temp_Path("x.euc");
  // Both demand fields are negative, yet the read succeeds for an ExtraSite.
  Write_Raw(extra, "1 0 0 -5 -5 1\r\n");
  Problem p;
  suite::RecordingDialogs dialogs;
  EXPECT_TRUE(Read_Node_File(p, extra, "x.euc", NodeKind::ExtraSite, false, dialogs));
}

// Every reader and both scanners must refuse every odd path. Each message must say something, and
// all four statuses must keep their 0.
TEST(RobustInput, ReadersRefuseWhatIsNoRegularFile) {
  for (const std::string& path : Odd_Paths()) {
    SCOPED_TRACE(path);
    Problem p = Line(4, 3);
    suite::RecordingDialogs dialogs;
    EXPECT_FALSE(Read_Node_File(p, kStatusFile, path, dialogs));
    EXPECT_FALSE(Read_Node_File(p, kInitialFile, path, dialogs));
    EXPECT_FALSE(Read_Assignment_File(p, AssignmentReadMode::SameLocations, path, dialogs));
    // Both scanners return an empty result for these paths; Scan_Node_File's result is
    // dereferenced below when it succeeds.
    EXPECT_FALSE(Scan_Node_File(path));
    EXPECT_FALSE(Count_Lines(path));
    EXPECT_FALSE(Read_Node_File(p, path, "n", NodeKind::Demand, false, dialogs));
    for (const auto& m : dialogs.log) EXPECT_FALSE(m.text.empty());
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(p.NODE[i].STATUS, 0);
  }
}

TEST(RobustInput, ReadsStopWhereTheFormatEnds) {
  // A status file holds Numbnodes + 1 numbers; what follows is never read, however much.
  Problem p = Line(3, 3);
  const std::string path = Temp_Path("long.FOR");
  {
    std::ofstream out(path, std::ios::binary);
    out << "3\r\n1\r\n-1\r\n0\r\n";
    for (int k = 0; k < 200000; ++k) out << "junk that is no number\r\n";
  }
  suite::RecordingDialogs dialogs;
  // Only the count 3 and the statuses 1, −1, 0 are read. The 200000 junk lines after them bring no
  // message.
  EXPECT_TRUE(Read_Node_File(p, kStatusFile, path, dialogs));
  EXPECT_TRUE(dialogs.log.empty());
  EXPECT_EQ(p.NODE[1].STATUS, 1);
  EXPECT_EQ(p.NODE[2].STATUS, -1);

  // A node file is counted up to one line past the limit.
  const std::string nodes = Temp_Path("many.euc");
  {
    std::ofstream out(nodes, std::ios::binary);
    for (int k = 0; k < 5000; ++k) out << k << " 1 1 1 1 1\r\n";
  }
  // 5000 lines exceed the limit, and the scan stops at kMaxNodes + 1, just enough to show the file
  // is too long.
  EXPECT_EQ(Scan_Node_File(nodes)->lines, kMaxNodes + 1);

  // An assignment file with more lines of numbers than nodes is refused and changes nothing.
  Problem q = Line(3, 2);
  fixture::Open_Sites(q, {3});
  Median_Objective(q);
  const std::string ass = Temp_Path("long.ASS");
  // Four lines of numbers for three nodes.
  Write_Raw(ass, "3 1 2\r\n3 1\r\n3 2\r\n3 1\r\n");
  suite::RecordingDialogs d2;
  EXPECT_FALSE(Read_Assignment_File(q, AssignmentReadMode::SameLocations, ass, d2));
  // Site 3 is the only open site, so node 1 is assigned there before the read and must still be
  // after the refusal.
  EXPECT_EQ(q.NODE[1].ASSIGNED_TO, 3);
}

// Nodes 3 and 4 are candidate sites, not demands, since Line(4, 2) has two demands. Node 3's
// stored assignment is therefore written as zeros. Node 2's ten-digit distance is still set off
// from the column before it.
TEST(RobustInput, SolutionFileNumbersStayApartAndCandidateSitesHaveNoAssignment) {
  Problem p = Line(4, 2);
  fixture::Open_Sites(p, {1});
  p.NODE[1].ASSIGNED_TO = 1;
  p.NODE[1].ASSIGNED_DIST = 0;
  p.NODE[2].ASSIGNED_TO = 1;
  p.NODE[2].ASSIGNED_DIST = 2000000000;  // fills all ten characters
  p.NODE[3].ASSIGNED_TO = 1;             // what the heuristics leave on a candidate-only site
  p.NODE[3].ASSIGNED_DIST = 2000000000;
  const std::vector<std::string> expected = {
      "         4",
      "         1         1         0",
      "         0         1 2000000000",
      "         0         0         0",
      "         0         0         0",
  };
  EXPECT_EQ(Node_File_Lines(p, kSolutionFile), expected);
}

}  // namespace
}  // namespace locavant
