/*
 * Checks how matrifix loads a distance matrix: Select_* calls accept or refuse each chosen file,
 * then Load_Matrix reads or computes the distances into a MatrixState. The tests cover the
 * 700-node limit over demand and extra files, the column-by-column order of network distance
 * files, a matrifix-written file loading into locavant with the same values, the offer to save
 * computed distances, and a failed load on a bad field. Node_Lines builds synthetic demand files
 * whose nodes lie on a grid 37 columns wide.
 */
#include "matrifix/matrix_loading.h"

#include <gtest/gtest.h>

#include "common/recording.h"
#include "locavant/problem/loading.h"
#include "matrifix/matrix_file.h"
#include "matrix_fixture.h"
#include "tests/support/files.h"

namespace matrifix {
namespace {

const std::string kSamples = SUITE_SAMPLES_DIR;

// Node k sits at x = k % 37, y = k / 37, so node 1 is at (1, 0) and node 38 at (1, 1), one apart;
// the remaining fields are the same on every line.
std::vector<std::string> Node_Lines(int count) {
  std::vector<std::string> lines;
  for (int k = 1; k <= count; ++k)
    lines.push_back(std::to_string(k) + " " + std::to_string(k % 37) + " " +
                    std::to_string(k / 37) + " 1 1 0");
  return lines;
}

// A matrix with its distances computed from one demand file.
MatrixState Load_Computed(char metric, const std::string& demand, suite::Dialogs& d) {
  LoadChoices c;
  suite::Choose_Metric(c, metric);
  EXPECT_EQ(Select_Demand_File(c, demand, d), SelectStatus::Accepted);
  MatrixState s;
  EXPECT_EQ(Load_Matrix(s, c, d), LoadStatus::Loaded);
  return s;
}

TEST(MatrixLoading, SevenHundredNodesAtMost) {
  const auto demand = fixture::Temp_Path("demand600.euc");
  const auto extra = fixture::Temp_Path("extra101.euc");
  const auto big = fixture::Temp_Path("demand701.euc");
  fixture::Write_Lines(demand, Node_Lines(600));
  fixture::Write_Lines(extra, Node_Lines(101));
  fixture::Write_Lines(big, Node_Lines(701));

  suite::RecordingDialogs d;
  LoadChoices c;
  suite::Choose_Metric(c, 'E');
  // 701 nodes in the demand file alone are refused with one beep.
  EXPECT_EQ(Select_Demand_File(c, big, d), SelectStatus::Refused);
  EXPECT_EQ(d.beeps, 1);
  EXPECT_EQ(d.log.back().text, suite::kTooManyNodesMessage);

  ASSERT_EQ(Select_Demand_File(c, demand, d), SelectStatus::Accepted);
  // 600 demand nodes plus 101 extra make 701, so the extra file is refused and dropped; 100 extra
  // make exactly 700, which loads.
  EXPECT_EQ(Select_Extra_File(c, extra, d), SelectStatus::Refused);
  EXPECT_EQ(d.log.back().text, "Too Many Total Nodes ... Extra Sites Ignored.");
  EXPECT_FALSE(c.extra);

  fixture::Write_Lines(extra, Node_Lines(100));
  ASSERT_EQ(Select_Extra_File(c, extra, d), SelectStatus::Accepted);
  MatrixState s;
  ASSERT_EQ(Load_Matrix(s, c, d), LoadStatus::Loaded);
  EXPECT_EQ(s.Numbnodes, 700);
  EXPECT_TRUE(s.MATRIX_SAVED);
  EXPECT_EQ(s.DIST[1][38], 1);  // (1, 0) to (1, 1)
}

TEST(MatrixLoading, NetworkDistancesAreReadColumnByColumn) {
  LoadChoices c;
  suite::RecordingDialogs d;
  suite::Choose_Metric(c, 'N');
  ASSERT_EQ(Select_Demand_File(c, kSamples + "/roads8.net", d), SelectStatus::Accepted);
  const auto dist = fixture::Temp_Path("asym.ned");
  std::vector<std::string> lines;
  // Records 0..63 read column by column put record 1 at row 2, column 1 and record 8 at row 1,
  // column 2.
  for (int k = 0; k < 64; ++k) lines.push_back(std::to_string(k));
  fixture::Write_Lines(dist, lines);
  ASSERT_EQ(Select_Distance_File(c, dist, d), SelectStatus::Accepted);
  MatrixState s;
  ASSERT_EQ(Load_Matrix(s, c, d), LoadStatus::Loaded);
  EXPECT_EQ(s.DATA_EXT, ".NET");
  EXPECT_EQ(s.DIST[2][1], 1);
  EXPECT_EQ(s.DIST[1][2], 8);
  EXPECT_TRUE(d.log.empty());
}

TEST(MatrixLoading, AFileWrittenByMatrifixLoadsInLocavantWithTheSameValues) {
  suite::RecordingDialogs d;
  MatrixState s = Load_Computed('E', kSamples + "/city25.euc", d);
  ASSERT_EQ(s.Numbnodes, 25);
  s.DIST[3][7] = 4321;  // asymmetric on purpose
  const auto out = fixture::Temp_Path("city25.eud");
  ASSERT_TRUE(Write_Matrix_File(s, out));

  locavant::Problem p;
  locavant::LoadChoices lc;
  locavant::Choose_Metric(lc, 'E');
  ASSERT_EQ(locavant::Select_Demand_File(lc, kSamples + "/city25.euc", d), SelectStatus::Accepted);
  // With computing off, locavant reads the written file instead of working the distances out from
  // the demand file.
  lc.compute_distances = false;
  ASSERT_EQ(locavant::Select_Distance_File(lc, out, d), SelectStatus::Accepted);
  ASSERT_EQ(locavant::Load_Data(p, lc, d), locavant::LoadStatus::Loaded);
  ASSERT_EQ(p.Numbnodes, s.Numbnodes);
  // Every cell must agree, so the changed (3,7) cell also checks that both programs use the same
  // cell order.
  for (int r = 1; r <= s.Numbnodes; ++r)
    for (int col = 1; col <= s.Numbnodes; ++col)
      ASSERT_EQ(p.DIST[r][col], s.DIST[r][col]) << r << "," << col;
}

TEST(MatrixLoading, ComputedDistancesAreOfferedForSaving) {
  suite::RecordingDialogs d;
  MatrixState s = Load_Computed('G', kSamples + "/plains15.grt", d);
  ASSERT_EQ(s.Numbnodes, 15);
  const auto out = fixture::Temp_Path("plains15.grd");
  d.answers = {true};
  d.file_names = {out};
  // The offered filter lists the four distance file kinds and all files; the saved name is kept in
  // DIST_FILE_NAME.
  EXPECT_TRUE(Offer_To_Save_Loaded(s, d));
  EXPECT_EQ(d.file_requests.at(0).filter,
            "Euclidean Distance File|*.eud|Great Circle Distance File|*.grd|Manhattan Distance "
            "File|*.mad|Network Distance File|*.ned|All Files|*.*");
  EXPECT_EQ(test_support::File_Bytes(out).substr(0, 3), "0\r\n");
  EXPECT_EQ(s.DIST_FILE_NAME, out);
}

TEST(MatrixLoading, ABadFieldFailsTheLoadWithNoMatrix) {
  const auto demand = fixture::Temp_Path("bad.euc");
  fixture::Write_Lines(demand, {"1 0 0 1 1 0", "2 x 0 1 1 0"});
  LoadChoices c;
  suite::RecordingDialogs d;
  suite::Choose_Metric(c, 'E');
  ASSERT_EQ(Select_Demand_File(c, demand, d), SelectStatus::Accepted);
  MatrixState s;
  EXPECT_EQ(Load_Matrix(s, c, d), LoadStatus::Failed);
  EXPECT_FALSE(Data_Loaded(s));
  EXPECT_TRUE(d.Saw("line 2"));
}

}  // namespace
}  // namespace matrifix
