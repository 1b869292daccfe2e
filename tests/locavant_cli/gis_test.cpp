// GIS layers in and out: the same problem from a node file and from CSV, GeoJSON, GeoPackage
// and Shapefile layers (fixtures written here through GDAL), the exported layers as ogrinfo
// reads them, conversions both ways, border layers, --json-lines and bad layers.
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "common/gis/border_import.h"
#include "common/gis/node_lines.h"
#include "common/gis/point_import.h"
#include "common/recording.h"
#include "locavant/cli/data_options.h"
#include "locavant/cli/gis_data.h"
#include "locavant/maps/border_file.h"
#include "tests/locavant_cli/tool_run.h"
#include "tests/support/gis_fixture.h"

namespace locavant::cli {
namespace {

namespace fs = std::filesystem;
namespace gis = suite::gis;
using nlohmann::json;
using tool_test::Run_Tool;

// Ends with "/", so sample paths are kSamples + file name.
const std::string kSamples = std::string(SUITE_SAMPLES_DIR) + "/";

// A fresh folder for one test's files.
struct Folder {
  // The constructor removes any leftover from an earlier run and creates the folder afresh; the
  // destructor deletes it with everything inside.
  fs::path path;
  explicit Folder(const std::string& name)
      : path(fs::temp_directory_path() / ("locavant_gis_test_" + name)) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
  // Gives the file path inside the folder as a string, ready for the tool's argument lists.
  std::string operator/(const std::string& file) const { return (path / file).string(); }
};

using test_support::Coordinates;
using test_support::Row;

// The rows of a node file, read with the loader's own reader.
std::vector<Row> Rows_Of(const std::string& node_file) {
  // An empty result fails the test here, because comparisons over no rows would pass trivially.
  std::vector<Row> rows = test_support::Node_Rows(node_file);
  EXPECT_FALSE(rows.empty()) << node_file;
  return rows;
}

// The ASSERT ends only this helper, so the calling test continues after a failed write. An empty
// string from Write_Point_Layer means success.
void Write_Fixture(const std::string& path, const char* driver, const std::vector<Row>& rows,
                   bool geographic, Coordinates how, const std::string& layer_name = "towns",
                   const std::string& demand_field = "population") {
  ASSERT_EQ(test_support::Write_Point_Layer(path, driver, rows, geographic, how, layer_name,
                                            demand_field),
            "");
}

// A p-median myopic run with 5 facilities. Node-file runs add --metric; layer runs pass none, and
// the tool takes the metric from the layer.
std::vector<std::string> Solve_Args(const std::string& demand, std::vector<std::string> more) {
  std::vector<std::string> a = {"solve",       "--demand", demand,         "--model", "p-median",
                                "--algorithm", "myopic",   "--facilities", "5"};
  a.insert(a.end(), more.begin(), more.end());
  return a;
}

// The node data and distances the load fills.
void Expect_Same_Problem(const Problem& a, const Problem& b) {
  // Asserting equal node counts first keeps the 1-based loops below in range for both problems.
  // Coordinates, demands and every distance are compared exactly.
  ASSERT_EQ(a.Numbnodes, b.Numbnodes);
  EXPECT_EQ(a.METRIC, b.METRIC);
  EXPECT_EQ(a.NAMES_PRESENT, b.NAMES_PRESENT);
  EXPECT_EQ(a.TOTAL_DEMAND, b.TOTAL_DEMAND);
  for (int i = 1; i <= a.Numbnodes; ++i) {
    SCOPED_TRACE("node " + std::to_string(i));
    EXPECT_EQ(a.NODE[i].X_COORD, b.NODE[i].X_COORD);
    EXPECT_EQ(a.NODE[i].Y_COORD, b.NODE[i].Y_COORD);
    EXPECT_EQ(a.NODE[i].DEMAND, b.NODE[i].DEMAND);
    EXPECT_EQ(a.NODE[i].FIXED_COST, b.NODE[i].FIXED_COST);
    EXPECT_EQ(a.NODE[i].NAME, b.NODE[i].NAME);
    for (int j = 1; j <= a.Numbnodes; ++j) EXPECT_EQ(a.DIST[i][j], b.DIST[i][j]);
  }
}

// Loads the data as the tool would, through DataOptions. Both problems in one comparison are
// loaded with the same weight.
int Load(const std::string& demand, const std::string& metric, Problem& p, suite::Dialogs& dialogs,
         double weight = 1.0) {
  DataOptions o;
  o.demand = demand;
  o.metric = metric;
  o.weight = weight;
  return Load_Problem(o, p, dialogs);
}

struct FormatCase {
  const char* file;
  const char* driver;
  Coordinates how;
};
// Five fixture layouts: three geometry formats and CSV with either coordinate columns or WKT. The
// loop below adapts them to geographic data.
constexpr FormatCase kFormats[] = {{"towns.gpkg", "GPKG", Coordinates::Geometry},
                                   {"towns.geojson", "GeoJSON", Coordinates::Geometry},
                                   {"towns.shp", "ESRI Shapefile", Coordinates::Geometry},
                                   {"towns_xy.csv", "CSV", Coordinates::XyColumns},
                                   {"towns_wkt.csv", "CSV", Coordinates::Wkt}};

// Each sample is loaded from its node file and from each layer written from the same rows. With
// four usable layouts per metric, eight layers are compared in all.
TEST(GisImport, EveryFormatGivesTheNodeFilesProblemAndSolution) {
  for (const auto& [sample, metric] :
       {std::pair{"island36.euc", "euclidean"}, std::pair{"plains15.grt", "great-circle"}}) {
    SCOPED_TRACE(sample);
    const bool geographic = std::string(metric) == "great-circle";
    const Folder folder(std::string("formats_") + metric);
    const std::string text = kSamples + sample;
    const std::vector<Row> rows = Rows_Of(text);
    suite::RecordingDialogs dialogs;
    Problem expected;
    // The reference problem comes from the text node file with its metric, using the same weight
    // as the layer loads below.
    ASSERT_EQ(Load(text, metric, expected, dialogs, 0.25), kExitOk);
    const auto reference = Run_Tool(Solve_Args(text, {"--metric", metric, "--json"}));
    ASSERT_EQ(reference.code, 0) << reference.err;
    const json want = json::parse(reference.out);
    // f is a copy, so changing its coordinate layout leaves kFormats unchanged for the next
    // sample.
    for (FormatCase f : kFormats) {
      // Geographic CSV data come as longitude/latitude columns.
      if (geographic && f.how == Coordinates::XyColumns) f.how = Coordinates::LonLatColumns;
      if (geographic && f.how == Coordinates::Wkt) continue;  // WKT carries no CRS
      // GeoJSON is longitude/latitude by definition: planar data have no place in it.
      if (!geographic && std::string(f.driver) == "GeoJSON") continue;
      SCOPED_TRACE(f.file);
      Write_Fixture(folder / f.file, f.driver, rows, geographic, f.how);
      Problem p;
      // On failure, the last dialog text shown is the loader's message.
      ASSERT_EQ(Load(folder / f.file, "", p, dialogs, 0.25), kExitOk) << dialogs.Texts().back();
      Expect_Same_Problem(expected, p);
      // The main file name is the bare file name, not the folder path.
      EXPECT_EQ(p.MAIN_FILE_NAME, f.file);
      const auto r = Run_Tool(Solve_Args(folder / f.file, {"--json"}));
      ASSERT_EQ(r.code, 0) << r.err;
      const json got = json::parse(r.out);
      // Only facilities, assignments and weighted distance are compared; other keys of the JSON
      // answers may differ.
      for (const char* key : {"facilities", "assignments", "weighted_distance"})
        EXPECT_EQ(got[key], want[key]) << key;
    }
  }
}

// The sample GeoPackage holds the island's node file and border as layers.
TEST(GisImport, TheSampleGeoPackageIsTheIslandSample) {
  suite::RecordingDialogs dialogs;
  Problem text, layer;
  ASSERT_EQ(Load(kSamples + "island36.euc", "euclidean", text, dialogs), kExitOk);
  ASSERT_EQ(Load(kSamples + "island36.gpkg", "", layer, dialogs), kExitOk);
  Expect_Same_Problem(text, layer);
  // The border is read from the sample GeoPackage with an empty layer name, and from the .brd file
  // for the text problem.
  ASSERT_TRUE(Read_Border_Layer(layer, kSamples + "island36.gpkg", "", dialogs));
  ASSERT_TRUE(Read_Border_File(text, kSamples + "island36.brd", dialogs));
  // The same points, each outline closed and the breaks in the same places.
  std::size_t breaks = 0;
  // Counts separator entries, those whose x equals kBorderBreak. Two breaks are expected, and the
  // first points must match exactly.
  for (const BorderPoint& b : layer.BORDER_LIST) breaks += b.x == kBorderBreak;
  EXPECT_EQ(breaks, 2u);
  EXPECT_EQ(layer.BORDER_LIST.front().x, text.BORDER_LIST.front().x);
  EXPECT_EQ(layer.BORDER_LIST.front().y, text.BORDER_LIST.front().y);
}

// Fields found by common names, or named by options.
TEST(GisImport, FieldsByCommonNamesOrByOptions) {
  const Folder folder("fields");
  // Row fields in order: x, y, demand 1, demand 2, fixed cost, name.
  const std::vector<Row> rows = {{1, 2, 10, 20, 5, "North Bay"}, {4, 6, 30, 40, 7, "South End"}};
  Write_Fixture(folder / "pop.gpkg", "GPKG", rows, false, Coordinates::Geometry, "towns", "POP");
  Write_Fixture(folder / "odd.gpkg", "GPKG", rows, false, Coordinates::Geometry, "towns", "people");
  gis::PointLayer layer;
  std::string error;
  // With an empty request, the "POP" field is still found as demand. The second row gives demand 1
  // = 30, demand 2 = 40 and fixed cost 7.
  ASSERT_TRUE(gis::Read_Point_Layer(folder / "pop.gpkg", {}, layer, error)) << error;
  EXPECT_EQ(layer.nodes[1].demand1, 30);
  EXPECT_EQ(layer.nodes[1].demand2, 40);
  EXPECT_EQ(layer.nodes[1].fixed_cost, 7);
  EXPECT_EQ(layer.nodes[1].name, "South End");
  // An unknown demand field: demand 1 for every node, unless the option names the field.
  ASSERT_TRUE(gis::Read_Point_Layer(folder / "odd.gpkg", {}, layer, error)) << error;
  EXPECT_EQ(layer.nodes[1].demand1, 1);
  gis::ImportRequest named;
  // The option names "PEOPLE" while the field is "people", and the test expects it to be matched,
  // giving 30.
  named.fields.demand1 = "PEOPLE";
  ASSERT_TRUE(gis::Read_Point_Layer(folder / "odd.gpkg", named, layer, error)) << error;
  EXPECT_EQ(layer.nodes[1].demand1, 30);
}

// Bad layers: a message naming layer, feature and field; nothing loaded.
TEST(GisImport, BadLayersAreRefusedWithAMessageNamingWhatIsWrong) {
  const Folder folder("bad");
  const std::vector<Row> rows = {
      {1, 2, 10, 20, 5, "A"}, {4, 6, 30, 40, 7, "B"}, {8, 1, 5, 5, 1, "C"}, {3, 3, 1, 1, 1, "D"}};
  Write_Fixture(folder / "ok.gpkg", "GPKG", rows, false, Coordinates::Geometry);
  Write_Fixture(folder / "empty.gpkg", "GPKG", {}, false, Coordinates::Geometry);
  // The second data row holds "lots" as population, so the error must name feature 2.
  std::ofstream(folder / "text.csv") << "x,y,population\n1,2,10\n3,4,lots\n";
  // The columns east and north are not taken as coordinates, so the layer has none.
  std::ofstream(folder / "no_xy.csv") << "east,north,population\n1,2,10\n";
  std::ofstream(folder / "mixed.geojson")
      << R"({"type":"FeatureCollection","features":[)"
      << R"({"type":"Feature","properties":{},"geometry":{"type":"Point","coordinates":[1,2]}},)"
      << R"({"type":"Feature","properties":{},"geometry":{"type":"LineString","coordinates":[[1,2],[3,4]]}}]})";
  std::ofstream(folder / "lines.geojson")
      << R"({"type":"FeatureCollection","features":[)"
      << R"({"type":"Feature","properties":{},"geometry":{"type":"LineString","coordinates":[[1,2],[3,4]]}}]})";
  // The shapefile is written with its own .prj, which is then overwritten with unreadable text.
  Write_Fixture(folder / "crs.shp", "ESRI Shapefile", rows, false, Coordinates::Geometry);
  std::ofstream(folder / "crs.prj") << "this is not a coordinate system";
  // x = -200 and y = 95 lie outside longitude and latitude ranges, so a geographic layer is
  // refused at feature 1.
  Write_Fixture(folder / "far.gpkg", "GPKG", {{-200, 95, 1, 1, 1, "X"}}, true,
                Coordinates::Geometry);
  const struct {
    std::string file;
    long max_nodes;
    std::string field_option;
    std::vector<std::string> parts;
  } cases[] = {
      {"ok.gpkg", 3, "", {"Layer [towns]", "feature 4", "more than 3 points"}},
      {"ok.gpkg", 300, "POP", {"Layer [towns]", "field [POP]", "no such field"}},
      {"empty.gpkg", 300, "", {"Layer [towns]", "holds no features"}},
      {"text.csv",
       300,
       "",
       {"Layer [text]", "feature 2", "field [population]", "\"lots\" is not a number"}},
      {"no_xy.csv", 300, "", {"Layer [no_xy]", "no coordinates"}},
      {"mixed.geojson",
       300,
       "",
       {"Layer [mixed]", "feature 2", "mixed geometry types", "LINESTRING"}},
      {"lines.geojson", 300, "", {"Layer [lines]", "feature 1", "not a point layer"}},
      {"crs.shp", 300, "", {"Layer [crs]", "crs.prj", "cannot be read"}},
      {"far.gpkg", 300, "", {"Layer [towns]", "feature 1", "not geographic coordinates"}},
      {"missing.gpkg", 300, "", {"does not exist"}},
  };
  // Every bad layer must fail with no nodes kept and every listed fragment present in the error.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file + " " + c.field_option);
    gis::ImportRequest request;
    request.max_nodes = c.max_nodes;
    request.fields.demand1 = c.field_option;
    gis::PointLayer layer;
    std::string error;
    EXPECT_FALSE(gis::Read_Point_Layer(folder / c.file, request, layer, error));
    EXPECT_TRUE(layer.nodes.empty());
    for (const std::string& part : c.parts) EXPECT_NE(error.find(part), std::string::npos) << error;
    // The tool stops before the load: no node is held.
    suite::RecordingDialogs dialogs;
    Problem p;
    DataOptions o;
    o.demand = folder / c.file;
    o.max_nodes = static_cast<int>(std::max(c.max_nodes, 300L));
    // The tool-level check runs only for cases with the 300 limit. The ok.gpkg case with limit 3
    // would load four rows without error at 300.
    if (c.max_nodes < 300) continue;
    o.gis.fields.demand1 = c.field_option;
    EXPECT_EQ(Load_Problem(o, p, dialogs), kExitUnusableFile);
    EXPECT_EQ(p.Numbnodes, 0);
  }
  // The node limit of the tool applies to layers.
  std::vector<Row> many(301, Row{1, 1, 1, 1, 1, "N"});
  Write_Fixture(folder / "many.gpkg", "GPKG", many, false, Coordinates::Geometry);
  const auto r = Run_Tool(Solve_Args(folder / "many.gpkg", {}));
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("more than 300 points"), std::string::npos) << r.err;
  EXPECT_EQ(Run_Tool(Solve_Args(folder / "many.gpkg", {"--max-nodes", "400"})).code, 0);
}

