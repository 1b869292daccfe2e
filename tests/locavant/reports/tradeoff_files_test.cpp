// The tradeoff and mapping files: layouts pinned by golden text for each curve model, the save
// dialogs and messages, and a failed write that leaves the old file as it was
// (SUITE_UPDATE_GOLDEN=1 rewrites the golden files from the current output).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/recording.h"
#include "common/text_file.h"
#include "locavant/reports/report_ring.h"
#include "locavant/reports/tradeoff_files.h"
#include "locavant/reports/tradeoff_reports.h"
#include "locavant/tradeoff/tradeoff_run.h"
#include "tests/locavant/fixture.h"
#include "tests/locavant/heuristics/run_support.h"
#include "tests/support/files.h"
#include "tests/support/golden.h"
#include "tests/support/write_faults.h"

namespace locavant {
namespace {

namespace fs = std::filesystem;
// Each case below names its own file in this folder, extension included.
const fs::path kGolden = fs::path(SUITE_TEST_DIR) / "locavant" / "reports" / "golden";

// Six places with negative and fractional coordinates, one node forced in on request.
Problem Places(bool forced) {
  const std::vector<std::pair<double, double>> points = {{87.5, 41.8}, {88.0, 42.1}, {86.2, 40.4},
                                                         {89.1, 43.0}, {87.9, 40.9}, {85.5, 42.6}};
  Problem p = fixture::Make_Euclidean_Problem(5, points, {30, 12.5, 44, 8, 21}, {400, 250, 300});
  const char* names[] = {"Alder", "Birch", "Cedar", "Dogwood", "Elm", "Fir"};
  for (int i = 1; i <= p.Numbnodes; ++i) p.NODE[i].NAME = names[i - 1];
  p.MAIN_FILE_NAME = "places.euc";
  // Only the forced variant carries an extra file name and has node 4 set to kForcedIn, so those
  // cases pin golden text built with both.
  p.EXTRA_FILE_NAME = forced ? "extra.euc" : "";
  fixture::Set_Coverage(p, 1.5);
  if (forced) p.NODE[4].STATUS = kForcedIn;
  p.SHOW_LAG_PROGRESS = false;
  return p;
}

// Tradeoff_File_Lines takes this value, so the pinned text of each case depends on this fixed
// path.
const ProgramFile kProgram{"/opt/locavant/bin/locavant", "", ""};

// Every curve model: its file and its report, after a tradeoff run on the small problem.
TEST(TradeoffFiles, EachCurveModelMatchesItsPinnedFileAndReport) {
  struct Case {
    const char* golden;
    char model;
    char alg;
    bool forced;
  };
  // Only the covering-median case runs the exact class. The other three run the heuristic letter,
  // which is set into both MEDIAN_ALG and FIXED_ALG, and every case asks for two facilities.
  for (const Case c : {Case{"tradeoff_cover.COV", kMaxCovering, 'G', false},
                       Case{"tradeoff_median.MED", kPMedian, 'E', true},
                       Case{"tradeoff_fixed.FIX", kFixedCharge, 'D', false},
                       Case{"tradeoff_covering_median.OMT", kCoveringMedianTradeoff, 'L', true}}) {
    SCOPED_TRACE(c.golden);
    Problem p = Places(c.forced);
    p.MODEL_CODE = c.model;
    p.MEDIAN_ALG = p.FIXED_ALG = c.alg;
    p.RUN_ALG_CLASS = c.model == kCoveringMedianTradeoff ? kExactClass : kHeuristicClass;
    p.NUMB_TO_LOCATE = 2;
    testing::ScriptedRun run;
    ASSERT_FALSE(Execute_Tradeoff(p, run.ctx).Failed());
    // Checked before any text is built, so that a case pins a real curve and not the refusal
    // lines.
    ASSERT_TRUE(Tradeoff_Exists(p));

    // The file lines, a separator line and then the printed report are joined with CR LF into one
    // golden text.
    std::string text = suite::Join_CrLf(Tradeoff_File_Lines(p, kProgram));
    text += "=== report\r\n";
    // The same report id and choice 1 serve every case.
    const Report r = Build_Report(p, ReportId::CoverTradeoff, 1);
    text += suite::Join_CrLf(Print_Text(r.print));
    test_support::Expect_Golden(kGolden / c.golden, text);
  }
}

// Worked example: node 1 is assigned to site 2, so its line reads 1, then 2, then the site's point
// with x negated (-88.0, 42.1), then the node's own point likewise (-87.5, 41.8). There are five
// lines, one for each node assigned in the loop above.
TEST(TradeoffFiles, MappingLinesNegateXAndJoinNodeToFacility) {
  Problem p = Places(false);
  fixture::Open_Sites(p, {2});
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) p.NODE[i].ASSIGNED_TO = 2;
  const std::vector<std::string> lines = Mapping_File_Lines(p);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "   1,  2,    -88.0000000,     42.1000000,    -87.5000000,     41.8000000");
  // A node without a facility is drawn from its own point.
  p.NODE[3].ASSIGNED_TO = 0;
  // The second field still reads 2 here; only the coordinates change, to node 3's own point twice.
  EXPECT_EQ(Mapping_File_Lines(p)[2],
            "   3,  2,    -86.2000000,     40.4000000,    -86.2000000,     40.4000000");
}

