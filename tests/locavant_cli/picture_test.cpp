// locavant-cli solve --plot and --save-geojson on the island sample with its border, and the
// picture and GeoJSON writers under failing writes.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "common/recording.h"
#include "locavant/cli/geojson_output.h"
#include "locavant/cli/picture_options.h"
#include "locavant/cli/picture_writer.h"
#include "tests/locavant_cli/tool_run.h"
#include "tests/support/files.h"
#include "tests/support/write_faults.h"

namespace locavant::cli {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using tool_test::Run_Tool;

const std::string kSamples = std::string(SUITE_SAMPLES_DIR) + "/";

// Fixed solve command for the island36 sample and its border: five p-median facilities by the
// myopic algorithm, coverage 30. The test's own options are appended, and the border path sits at
// index 6, which the Border test overwrites.
std::vector<std::string> Island(std::vector<std::string> more) {
  std::vector<std::string> a = {"solve",
                                "--metric",
                                "euclidean",
                                "--demand",
                                kSamples + "island36.euc",
                                "--border",
                                kSamples + "island36.brd",
                                "--model",
                                "p-median",
                                "--algorithm",
                                "myopic",
                                "--facilities",
                                "5",
                                "--coverage",
                                "30"};
  a.insert(a.end(), more.begin(), more.end());
  return a;
}

// Every temporary file shares one prefix, so the names in the GeoJSON test derive from it.
fs::path Temp(const std::string& name) {
  return fs::temp_directory_path() / ("locavant_cli_picture_" + name);
}

// The picture format follows the file extension, with case ignored as map.BMP shows; each case
// checks that the file begins with its format's signature.
TEST(Picture, PlotWritesAPictureOfTheSolutionInTheFormatOfItsName) {
  const struct {
    const char* name;
    const char* magic;
  } cases[] = {
      {"map.png", "\x89PNG"}, {"map.BMP", "BM"}, {"map.svg", "<?xml"}, {"map.pdf", "%PDF-"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = Temp(c.name);
    // Removing any earlier file first stops a stale picture from passing the signature check.
    fs::remove(path);
    const auto r = Run_Tool(Island({"--plot", path.string(), "--plot-size", "640x480"}));
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string bytes = test_support::File_Bytes(path.string());
    // rfind with position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(bytes.rfind(c.magic, 0), 0u);
    // SVG is text, so the series names and the title can be found directly in the bytes.
    if (std::string(c.magic) == "<?xml") {
      for (const char* series : {"BorderSeries", "AssignmentSeries", "DemandSeries", "SiteSeries"})
        EXPECT_NE(bytes.find(series), std::string::npos) << series;
      EXPECT_NE(bytes.find("Map of Solution"), std::string::npos);
    }
    // Only the raster formats are decoded with Qt; their size must equal the 640x480 given to
    // --plot-size.
    if (std::string(c.magic) != "<?xml" && std::string(c.magic) != "%PDF-") {
      QImage image;
      ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                     static_cast<int>(bytes.size())));
      EXPECT_EQ(image.size(), QSize(640, 480));
      // Anti-aliased drawing in several colours, not a blank page.
      int red = 0, blue = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const QRgb px = image.pixel(x, y);
          // Each pixel adds 1 to a counter only when it is strongly red or strongly blue, since
          // bool converts to 0 or 1.
          red += qRed(px) > 200 && qGreen(px) < 80 && qBlue(px) < 80;
          blue += qBlue(px) > 200 && qRed(px) < 80 && qGreen(px) < 80;
        }
      EXPECT_GT(red, 50);
      EXPECT_GT(blue, 20);
    }
    fs::remove(path);
  }
}

// An unsupported extension, a size of 12x900 and a non-numeric size are each rejected with exit 1;
// the two-element option lists name --plot and the four-element ones --plot-size.
TEST(Picture, BadPictureOptionsAreUsageErrors) {
  for (const std::vector<std::string>& more :
       {std::vector<std::string>{"--plot", "map.jpg"},
        std::vector<std::string>{"--plot", "map.png", "--plot-size", "12x900"},
        std::vector<std::string>{"--plot", "map.png", "--plot-size", "wide"}}) {
    const auto r = Run_Tool(Island(more));
    EXPECT_EQ(r.code, 1) << more[1];
    EXPECT_NE(r.err.find(more.size() == 2 ? "--plot" : "--plot-size"), std::string::npos);
  }
  // A missing folder is a file problem, exit 2, and the message names the folder rather than the
  // picture.
  const auto r = Run_Tool(Island({"--plot", (Temp("no_such_dir") / "map.png").string()}));
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("folder [" + Temp("no_such_dir").string() + "] does not exist"),
            std::string::npos);
}