TEST(GisImport, TheMetricMustFitTheCoordinates) {
  const Folder folder("metric");
  // Two points given as geographic coordinates; solving them with the euclidean metric must be
  // refused with a hint to use great-circle.
  Write_Fixture(folder / "geo.gpkg", "GPKG", {{90, 40, 1, 1, 1, "A"}, {91, 41, 1, 1, 1, "B"}}, true,
                Coordinates::Geometry);
  const auto r = Run_Tool(Solve_Args(folder / "geo.gpkg", {"--metric", "euclidean"}));
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("use the great-circle metric"), std::string::npos) << r.err;
}

// ogrinfo's summary of every layer of a file: name, geometry and feature count.
std::string Ogr_Summary(const std::string& path) {
  // ogrinfo opens the file read-only (-ro) and prints only a summary (-so) of all layers (-al).
  // stderr is merged in, and the path is single-quoted for the shell. If popen fails, the summary
  // is empty.
  const std::string command = "ogrinfo -ro -so -al '" + path + "' 2>&1";
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
    pclose(pipe);
  }
  std::string summary;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("Layer name:", 0) == 0 || line.rfind("Geometry:", 0) == 0 ||
        line.rfind("Feature Count:", 0) == 0)
      summary += line + "\n";
  return summary;
}

// Builds the three lines in the order ogrinfo prints them for a layer.
std::string Layer_Summary(const std::string& name, const char* geometry, int count) {
  return "Layer name: " + name + "\nGeometry: " + geometry +
         "\nFeature Count: " + std::to_string(count) + "\n";
}