// The steps run in order on one problem. Before any tradeoff run, the save is refused with
// kNoTradeoffCurve and one beep. After the run, a cancelled dialog gives the not-saved message
// after one request with extension MED and filter index 2. A queued name writes exactly the file
// lines. A mapping save over an existing file leaves that file as it was.
TEST(TradeoffFiles, SaveDialogsAndMessages) {
  Problem p = Places(false);
  p.MODEL_CODE = kPMedian;
  p.MEDIAN_ALG = 'M';
  const std::string path = fixture::Temp_Path("curve.MED");
  // Removed first so that the save below meets no replace question.
  std::filesystem::remove(path);
  {
    suite::RecordingDialogs dialogs;  // no curve yet
    EXPECT_FALSE(Save_Tradeoff_Curve(p, dialogs, kProgram));
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{kNoTradeoffCurve});
    EXPECT_EQ(dialogs.beeps, 1);
  }
  testing::ScriptedRun run;
  ASSERT_FALSE(Execute_Tradeoff(p, run.ctx).Failed());
  {
    suite::RecordingDialogs dialogs;  // cancelled
    EXPECT_FALSE(Save_Tradeoff_Curve(p, dialogs, kProgram));
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"TRADEOFF CURVE WILL NOT BE SAVED"});
    ASSERT_EQ(dialogs.file_requests.size(), 1u);
    EXPECT_EQ(dialogs.file_requests[0].default_ext, "MED");
    EXPECT_EQ(dialogs.file_requests[0].filter_index, 2);
  }
  {
    suite::RecordingDialogs dialogs;
    dialogs.file_names = {path};
    EXPECT_TRUE(Save_Tradeoff_Curve(p, dialogs, kProgram));
    EXPECT_EQ(dialogs.Texts().back(), "Tradeoff Information saved in file " + path);
    EXPECT_EQ(test_support::File_Bytes(path), suite::Join_CrLf(Tradeoff_File_Lines(p, kProgram)));
  }
  {
    suite::RecordingDialogs dialogs;  // the map file over an existing file: replace refused
    const std::string map = fixture::Temp_Path("lines.MAP");
    std::ofstream(map) << "old";
    dialogs.file_names = {map};
    // No yes is queued for the replace question, so the save returns false and the old bytes stay.
    EXPECT_FALSE(Save_Mapping_Data(p, dialogs));
    EXPECT_TRUE(dialogs.Saw("exists.... \rDo you wantw to replace it?"));
    EXPECT_TRUE(dialogs.Saw("MAPPING FILE INFORMATION WILL NOT BE SAVED"));
    EXPECT_EQ(test_support::File_Bytes(map), "old");
  }
}

TEST(TradeoffFiles, FailedWriteKeepsTheOldFile) {
  test_support::Expect_Old_File_Kept(
      fixture::Temp_Path("kept.OMT"),
      [](const std::string& path, suite::Dialogs& d, const suite::WriteFaults* f) {
        // The lambda passes the path, dialogs and write faults straight to Write_Result_File with
        // two fixed lines, so Expect_Old_File_Kept can make the write fail and then check the
        // file.
        return Write_Result_File({"NO.", "1 2 3"}, path, d, f);
      });
}

}  // namespace
}  // namespace locavant
