// locavant-cli tradeoff: the report text of a per-count curve, the covering-median points and
// measures as JSON checked against the distances, the tradeoff and mapping files, and the usage
// errors of its options.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/text_file.h"
#include "tests/locavant_cli/tool_run.h"
#include "tests/support/files.h"

namespace locavant::cli {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;
using nlohmann::json;
using tool_test::Result;

// SUITE_SAMPLES_DIR comes from the build; the trailing slash added here lets a sample's file name
// be appended directly.
const std::string kSamples = std::string(SUITE_SAMPLES_DIR) + "/";

// Every tradeoff run starts from the same base, the euclidean metric over the city25.euc sample,
// and the test's own options are appended after it, so each case names only its model, algorithm
// and outputs.
Result Tradeoff(Args more) {
  Args a = {"tradeoff", "--metric", "euclidean", "--demand", kSamples + "city25.euc"};
  a.insert(a.end(), more.begin(), more.end());
  return tool_test::Run_Tool(a);
}

TEST(TradeoffTool, MedianCurvePrintsTheDistanceReportAndSavesItsFile) {
  const std::string file = (fs::temp_directory_path() / "locavant_cli_curve.MED").string();
  const Result r = Tradeoff({"--model", "p-median", "--algorithm", "exchange", "--coverage", "20",
                             "--save-tradeoff", file});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  // Both the report title and its column header must reach standard output, besides the tradeoff
  // file being written.
  EXPECT_NE(r.out.find("DISTANCE TRADEOFF REPORT"), std::string::npos);
  EXPECT_NE(r.out.find("No.Facilities   Average Distance   Improvement"), std::string::npos);
  const auto lines = suite::Read_Text_Lines(file);
  ASSERT_TRUE(lines);
  // rfind with position 0 is a starts-with check: the first line must begin with the padded
  // PROGRAM NAME label, whatever value follows it.
  EXPECT_EQ(lines->front().rfind("PROGRAM NAME                              = ", 0), 0u);
  EXPECT_EQ((*lines)[3], "INPUT FILE NAME                           = city25.euc");
  // The count runs from the heading to the end of the file, so lines before the heading do not
  // affect it; end minus heading takes in the heading, one line after it and the 25 rows.
  const auto heading = std::find(lines->begin(), lines->end(), "NO.     AVERAGE DISTANCE");
  ASSERT_NE(heading, lines->end());
  // Every count of the 25 nodes, the last with every site open.
  EXPECT_EQ(lines->end() - heading, 2 + 25);
  // Each row starts with its right-aligned count, so the last row's first four characters are " 25
  // ".
  EXPECT_EQ(lines->back().substr(0, 4), " 25 ");
}

TEST(TradeoffTool, CoveringMedianJsonPointsAreSolutionsInCoverageOrder) {
  const Result r =
      Tradeoff({"--model", "covering-median", "--coverage", "20", "--facilities", "3", "--json"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const json j = json::parse(r.out);
  EXPECT_EQ(j["model"], "covering-median");
  // No algorithm is given, and the covering-median model reports lagrangian as the one it used.
  EXPECT_EQ(j["algorithm"], "lagrangian");
  ASSERT_GE(j["points"].size(), 1u);
  // last starts at -1 so the first point passes for any non-negative coverage; each later point
  // must cover at least as much as the one before, and every point opens exactly the three
  // facilities asked for.
  double last = -1;
  for (const json& point : j["points"]) {
    EXPECT_EQ(point["facilities"].size(), 3u);
    EXPECT_GE(point["coverage"].get<double>(), last);
    last = point["coverage"].get<double>();
    EXPECT_GT(point["objective"].get<double>(), 0);
  }
  // The four measures sit at the top level of the JSON, beside the points, and only their being
  // numbers is checked.
  for (const char* key : {"icp", "ipf", "icp_norm", "ipf_norm"}) EXPECT_TRUE(j[key].is_number());
}

TEST(TradeoffTool, SolveSavesTheMappingFile) {
  const std::string map = (fs::temp_directory_path() / "locavant_cli_lines.MAP").string();
  // This runs the solve subcommand rather than tradeoff, so it builds its own argument list
  // instead of going through Tradeoff.
  const Result r =
      tool_test::Run_Tool({"solve", "--metric", "euclidean", "--demand", kSamples + "city25.euc",
                           "--model", "M", "--facilities", "3", "--save-map", map});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const auto lines = suite::Read_Text_Lines(map);
  ASSERT_TRUE(lines);
  // One mapping line for each node of the 25-node sample.
  ASSERT_EQ(lines->size(), 25u);
  EXPECT_EQ((*lines)[0].substr(0, 10), "   1,  2, ");
  // The last line's length is fixed by its layout: 4 + 2 + 2 + 4 * (2 + 14) = 72 characters.
  EXPECT_EQ((*lines)[24].size(), 4u + 2 + 2 + 4 * (2 + 14));
}

TEST(TradeoffTool, PlotDrawsTheLineGraphOfTheCurve) {
  // Each case pairs the options of a run with a plot file name, whose extension decides between
  // PNG and SVG checks, and the title expected in an SVG.
  const struct {
    Args run;
    const char* file;
    const char* title;
  } cases[] = {
      {{"--model", "p-median", "--coverage", "20"}, "curve.png", "Median Tradeoff Curve"},
      {{"--model", "p-median", "--coverage", "20"}, "curve.svg", "Median Tradeoff Curve"},
      {{"--model", "covering-median", "--coverage", "20", "--facilities", "3"},
       "covering_median.svg",
       "Covering Median Tradeoff Curve"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path path =
        fs::temp_directory_path() / ("locavant_cli_tradeoff_" + std::string(c.file));
    // Removing the file first keeps a leftover from an earlier run from passing the checks.
    fs::remove(path);
    Args args = c.run;
    // The path is pushed after --plot so it becomes that option's value; --plot-size asks for an
    // 800 by 600 image.
    for (const char* more : {"--plot-size", "800x600", "--plot"}) args.push_back(more);
    args.push_back(path.string());
    const Result r = Tradeoff(args);
    ASSERT_EQ(r.code, kExitOk) << r.err;
    const std::string data = test_support::File_Bytes(path.string());
    if (path.extension() == ".svg") {
      // An SVG is checked as text: an XML prolog at the very start, the TradeoffLine marker and
      // the model's title.
      EXPECT_EQ(data.rfind("<?xml", 0), 0u);
      EXPECT_NE(data.find("TradeoffLine"), std::string::npos);
      EXPECT_NE(data.find(c.title), std::string::npos);
    } else {
      QImage image;
      // A PNG is decoded with Qt and must have exactly the requested size.
      ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(data.data()),
                                     static_cast<int>(data.size())));
      EXPECT_EQ(image.size(), QSize(800, 600));
      int navy = 0;  // the curve's own colour
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const QRgb px = image.pixel(x, y);
          // A pixel counts when red and green are under 40 and blue is over 100; the boolean adds
          // 0 or 1.
          navy += qRed(px) < 40 && qGreen(px) < 40 && qBlue(px) > 100;
        }
      // More than 200 such pixels are required, so a few stray ones cannot pass.
      EXPECT_GT(navy, 200);
    }
    fs::remove(path);
  }
}

TEST(TradeoffTool, SavesTheComputedDistances) {
  const fs::path path = fs::temp_directory_path() / "locavant_cli_tradeoff_distances.dis";
  fs::remove(path);
  const Result r =
      Tradeoff({"--model", "max-covering", "--coverage", "20", "--save-distances", path.string()});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const auto lines = suite::Read_Text_Lines(path.string());
  ASSERT_TRUE(lines);
  EXPECT_FALSE(lines->empty());
  fs::remove(path);
}

TEST(TradeoffTool, UsageErrors) {
  struct Case {
    Args args;
    std::string err_part;
  };
  // Each case is appended to the base options of Tradeoff, so all run on the 25-node sample; that
  // is why 26 facilities falls outside 1 <= X <= 25.
  const std::vector<Case> cases = {
      {{"--model", "set-covering", "--coverage", "20"}, "unknown tradeoff model"},
      {{"--model", "covering-median", "--coverage", "20"}, "needs the number to locate"},
      {{"--model", "M", "--facilities", "3"}, "run over every number of facilities"},
      {{"--model", "M", "--algorithm", "lagrangian"}, "does not trace the p-median tradeoff"},
      {{"--model", "D", "--coverage", "20", "--facilities", "26"},
       "Invalid number of facilities to locate.  Must have 1 <= X <= 25"},
      {{"--model", "D", "--facilities", "2"}, "needs a coverage distance"},
      {{"--model", "F", "--set", "MAX_ITER=10"}, "no solver settings"},
  };
  for (const Case& c : cases) {
    const Result r = Tradeoff(c.args);
    // Each case must exit with the usage code and name its problem on standard error; the expected
    // text is streamed on failure to show which case broke.
    EXPECT_EQ(r.code, kExitUsage) << c.err_part;
    EXPECT_NE(r.err.find(c.err_part), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace locavant::cli