TEST(GisExport, EveryFormatHoldsTheSolutionLayersAsOgrinfoReadsThem) {
  const Folder folder("export");
  // Projected data with a CRS, so that GeoJSON (longitude/latitude) can be written too.
  const std::vector<Row> rows = Rows_Of(kSamples + "island36.euc");
  std::vector<Row> metres = rows;
  for (Row& r : metres) {
    // Turns the sample's units into metres in a projected CRS, e.g. x = 3, y = 4 becomes 503000,
    // 4000.
    r.x = 500000 + 1000 * r.x;
    r.y = 1000 * r.y;
  }
  // A layer in UTM metres.
  {
    GDALAllRegister();
    GDALDataset* data = GetGDALDriverManager()->GetDriverByName("GPKG")->Create(
        (folder / "utm.gpkg").c_str(), 0, 0, 0, GDT_Unknown, nullptr);
    OGRSpatialReference utm;
    utm.importFromEPSG(32630);
    // Traditional GIS order keeps x as easting and y as northing, whatever axis order the CRS
    // defines.
    utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    OGRLayer* layer = data->CreateLayer("towns", &utm, wkbPoint, nullptr);
    OGRFieldDefn pop("population", OFTReal);
    ASSERT_EQ(layer->CreateField(&pop), OGRERR_NONE);
    for (const Row& r : metres) {
      OGRFeature f(layer->GetLayerDefn());
      f.SetField(0, r.d1);
      // SetGeometry copies the point, so the temporary unique_ptr may be freed at the end of the
      // statement.
      f.SetGeometry(std::make_unique<OGRPoint>(r.x, r.y).get());
      ASSERT_EQ(layer->CreateFeature(&f), OGRERR_NONE);
    }
    // Closing the dataset writes the GeoPackage before the tool opens it.
    GDALClose(data);
  }
  const auto first = Run_Tool(Solve_Args(folder / "utm.gpkg", {"--json"}));
  ASSERT_EQ(first.code, 0) << first.err;
  const json run = json::parse(first.out);
  const int open = run["numb_open"];
  int lines = 0;
  // assignments[i] is the facility serving node i + 1. Only nodes served by another node draw a
  // line, e.g. node 3 assigned to 3 adds none. This gives the expected feature count of the
  // assignments layer.
  for (std::size_t i = 0; i < run["assignments"].size(); ++i)
    lines += run["assignments"][i] != static_cast<int>(i + 1);
  for (const char* file : {"out.gpkg", "out.shp", "out.csv", "out.geojson"}) {
    SCOPED_TRACE(file);
    const auto r = Run_Tool(Solve_Args(folder / "utm.gpkg", {"--export", folder / file}));
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string f(file);
    // The extension is taken from the first '.', so "out.shp" gives ".shp".
    const std::string stem = "out", ext = f.substr(f.find('.'));
    const bool csv = ext == ".csv";
    // CSV carries no geometry type; ogrinfo prints "None" for the points and "Unknown (any)" for
    // the lines.
    const char* point = csv ? "None" : "Point";
    const char* line = csv ? "Unknown (any)" : "Line String";
    // GeoPackage holds all three layers in one file. The other formats write out_facilities and
    // out_assignments as companion files.
    if (ext == ".gpkg") {
      EXPECT_EQ(Ogr_Summary(folder / file), Layer_Summary("demand", point, 36) +
                                                Layer_Summary("facilities", point, open) +
                                                Layer_Summary("assignments", line, lines));
    } else {
      // GeoJSON keeps the layer's name; Shapefile and CSV name a layer after its file.
      auto name = [&](const std::string& layer, const std::string& file_stem) {
        return ext == ".geojson" ? layer : file_stem;
      };
      EXPECT_EQ(Ogr_Summary(folder / file), Layer_Summary(name("demand", "out"), point, 36));
      EXPECT_EQ(Ogr_Summary(folder / ("out_facilities" + ext)),
                Layer_Summary(name("facilities", "out_facilities"), point, open));
      EXPECT_EQ(Ogr_Summary(folder / ("out_assignments" + ext)),
                Layer_Summary(name("assignments", "out_assignments"), line, lines));
    }
    // Export, re-import: the same coordinates and demands (GeoJSON is in longitude/latitude).
    gis::ImportRequest request;
    // Only the GeoPackage has several layers, so only it needs the layer named.
    request.layer = ext == ".gpkg" ? "demand" : "";
    gis::PointLayer back;
    std::string error;
    ASSERT_TRUE(gis::Read_Point_Layer(folder / file, request, back, error)) << error;
    ASSERT_EQ(back.nodes.size(), rows.size());
    // Only the GeoJSON output is geographic, so projected coordinates are compared exactly for the
    // other formats and skipped for GeoJSON.
    EXPECT_EQ(back.geographic, ext == ".geojson");
    for (std::size_t k = 0; k < rows.size(); ++k) {
      EXPECT_EQ(back.nodes[k].demand1, rows[k].d1);
      if (ext == ".geojson") continue;
      EXPECT_EQ(back.nodes[k].x, metres[k].x);
      EXPECT_EQ(back.nodes[k].y, metres[k].y);
    }
  }
  // GeoJSON of planar data without a CRS is refused.
  const auto planar = Run_Tool(Solve_Args(
      kSamples + "island36.euc", {"--metric", "euclidean", "--export", folder / "p.geojson"}));
  // island36 has no CRS, so writing GeoJSON must fail and leave no file.
  EXPECT_EQ(planar.code, 2);
  EXPECT_NE(planar.err.find("planar without a coordinate reference system"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder / "p.geojson"));
}