TEST(GeoJson, PointsAndAssignmentLinesInSeparateFeatureCollections) {
  const fs::path path = Temp("solution.geojson");
  // The assignment lines go to a second file whose name is derived from the first by adding
  // "_assignments" before the extension, as the expected name shows.
  const fs::path lines_path = Assignments_GeoJson_File(path.string());
  EXPECT_EQ(lines_path.filename(), "locavant_cli_picture_solution_assignments.geojson");
  const auto r = Run_Tool(Island({"--save-geojson", path.string(), "--json"}));
  ASSERT_EQ(r.code, 0) << r.err;
  const json run = json::parse(r.out);
  const json points = json::parse(test_support::File_Bytes(path.string()));
  const json lines = json::parse(test_support::File_Bytes(lines_path.string()));
  fs::remove(path);
  fs::remove(lines_path);
  std::map<std::string, int> kinds;
  for (const json* g : {&points, &lines}) {
    EXPECT_EQ((*g)["type"], "FeatureCollection");
    // One geometry type per file, so that GIS programs see a point and a line layer.
    const std::string type = g == &points ? "Point" : "LineString";
    // Every feature is counted by its kind property, across both files, for the totals checked
    // after the loop.
    for (const json& f : (*g)["features"]) {
      ++kinds[f["properties"]["kind"].get<std::string>()];
      EXPECT_EQ(f["type"], "Feature");
      const json& geometry = f["geometry"];
      EXPECT_EQ(geometry["type"], type);
      if (type == "LineString") {
        ASSERT_EQ(geometry["coordinates"].size(), 2u);
        const int node = f["properties"]["node"];
        // Node numbers start at 1 while the JSON assignments array starts at 0, hence node - 1.
        EXPECT_EQ(f["properties"]["facility"], run["assignments"][node - 1]);
      }
    }
  }
  EXPECT_EQ(kinds["demand"], 36);
  EXPECT_EQ(kinds["facility"], 5);
  // With 36 demand nodes and 5 facilities, that gives 31 lines.
  EXPECT_EQ(kinds["assignment"], 36 - 5);  // facilities serve themselves: no line
  // A demand node carries its demand and facility; coordinates as in the file.
  const json& first = points["features"][0];
  // The first point feature is node 1, with the coordinates and name read from island36.euc.
  EXPECT_EQ(first["geometry"]["coordinates"], json::array({91.9, 87.2}));
  EXPECT_EQ(first["properties"]["name"], "Port Aldren");
  EXPECT_EQ(first["properties"]["demand"], 400.0);
  EXPECT_EQ(first["properties"]["facility"], run["assignments"][0]);
}

TEST(GeoJson, WestPositiveLongitudesTurnNegativeOnlyForGreatCircleData) {
  Problem p;
  p.Numbnodes = p.NUMB_DEMANDS = 2;
  for (int i = 1; i <= 2; ++i) Clear_Node(p, i);
  p.NODE[1].X_COORD = 80;
  p.NODE[1].Y_COORD = 40;
  p.NODE[2].X_COORD = 120;
  p.NODE[2].Y_COORD = 30;
  // Node 2 is the only open site and serves both nodes; it serves itself, so only node 1 gets an
  // assignment line.
  p.NODE[1].ASSIGNED_TO = p.NODE[2].ASSIGNED_TO = 2;
  p.NODE[2].LOCATED = true;
  for (const char metric : {'G', 'E'}) {
    p.METRIC = metric;
    const json g = json::parse(Solution_GeoJson(p, GeoJsonLayer::Points));
    const json lines = json::parse(Solution_GeoJson(p, GeoJsonLayer::Assignments));
    ASSERT_EQ(g["features"].size(), 3u);  // two nodes, one facility
    ASSERT_EQ(lines["features"].size(), 1u);
    // For great-circle data the x value changes sign: 80 becomes -80 and node 2's 120 becomes
    // -120, which is x * 1.5. Euclidean data keeps 80 and 120.
    const double x = metric == 'G' ? -80.0 : 80.0;
    EXPECT_EQ(g["features"][0]["geometry"]["coordinates"], json::array({x, 40.0}));
    EXPECT_EQ(lines["features"][0]["geometry"]["coordinates"][1], json::array({x * 1.5, 30.0}));
  }
}

// A picture or GeoJSON file that fails half-way or at the final rename leaves the old file as
// it was and says so; without the fault the same writer replaces it.
TEST(PictureFiles, AFailedWriteKeepsTheOldFile) {
  // A one-node problem whose node is an open site serving itself, enough for the GeoJSON writer.
  Problem p;
  p.Numbnodes = p.NUMB_DEMANDS = 1;
  Clear_Node(p, 1);
  p.NODE[1].LOCATED = true;
  p.NODE[1].ASSIGNED_TO = 1;
  // A chart with one series holding one point, enough for Write_Picture to draw.
  suite::Chart chart;
  chart.series.push_back({});
  chart.series.back().points = {{1, 2, "", std::nullopt}};
  using Writer =
      std::function<bool(const std::string&, suite::Dialogs&, const suite::WriteFaults*)>;
  // Both writers are wrapped to one signature so Expect_Old_File_Kept can run each with and
  // without write faults.
  const std::pair<const char*, Writer> cases[] = {
      {"map.png",
       [&](const std::string& name, suite::Dialogs& d, const suite::WriteFaults* f) {
         PictureOptions o;
         o.plot = name;
         return Write_Picture(chart, o, d, f);
       }},
      {"map.geojson", [&](const std::string& name, suite::Dialogs& d,
                          const suite::WriteFaults* f) { return Write_GeoJson(p, name, d, f); }},
  };
  for (const auto& [file, write] : cases) {
    test_support::Expect_Old_File_Kept(Temp(file).string(), write);
    fs::remove(Temp(file));
    // fs::remove returns false without throwing when the file is absent, so removing an
    // assignments file in the PNG case is harmless.
    fs::remove(Assignments_GeoJson_File(Temp(file).string()));
  }
}

TEST(Border, AnUnusableBorderFileStopsTheRun) {
  const fs::path path = Temp("bad.brd");
  // The second line holds one number where the border format needs two, so the run must stop with
  // exit 2.
  std::ofstream(path) << "2\n1.5\n";
  auto args = Island({});
  args[6] = path.string();
  const auto r = Run_Tool(args);
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("line 2: two numbers expected."), std::string::npos);
  fs::remove(path);
}

}  // namespace
}  // namespace locavant::cli
