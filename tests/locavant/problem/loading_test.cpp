/*
 * Exercises the whole load path: splitting node lines and cleaning names, picking demand, extra
 * and distance files with their node limits and refusals, then Load_Data building nodes, blended
 * demands, computed or read distance matrices and nearest-site lists. It also checks saving
 * distances and reading them back, and that damaged files end with an error message and counts
 * that match the tables. LoadingTest gives every test a private scratch folder and a Load helper
 * that replays the form's order of calls (Choose_Metric, the Select_* steps, then Load_Data), with
 * all prompts, answers and messages going through RecordingDialogs.
 */
#include "locavant/problem/loading.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "common/distance.h"
#include "common/recording.h"
#include "common/text_file.h"
#include "locavant/problem/distance_file.h"
#include "locavant/problem/node_file.h"
#include "tests/locavant/lagrangian/orlib_instances.h"

namespace locavant {
namespace {

namespace fs = std::filesystem;
using suite::MessageKind;

// Ready-made input files; inputs a test builds itself are written under dir_ instead.
const std::string kFixtures = std::string(SUITE_TEST_DIR) + "/locavant/problem/fixtures/loading/";

// A scratch folder per test, removed afterwards.
class LoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name make the folder unique per test, and the remove_all first clears
    // anything left by a run that never reached TearDown.
    dir_ = fs::temp_directory_path() /
           (std::string("loading_test_") + info->test_suite_name() + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& content) {
    const std::string path = (dir_ / name).string();
    // Binary mode keeps the "\r\n" endings byte for byte, with no newline translation.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  // n lines "k x y d1 d2 cost" on a diagonal.
  std::string Write_Nodes(const std::string& name, int n) {
    std::string s;
    for (int k = 1; k <= n; ++k)
      s += std::to_string(k) + " " + std::to_string(k) + " " + std::to_string(2 * k) + " 1 1 0\r\n";
    return Write(name, s);
  }

  // Loads through the selection steps as the form does; the status of Load_Data.
  LoadStatus Load(char metric, const std::string& demand, const std::string& extra = {},
                  const std::string& distances = {}, double weight = 1.0) {
    LoadChoices c;
    Choose_Metric(c, metric);
    c.weight = weight;
    EXPECT_EQ(Select_Demand_File(c, demand, dialogs), SelectStatus::Accepted);
    if (!extra.empty()) {
      EXPECT_EQ(Select_Extra_File(c, extra, dialogs), SelectStatus::Accepted);
    }
    if (!distances.empty()) {
      EXPECT_EQ(Select_Distance_File(c, distances, dialogs), SelectStatus::Accepted);
    }
    return Load_Data(*p, c, dialogs);
  }

  fs::path dir_;
  // One Problem is reused by every Load in a test, so a second load also checks that the first
  // load's state is replaced.
  std::unique_ptr<Problem> p = std::make_unique<Problem>();
  suite::RecordingDialogs dialogs;
};

TEST(NodeLine, SplitsOnBlanksOnly) {
  struct Case {
    std::string line;
    NodeLineFields fields;
  };
  // Fields split on runs of spaces only; the seventh field is the rest of the line after the
  // sixth, inner and trailing blanks kept; missing fields come back empty, and tabs stay inside a
  // field.
  const Case cases[] = {
      {"1 2 3 4 5 6", {"1", "2", "3", "4", "5", "6", ""}},
      {"   1   2.5  -3 4 5 6   Big  Town  ", {"1", "2.5", "-3", "4", "5", "6", "Big  Town  "}},
      {"1 2 3", {"1", "2", "3", "", "", "", ""}},
      {"1\t2\t3 4 5 6 7 name", {"1\t2\t3", "4", "5", "6", "7", "name", ""}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Split_Node_Line(c.line), c.fields) << c.line;
}

TEST(NodeLine, NamesTestAndCleaning) {
  // A name counts only when something non-blank follows six space-separated fields; the tab line
  // is a single field, so it has no name.
  EXPECT_FALSE(Names_Present("1 2 3 4 5 6"));
  EXPECT_FALSE(Names_Present("1 2 3 4 5 6    "));
  EXPECT_FALSE(Names_Present("1\t2\t3\t4\t5\t6\tname"));
  EXPECT_TRUE(Names_Present("1 2 3 4 5 6 x"));
  EXPECT_TRUE(Names_Present(" 1  2 3 4 5 6 <Town>"));

  // Cleaning trims blanks and every leading '<' and trailing '>', keeps inner ones, and cuts the
  // result to 39 characters.
  EXPECT_EQ(Clean_Name("  <  North  Point  >  "), "North  Point");
  EXPECT_EQ(Clean_Name("<<a<b>>"), "a<b");
  EXPECT_EQ(Clean_Name("< >"), "");
  EXPECT_EQ(Clean_Name(std::string(45, 'n')), std::string(39, 'n'));
}

TEST_F(LoadingTest, NamesComeFromTheFirstLineOnly) {
  // names_later only has names after the first line and names_first has one on the first line;
  // only names_first sets NAMES_PRESENT, and in it node 2 without a name gets an empty one while
  // node 3 is cut to 39 characters.
  ASSERT_EQ(Load('E', kFixtures + "names_later.euc"), LoadStatus::Loaded);
  EXPECT_FALSE(p->NAMES_PRESENT);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(p->NODE[i].NAME, "");

  ASSERT_EQ(Load('E', kFixtures + "names_first.euc"), LoadStatus::Loaded);
  EXPECT_TRUE(p->NAMES_PRESENT);
  EXPECT_EQ(p->NODE[1].NAME, "North  Point");
  EXPECT_EQ(p->NODE[2].NAME, "");
  EXPECT_EQ(p->NODE[3].NAME, "A name that is far longer than thirty-n");
  EXPECT_EQ(p->MAIN_FILE_NAME, "names_first.euc");
  EXPECT_EQ(p->NODE[3].FIXED_COST, 700);
  EXPECT_EQ(p->NODE[2].X_COORD, 30);
  EXPECT_EQ(p->NODE[2].Y_COORD, 40);
}

TEST_F(LoadingTest, WeightBlendsTheTwoDemands) {
  const auto demand = Write("w.euc", "1 0 0 100 200 9\r\n2 3 4 10 30 8\r\n");
  // With weight 0.25 each demand is 0.25*d1 + 0.75*d2: node 1 gives 25 + 150 = 175, node 2 gives
  // 2.5 + 22.5 = 25, total 200.
  ASSERT_EQ(Load('E', demand, {}, {}, 0.25), LoadStatus::Loaded);
  EXPECT_EQ(p->NODE[1].DEMAND, 175);
  EXPECT_EQ(p->NODE[1].ORIG_DEMAND, 175);
  EXPECT_EQ(p->NODE[2].DEMAND, 25);
  EXPECT_EQ(p->TOTAL_DEMAND, 200);
  EXPECT_EQ(p->DEMAND_WEIGHT, 0.25);
}

TEST_F(LoadingTest, ExtraSitesHaveNoDemandAndUnconvertedDemandFields) {
  // The extra site's demand fields are "n/a", yet the load succeeds: extra-site demands are not
  // parsed and are set to 0.
  const auto demand = Write("d.man", "1 0 0 5 5 1 <Alpha>\r\n2 3 -4 7 7 2 Beta\r\n");
  const auto extra = Write("e.man", "9 1 1 n/a n/a 250 Gamma\r\n");
  ASSERT_EQ(Load('M', demand, extra), LoadStatus::Loaded);
  ASSERT_EQ(p->Numbnodes, 3);
  EXPECT_EQ(p->NUMB_DEMANDS, 2);
  EXPECT_EQ(p->NODE[3].DEMAND, 0);
  EXPECT_EQ(p->NODE[3].FIXED_COST, 250);
  EXPECT_EQ(p->NODE[3].NAME, "Gamma");
  EXPECT_EQ(p->TOTAL_DEMAND, 12);
  EXPECT_EQ(p->EXTRA_FILE_NAME, "e.man");
  // Manhattan distance from (0,0) to (3,-4) is 3+4 = 7, and from (3,-4) to the extra site at (1,1)
  // it is 2+5 = 7.
  EXPECT_EQ(p->DIST[1][2], 7);  // Manhattan
  EXPECT_EQ(p->DIST[2][3], 7);
  // Names are kept only when both files carry them.
  const auto unnamed = Write("u.man", "9 1 1 0 0 250\r\n");
  ASSERT_EQ(Load('M', demand, unnamed), LoadStatus::Loaded);
  EXPECT_FALSE(p->NAMES_PRESENT);
  EXPECT_EQ(p->NODE[1].NAME, "");
}

TEST_F(LoadingTest, ABadFieldStopsTheLoadWithItsLineAndField) {
  const auto demand = Write_Nodes("x.euc", 6);
  std::ofstream(demand, std::ios::binary | std::ios::app) << "7 1 abc 1 1 0\r\n8 1 1 1 1 0\r\n";
  EXPECT_EQ(Load('E', demand), LoadStatus::Failed);
  EXPECT_EQ(dialogs.log.back(),
            (suite::LoggedMessage{MessageKind::Error,
                                  "Cannot read field 3 (y coordinate) on line 7 of file [x.euc]: "
                                  "\"abc\" is not a number"}));
  EXPECT_EQ(p->Numbnodes, 6);
  EXPECT_EQ(p->NUMB_DEMANDS, 6);
  EXPECT_EQ(p->TOTAL_DEMAND, 6);
  EXPECT_TRUE(p->STOP_RUN);
  // A failed node load never reaches the distance stage, so no largest-distance message appears.
  EXPECT_FALSE(dialogs.Saw("Largest distance"));

  // Tabs do not separate fields: the whole line is field 1.
  const auto tabs = Write("tabs.euc", "1\t2\t3\t4\t5\t6\r\n");
  EXPECT_EQ(Load('E', tabs), LoadStatus::Failed);
  EXPECT_EQ(dialogs.log.back().text,
            "Cannot read field 2 (x coordinate) on line 1 of file [tabs.euc]: the field is "
            "missing");
  EXPECT_EQ(p->Numbnodes, 0);
}

TEST_F(LoadingTest, CirclePointsAreOfferedUpToTwelveEuclideanNodes) {
  // Bound = nodes + pairs + triples: 12 + 66 + 220 = 298, under the 300-node limit; for 11 nodes
  // 11 + 55 + 165 = 231, so 69 extra sites reach exactly 300 and 70 go over; 13 nodes give 377.
  EXPECT_EQ(Circle_Point_Bound(12), 298);
  EXPECT_TRUE(Circle_Points_Offered('E', 12, 0));
  EXPECT_TRUE(Circle_Points_Offered('E', 11, 69));
  EXPECT_FALSE(Circle_Points_Offered('E', 11, 70));
  EXPECT_FALSE(Circle_Points_Offered('E', 13, 0));
  // Only the Euclidean metric is offered circle points, whatever the count.
  EXPECT_FALSE(Circle_Points_Offered('G', 3, 0));

  LoadChoices c;
  Choose_Metric(c, 'E');
  ASSERT_EQ(Select_Demand_File(c, Write_Nodes("12.euc", 12), dialogs), SelectStatus::Accepted);
  EXPECT_TRUE(Circle_Points_Offered(c));
  ASSERT_EQ(Select_Demand_File(c, Write_Nodes("13.euc", 13), dialogs), SelectStatus::Accepted);
  EXPECT_FALSE(Circle_Points_Offered(c));
}

TEST_F(LoadingTest, CirclePointsArePairMidpointsAndCircumcentres) {
  // Nodes 1, 2, 4 are collinear: their triple gives no point.
  const auto demand =
      Write("c.euc", "1 0 0 1 1 0\r\n2 4 0 1 1 0\r\n3 0 3 1 1 0\r\n4 8 0 1 1 0\r\n");
  LoadChoices c;
  Choose_Metric(c, 'E');
  ASSERT_EQ(Select_Demand_File(c, demand, dialogs), SelectStatus::Accepted);
  c.circle_points = true;
  ASSERT_EQ(Load_Data(*p, c, dialogs), LoadStatus::Loaded);
  ASSERT_EQ(p->NUMB_DEMANDS, 4);
  ASSERT_EQ(p->Numbnodes, 4 + 6 + 3);
  // The name shows the pair and half their distance: nodes 1 and 2 are 4 apart, so D 2.00 at
  // midpoint x = 2; for nodes 3 and 4, (0,3) to (8,0) is sqrt(73) ≈ 8.544, half 4.27.
  EXPECT_EQ(p->NODE[5].NAME, "P   1  2 D 2.00");
  EXPECT_EQ(p->NODE[5].X_COORD, 2);
  EXPECT_EQ(p->NODE[10].NAME, "P   3  4 D 4.27");
  // The circumcentre of (0,0), (4,0), (0,3) is (2, 1.5) with radius 2.5, the D in its name.
  EXPECT_EQ(p->NODE[11].NAME, "T   1  2  3 D 2.50");
  EXPECT_EQ(p->NODE[11].X_COORD, 2);
  EXPECT_EQ(p->NODE[11].Y_COORD, 1.5);
  EXPECT_EQ(p->NODE[12].NAME.substr(0, 11), "T   1  3  4");
  EXPECT_EQ(p->NODE[13].NAME.substr(0, 11), "T   2  3  4");
  for (int i = 5; i <= 13; ++i) {
    EXPECT_EQ(p->NODE[i].DEMAND, 0);
    EXPECT_EQ(p->NODE[i].FIXED_COST, 0);
  }
  EXPECT_EQ(p->TOTAL_DEMAND, 4);
  EXPECT_EQ(p->DIST[1][11], 2);  // 2.5 rounds to even
}

TEST_F(LoadingTest, ComputedHalvesRoundToEven) {
  const auto demand =
      Write("h.euc", "1 0 0 1 1 0\r\n2 2.5 0 1 1 0\r\n3 0 3.5 1 1 0\r\n4 -1.5 0 1 1 0\r\n");
  ASSERT_EQ(Load('E', demand), LoadStatus::Loaded);
  EXPECT_EQ(p->DIST[1][2], 2);
  EXPECT_EQ(p->DIST[1][3], 4);
  EXPECT_EQ(p->DIST[1][4], 2);
  EXPECT_EQ(p->DIST[2][4], 4);
  // The nearest lists order every node by distance.
  EXPECT_EQ(p->NEAREST_SITES[1][1], 1);
  EXPECT_EQ(p->NEAREST_SITES[1][4], 3);
}

// Computed matrices are filled from one triangle: every metric must give d(a, b) == d(b, a)
// to the last bit.
TEST(ComputedDistances, AreSymmetricToTheLastBit) {
  // A fixed-seed linear congruential generator gives the same 20000 point pairs on every run;
  // seed/2^32 lies in [0, 1).
  unsigned seed = 7;
  const auto next = [&seed](double lo, double hi) {
    seed = seed * 134775813u + 1u;
    return lo + (hi - lo) * (seed / 4294967296.0);
  };
  for (char metric : {'E', 'G', 'M'}) {
    for (int k = 0; k < 20000; ++k) {
      const double x1 = next(-180, 180), y1 = next(-90, 90);
      const double x2 = next(-180, 180), y2 = next(-90, 90);
      const double ab = suite::Metric_Distance(metric, x1, y1, x2, y2, suite::kEarthDiameterMiles);
      const double ba = suite::Metric_Distance(metric, x2, y2, x1, y1, suite::kEarthDiameterMiles);
      // ASSERT_EQ, not a tolerance: any bit of asymmetry would make the filled matrix differ from
      // a full computation.
      ASSERT_EQ(ab, ba) << metric << " " << x1 << "," << y1 << " " << x2 << "," << y2;
    }
  }
}

TEST_F(LoadingTest, GreatCircleInMilesOrKilometres) {
  // (0,0) to (90,0) is a quarter of a great circle: 6219 in miles and 10008 in kilometres; a
  // node's distance to itself stays 0.
  const auto demand = Write("g.grt", "1 0 0 1 1 0\r\n2 90 0 1 1 0\r\n");
  ASSERT_EQ(Load('G', demand), LoadStatus::Loaded);
  EXPECT_EQ(p->DIST[1][2], 6219);
  EXPECT_EQ(p->DIST[2][2], 0);

  LoadChoices c;
  Choose_Metric(c, 'G');
  ASSERT_EQ(Select_Demand_File(c, demand, dialogs), SelectStatus::Accepted);
  // Switching to kilometres logs a warning; the choice is applied at Load_Data through
  // USE_KILOMETERS.
  Set_Kilometers(c, true, dialogs);
  EXPECT_EQ(dialogs.log.back().kind, MessageKind::Warning);
  EXPECT_TRUE(dialogs.Saw("Distances will be computed in KILOMETERS\rBut all message WORDING"));
  ASSERT_EQ(Load_Data(*p, c, dialogs), LoadStatus::Loaded);
  EXPECT_TRUE(p->USE_KILOMETERS);
  EXPECT_EQ(p->DIST[1][2], 10008);
}

TEST_F(LoadingTest, NodeLimitsAtSelection) {
  LoadChoices c;
  Choose_Metric(c, 'E');
  const auto d300 = Write_Nodes("300.euc", 300);
  ASSERT_EQ(Select_Demand_File(c, d300, dialogs), SelectStatus::Accepted);
  // 300 nodes are accepted, which is the limit, so no room is left for extra sites.
  EXPECT_EQ(Node_Count_Label(c.demand), "300 Nodes in file without names");
  // No room for extra sites: the extra file is dropped.
  EXPECT_EQ(Select_Extra_File(c, Write_Nodes("one.euc", 1), dialogs), SelectStatus::Refused);
  EXPECT_EQ(
      dialogs.log.back(),
      (suite::LoggedMessage{MessageKind::Error, "Too Many Total Nodes ... Extra Sites Ignored."}));
  // The refused extra file is cleared from the choices, and the load goes on with the 300 demand
  // nodes alone.
  EXPECT_FALSE(c.extra);
  ASSERT_EQ(Load_Data(*p, c, dialogs), LoadStatus::Loaded);
  EXPECT_EQ(p->Numbnodes, 300);
  EXPECT_EQ(p->NEAREST_SITES[300][1], 300);

  EXPECT_EQ(dialogs.beeps, 0);
  // One node over the limit is refused with a beep and the demand path is cleared.
  EXPECT_EQ(Select_Demand_File(c, Write_Nodes("301.euc", 301), dialogs), SelectStatus::Refused);
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_EQ(dialogs.log.back().text,
            "Too Many Nodes in the file ... Try a different file.\rYou will now be returned to "
            "the Main Menu");
  EXPECT_TRUE(c.demand.path.empty());
}

TEST_F(LoadingTest, DistanceFileMustHoldTheSquareOfTheNodeCount) {
  // asym3.net has 3 nodes, so only a file of 3*3 = 9 distances is accepted; 8 or 10 lines are
  // refused, the file is dropped, and loading cannot start.
  const std::string demand = kFixtures + "asym3.net";
  for (int lines : {8, 9, 10}) {
    std::string s;
    for (int k = 0; k < lines; ++k) s += "1\r\n";
    LoadChoices c;
    Choose_Metric(c, 'N');
    ASSERT_EQ(Select_Demand_File(c, demand, dialogs), SelectStatus::Accepted);
    EXPECT_FALSE(Ready_To_Load(c));
    const auto status = Select_Distance_File(c, Write("d.ned", s), dialogs);
    EXPECT_EQ(status, lines == 9 ? SelectStatus::Accepted : SelectStatus::Refused) << lines;
    EXPECT_EQ(Ready_To_Load(c), lines == 9);
    if (lines != 9) {
      EXPECT_EQ(dialogs.log.back().text, "Number of Distances Incompatible with Input Files");
      EXPECT_TRUE(c.distance_file.empty());
    }
  }
}

TEST_F(LoadingTest, DistanceFilesReadByColumnAndWriteByRow) {
  // Values are read down columns: file order 0,4,7,1,0,8,2,5,0 puts 0,4,7 in column 1, so the
  // fourth value, 1, is DIST[1][2].
  ASSERT_EQ(Load('N', kFixtures + "asym3.net", {}, kFixtures + "asym3.ned"), LoadStatus::Loaded);
  const Int32 want[3][3] = {{0, 1, 2}, {4, 0, 5}, {7, 8, 0}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(p->DIST[i][j], want[i - 1][j - 1]) << i << "," << j;
  EXPECT_EQ(p->MAX_DIST_READ, 8);
  EXPECT_EQ(p->DIST_FILE_NAME, "asym3.ned");
  EXPECT_FALSE(p->COMPUTE_DISTANCES);
  EXPECT_EQ(dialogs.log.back(), (suite::LoggedMessage{MessageKind::Plain, "Largest distance = 8"}));
  // The save question is asked only for computed matrices, not for read ones.
  EXPECT_FALSE(dialogs.Saw("save distances"));  // read distances are not offered for saving
  // Written in the order it is read: an asymmetric matrix comes back unchanged.
  EXPECT_EQ(Distance_File_Text(*p), "0\r\n4\r\n7\r\n1\r\n0\r\n8\r\n2\r\n5\r\n0\r\n");
  const auto written = (dir_ / "t.ned").string();
  ASSERT_TRUE(Write_Distance_File(*p, written, dialogs));
  // Filling with -1 makes any entry the reread skips show up as wrong.
  for (int i = 1; i <= 3; ++i) p->DIST[i].fill(-1);
  ASSERT_TRUE(Read_Distance_File(*p, written, dialogs));
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(p->DIST[i][j], want[i - 1][j - 1]);
}

TEST_F(LoadingTest, ComputedMatrixSurvivesSaveAndReload) {
  const auto demand = Write("r.euc", "1 0 0 1 1 0\r\n2 30 40 1 1 0\r\n3 -7 1 1 1 0\r\n");
  const auto saved = (dir_ / "r.eud").string();
  // Answers and file names are used in order: yes to saving, then the path to save to.
  dialogs.answers = {true};
  dialogs.file_names = {saved};
  ASSERT_EQ(Load('E', demand), LoadStatus::Loaded);
  EXPECT_EQ(p->DIST_FILE_NAME, saved);
  const auto& req = dialogs.file_requests.back();
  EXPECT_EQ(req.filter,
            "Euclidean Distance File|*.eud|Great Circle Distance File|*.grd|Manhattan Distance "
            "File|*.mad|Network Distance File|*.ned|All Files|*.*");
  // Filter index 1 and extension EUD follow from the Euclidean metric; the other kinds use indices
  // 2 to 4 in filter order.
  EXPECT_EQ(req.filter_index, 1);
  EXPECT_EQ(req.default_ext, "EUD");
  const std::vector<NodeRow> before = p->DIST;
  ASSERT_TRUE(Reload_Distances(*p, dialogs));
  EXPECT_EQ(p->DIST, before);

  // Read back as a distance file of a new load: the same matrix.
  ASSERT_EQ(Load('E', demand, {}, saved), LoadStatus::Loaded);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(p->DIST[i][j], before[i][j]);
}

TEST_F(LoadingTest, SaveQuestionLoop) {
  const auto demand = Write("s.euc", "1 0 0 1 1 0\r\n2 3 4 1 1 0\r\n");
  const auto existing = Write("old.eud", "keep\r\n");
  // Yes, existing file, do not replace -> asked again -> No: nothing written.
  dialogs.answers = {true, false, false};
  dialogs.file_names = {existing};
  ASSERT_EQ(Load('E', demand), LoadStatus::Loaded);
  EXPECT_EQ(dialogs.Texts(), (std::vector<std::string>{
                                 "Do you want to save distances?",
                                 "File [" + existing + "] exists.... Do you want to replace it?",
                                 "Do you want to save distances?", "Largest distance = 5"}));
  EXPECT_EQ(suite::Read_Text_Lines(existing)->front(), "keep");
  EXPECT_EQ(p->DIST_FILE_NAME, "");

  // Yes, replace: written.
  dialogs.log.clear();
  dialogs.answers = {true, true};
  dialogs.file_names = {existing};
  ASSERT_EQ(Load('E', demand), LoadStatus::Loaded);
  EXPECT_EQ(*suite::Read_Text_Lines(existing), (std::vector<std::string>{"0", "5", "5", "0"}));
  EXPECT_EQ(p->DIST_FILE_NAME, existing);

  // A failed write shows the write error and keeps going.
  dialogs.log.clear();
  // The folder does not exist, so the write fails; the load still ends Loaded and no file name is
  // kept.
  const std::string bad = (dir_ / "missing-folder" / "x.eud").string();
  dialogs.answers = {true};
  dialogs.file_names = {bad};
  ASSERT_EQ(Load('E', demand), LoadStatus::Loaded);
  EXPECT_TRUE(dialogs.Saw("SERIOUS ERROR WRITING FILE [" + bad + "]"));
  EXPECT_EQ(p->DIST_FILE_NAME, "");
  EXPECT_EQ(dialogs.log.back().text, "Largest distance = 5");
}

TEST_F(LoadingTest, ABadDistanceValueStopsTheRunButTheLoadCompletes) {
  // 99999999999 does not fit 32 bits: reading stops at the fifth value.
  const auto dist = Write("b.ned", "0\r\n4\r\n7\r\n1\r\n99999999999\r\n8\r\n2\r\n5\r\n0\r\n");
  EXPECT_EQ(Load('N', kFixtures + "asym3.net", {}, dist), LoadStatus::Stopped);
  EXPECT_TRUE(p->STOP_RUN);
  EXPECT_TRUE(dialogs.Saw("Number of Distances Incompatible with Input Files"));
  EXPECT_EQ(p->DIST[2][1], 4);
  EXPECT_EQ(p->DIST[1][2], 1);
  EXPECT_EQ(p->DIST[2][2], 0);
  EXPECT_EQ(p->DIST[3][2], 0);  // unread
  EXPECT_EQ(p->DIST[2][3], 0);
  EXPECT_EQ(p->MAX_DIST_READ, 7);
  EXPECT_EQ(dialogs.log.back().text, "Largest distance = 7");
}

TEST(DistanceLine, ParsesTheLeadingInteger) {
  // A leading integer after blanks, with an optional sign, that fits 32 bits; trailing words are
  // ignored, but empty input, values past 2147483647, a decimal point, letters or a double sign
  // are refused.
  EXPECT_EQ(Parse_Distance_Line("42"), 42);
  EXPECT_EQ(Parse_Distance_Line("  -7 miles"), -7);
  EXPECT_EQ(Parse_Distance_Line("+5"), 5);
  EXPECT_EQ(Parse_Distance_Line("2000000000"), 2000000000);
  EXPECT_EQ(Parse_Distance_Line("2147483647"), 2147483647);
  for (const char* bad : {"", "   ", "2147483648", "99999999999", "1e4000", "12.5", "abc", "+-3"})
    EXPECT_FALSE(Parse_Distance_Line(bad)) << bad;
}

TEST_F(LoadingTest, LargestDistanceOfTwoBillion) {
  // Two billion is reported exactly, so the largest-distance search and its message keep full
  // 32-bit values.
  const auto dist = Write("big.ned", "0\r\n2000000000\r\n2000000000\r\n0\r\n");
  const auto demand = Write("big.net", "1 0 0 1 1 0\r\n2 0 0 1 1 0\r\n");
  ASSERT_EQ(Load('N', demand, {}, dist), LoadStatus::Loaded);
  EXPECT_EQ(Largest_Distance(*p), 2000000000);
  EXPECT_EQ(dialogs.log.back().text, "Largest distance = 2000000000");
}

// Damaged inputs of every kind: never a crash, always a message, and a problem whose counts
// match its tables.
TEST_F(LoadingTest, DamagedInputsGiveAMessageAndAConsistentState) {
  std::string binary;
  // 600 bytes from a fixed formula, not a valid node file.
  for (int k = 0; k < 600; ++k) binary += static_cast<char>((k * 37 + 11) % 256);
  const std::string good = "1 0 0 1 1 0\r\n2 3 4 1 1 0\r\n";
  const std::string node_inputs[] = {
      "1 0 0 1 1",               // truncated: no fixed cost
      "1 0 0 1 1 0\r\n2 3 4 1",  // truncated second line
      "1 1e4000 0 1 1 0\r\n",    // beyond a double
      "1 0 0 1e4000 1 0\r\n",
      "1 0 0 1 1 0\r\n\r\n",  // an empty line
      binary,
  };
  for (const auto& input : node_inputs) {
    dialogs.log.clear();
    const auto status = [&] {
      LoadChoices c;
      Choose_Metric(c, 'E');
      if (Select_Demand_File(c, Write("f.euc", input), dialogs) != SelectStatus::Accepted)
        return LoadStatus::Failed;
      return Load_Data(*p, c, dialogs);
    }();
    EXPECT_EQ(status, LoadStatus::Failed);
    EXPECT_FALSE(dialogs.log.empty());
    EXPECT_EQ(dialogs.log.back().kind, MessageKind::Error);
    // Whatever the failure, counts must not exceed the tables; NODE is indexed from 1, so it holds
    // more entries than Numbnodes.
    EXPECT_LE(p->NUMB_DEMANDS, p->Numbnodes);
    EXPECT_GT(static_cast<int>(p->NODE.size()), p->Numbnodes);
  }

  LoadChoices c;
  Choose_Metric(c, 'E');
  // An empty file is refused at selection and a missing one is Unreadable, so nothing is ready to
  // load.
  EXPECT_EQ(Select_Demand_File(c, Write("empty.euc", ""), dialogs), SelectStatus::Refused);
  EXPECT_EQ(Select_Demand_File(c, (dir_ / "none.euc").string(), dialogs), SelectStatus::Unreadable);
  EXPECT_FALSE(Ready_To_Load(c));

  const auto demand = Write("g.net", good);
  const std::string dist_inputs[] = {"0\r\n1\r\n1\r\n", "0\r\n1\r\n1e4000\r\n0\r\n",
                                     "0\r\n\r\n1\r\n0\r\n", binary, ""};
  for (const auto& input : dist_inputs) {
    dialogs.log.clear();
    // Past the selection check (the file changed afterwards): the load itself must cope.
    LoadChoices n;
    Choose_Metric(n, 'N');
    ASSERT_EQ(Select_Demand_File(n, demand, dialogs), SelectStatus::Accepted);
    ASSERT_EQ(Select_Distance_File(n, Write("d.ned", "0\r\n1\r\n1\r\n0\r\n"), dialogs),
              SelectStatus::Accepted);
    Write("d.ned", input);
    EXPECT_EQ(Load_Data(*p, n, dialogs), LoadStatus::Stopped);
    EXPECT_TRUE(dialogs.Saw("Number of Distances Incompatible with Input Files"));
    EXPECT_EQ(p->Numbnodes, 2);
  }
}

TEST(FileKinds, FiltersAndExtensionsPerMetric) {
  EXPECT_EQ(Demand_File_Filter(),
            "Euclidean Distance  Data File|*.euc|Great Circle Distance Data File|*.grt|Manhattan "
            "Distance Data File|*.man|Network Distance Data File|*.net|All Files|*.*");
  // Filter indices are 1-based in the order E, G, M, N, so Manhattan is 3 and Network is 4.
  const auto open = Distance_File_Request('M');
  EXPECT_EQ(open.filter_index, 3);
  EXPECT_EQ(open.default_ext, "MAD");
  const auto extra = Extra_File_Request('N');
  EXPECT_EQ(extra.filter_index, 4);
  EXPECT_EQ(extra.default_ext, "NET");
  EXPECT_NE(extra.filter.find("Network Distance Extra File|*.net|All Files|*.*"),
            std::string::npos);
  // Extensions are stored upper-case; an unknown metric letter gives no file kind.
  EXPECT_STREQ(Find_File_Kind('G')->data_ext, ".GRT");
  EXPECT_EQ(Find_File_Kind('X'), nullptr);
  EXPECT_EQ(Weight_Label(0.25), "Specify Weight on Demand 1 (W=0.25)");
}

// OR-Library instances (tests/data/orlib) converted to the program's files load with their node
// counts and their largest distances.
TEST(OrLibrary, ConvertedInstancesLoad) {
  // Converts the named OR-Library instances into a folder; no value means conversion failed.
  const auto converted = orlib::Test_Instances("orlib-loading", {"pmed1", "cap71"});
  ASSERT_TRUE(converted) << "tests/data/orlib could not be converted";
  const fs::path out = *converted;
  struct Case {
    std::string demand, extra, dist;
    int demand_nodes, nodes;
    Int32 largest;
  };
  // cap71 has 50 demand nodes and 16 extra sites, 66 in all, and a largest distance of two
  // billion; TOTAL_DEMAND equal to the demand count means each converted demand is 1.
  const Case cases[] = {
      {"pmed1.net", "", "pmed1.ned", 100, 100, 299},
      {"cap71.net", "cap71-sites.net", "cap71.ned", 50, 66, 2000000000},
  };
  for (const auto& k : cases) {
    auto p = std::make_unique<Problem>();
    suite::RecordingDialogs dialogs;
    LoadChoices c;
    Choose_Metric(c, 'N');
    ASSERT_EQ(Select_Demand_File(c, (out / k.demand).string(), dialogs), SelectStatus::Accepted);
    if (!k.extra.empty()) {
      ASSERT_EQ(Select_Extra_File(c, (out / k.extra).string(), dialogs), SelectStatus::Accepted);
    }
    ASSERT_EQ(Select_Distance_File(c, (out / k.dist).string(), dialogs), SelectStatus::Accepted);
    ASSERT_EQ(Load_Data(*p, c, dialogs), LoadStatus::Loaded) << k.demand;
    EXPECT_EQ(p->NUMB_DEMANDS, k.demand_nodes);
    EXPECT_EQ(p->Numbnodes, k.nodes);
    EXPECT_EQ(p->TOTAL_DEMAND, k.demand_nodes);
    EXPECT_EQ(dialogs.log.back().text, "Largest distance = " + std::to_string(k.largest));
  }
}

}  // namespace
}  // namespace locavant