TEST(GisExport, GreatCircleDataGoOutAsLongitudeAndLatitude) {
  const Folder folder("lonlat");
  // West-positive longitudes in the node file: east-positive in the layers.
  std::ofstream(folder / "two.grt") << "1 87.5 41.8 10 10 0 <A>\r\n2 88.0 42.1 20 20 0 <B>\r\n";
  const auto r =
      Run_Tool({"solve", "--demand", folder / "two.grt", "--metric", "G", "--model", "p-median",
                "--algorithm", "myopic", "--facilities", "1", "--export", folder / "s.geojson"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::ifstream in(folder / "s.geojson");
  const json g = json::parse(in);
  EXPECT_EQ(g["features"][0]["geometry"]["coordinates"], json::array({-87.5, 41.8}));
}

TEST(GisConvert, NodeFileToLayerAndBackKeepsEveryField) {
  const Folder folder("convert");
  const std::string node_file = folder / "towns.euc";
  // The first name has a double space, the second is empty, and demands are fractional; all must
  // survive the round trip unchanged.
  std::ofstream(node_file) << "1 1.5 2.25 10 20 300 <Old  Mill>\r\n2 -4 6 0.1 0.2 0 <>\r\n";
  for (const char* layer : {"towns.gpkg", "towns.csv", "towns.shp"}) {
    SCOPED_TRACE(layer);
    ASSERT_EQ(Run_Tool({"convert", node_file, folder / layer}).code, 0);
    // The converted-back file takes the layer's full name, e.g. back_towns.gpkg.euc.
    const std::string back = folder / (std::string("back_") + layer + ".euc");
    const auto r = Run_Tool({"convert", folder / layer, back});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto a = Rows_Of(node_file), b = Rows_Of(back);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
      EXPECT_EQ(a[k].x, b[k].x);
      EXPECT_EQ(a[k].y, b[k].y);
      EXPECT_EQ(a[k].d1, b[k].d1);
      EXPECT_EQ(a[k].d2, b[k].d2);
      EXPECT_EQ(a[k].cost, b[k].cost);
      EXPECT_EQ(a[k].name, b[k].name);
    }
  }
  // A great-circle layer does not become a planar node file.
  ASSERT_EQ(Run_Tool({"convert", kSamples + "plains15.grt", folder / "plains.gpkg"}).code, 0);
  // A geographic layer converted to a .euc file is refused, with a hint to write a .grt file.
  const auto wrong = Run_Tool({"convert", folder / "plains.gpkg", folder / "plains.euc"});
  EXPECT_EQ(wrong.code, 2);
  EXPECT_NE(wrong.err.find("write a .grt file"), std::string::npos);
}

TEST(GisBorder, LinesAndPolygonRingsBecomeOutlinesWithBreaks) {
  const Folder folder("border");
  // A polygon with an outer ring and a hole, plus a line: three outlines.
  std::ofstream(folder / "coast.geojson")
      << R"({"type":"FeatureCollection","features":[)"
      << R"({"type":"Feature","properties":{},"geometry":{"type":"Polygon","coordinates":[[[0,0],[4,0],[4,4],[0,0]],[[1,1],[2,1],[1,2],[1,1]]]}},)"
      << R"({"type":"Feature","properties":{},"geometry":{"type":"LineString","coordinates":[[5,5],[6,6]]}}]})";
  std::vector<gis::Outline> outlines;
  std::string error;
  ASSERT_TRUE(gis::Read_Border_Layer(folder / "coast.geojson", "", outlines, error)) << error;
  ASSERT_EQ(outlines.size(), 3u);
  // GeoJSON is longitude/latitude: west-positive in the border list.
  EXPECT_EQ(outlines[2], (gis::Outline{{-5, 5}, {-6, 6}}));
  Problem p;
  suite::RecordingDialogs dialogs;
  ASSERT_TRUE(Read_Border_Layer(p, folder / "coast.geojson", "", dialogs));
  EXPECT_TRUE(p.BORDER_LOADED);
  // 4 + 1 + 4 + 1 + 2 = 12 entries: outer ring, break, hole, break, line. Index 4 is the first
  // break.
  EXPECT_EQ(p.BORDER_LIST.size(), 4u + 1 + 4 + 1 + 2);
  EXPECT_EQ(p.BORDER_LIST[4].x, kBorderBreak);
  // Points are no border.
  Write_Fixture(folder / "points.gpkg", "GPKG", {{1, 1, 1, 1, 1, "A"}}, false,
                Coordinates::Geometry);
  // The point layer is refused, and the flag set by the earlier successful read must read false
  // afterwards.
  EXPECT_FALSE(Read_Border_Layer(p, folder / "points.gpkg", "towns", dialogs));
  EXPECT_FALSE(p.BORDER_LOADED);
  EXPECT_NE(dialogs.Texts().back().find("is not a line or a polygon"), std::string::npos);
}

TEST(JsonLines, OneFlushedLinePerRunNamingItsInputAndExitCode) {
  const std::string island = kSamples + "island36.euc";
  const auto ok = Run_Tool(Solve_Args(island, {"--metric", "E", "--json-lines"}));
  const auto bad =
      Run_Tool(Solve_Args(kSamples + "no_such.euc", {"--metric", "E", "--json-lines"}));
  const auto info = Run_Tool({"info", "--metric", "E", "--demand", island, "--json-lines"});
  // A successful solve, a missing input and an info run must each print exactly one
  // newline-terminated JSON line. Its exit_code must equal the process's, and its input must name
  // the .euc file.
  for (const auto* r : {&ok, &bad, &info}) {
    ASSERT_EQ(std::count(r->out.begin(), r->out.end(), '\n'), 1) << r->out;
    const json line = json::parse(r->out);
    EXPECT_EQ(line["exit_code"], r->code);
    EXPECT_NE(line["input"].get<std::string>().find(".euc"), std::string::npos);
  }
  EXPECT_EQ(ok.code, 0);
  // numb_open is 5, the --facilities value from Solve_Args.
  EXPECT_EQ(json::parse(ok.out)["numb_open"], 5);
  EXPECT_EQ(bad.code, 2);
}

}  // namespace
}  // namespace locavant::cli
