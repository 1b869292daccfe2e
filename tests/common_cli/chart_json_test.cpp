/*
 * Checks that a chart survives conversion to JSON, through CBOR bytes and back through
 * Chart_From_Json, and that damaged JSON is refused with an error that starts with the path of the
 * faulty field. Full_Chart builds the fixture that both tests use, and Same compares doubles by
 * their bytes. The round-trip test ends by serializing the parsed chart again and comparing whole
 * JSON trees, which also covers fields not asserted one by one.
 */
#include "common/cli/chart_json.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using suite::Chart;
using suite::ChartColor;
using suite::ChartSeries;

// A chart in which every field differs from its default, with a name that is not UTF-8 and
// numbers whose last bits matter.
Chart Full_Chart() {
  Chart c;
  c.title = {"Map of Solution", "MEDIAN OBJECTIVE"};
  c.title_color = {1, 2, 3};
  c.title_size = 14;
  c.bottom = {"Longitude", -1.5, 2.25};
  c.left = {"Latitude", std::nullopt, 0.1 + 0.2};
  c.legend = false;
  c.equal_scale = true;
  ChartSeries s;
  s.name = "DemandSeries";
  s.title = "Demand";
  s.kind = suite::SeriesKind::Line;
  s.color = {9, 8, 7};
  // The x and y values are 1/3 and a tiny negative number, both of which must come back in their
  // last bit. The label holds a lone high byte that is not valid UTF-8, and the second point has
  // no colour.
  s.points = {{1.0 / 3, -2e-300, "Caf\xe9", ChartColor{255, 0, 128}}, {4, 5, " ", std::nullopt}};
  // The first segment ends at infinity. CBOR stores it as a double, while nlohmann's JSON text
  // would write it as null.
  s.segments = {{0.1, 0.2, 0.3, std::numeric_limits<double>::infinity(), std::nullopt},
                {1, 2, 3, 4, ChartColor{0, 128, 0}}};
  s.line_width = 2.5;
  s.marker = suite::MarkerShape::Diamond;
  s.marker_size = 0;
  s.show_labels = false;
  s.framed_labels = true;
  s.label_color = {4, 5, 6};
  s.label_size = 11;
  s.stairs = suite::Stairs::Inverted;
  s.in_legend = false;
  s.legend_rows = {{"Within", {255, 0, 0}}, {"Beyond", {0, 0, 255}}};
  s.clickable = true;
  // The second series is default-constructed, so default values must round-trip too.
  c.series = {s, ChartSeries{}};
  return c;
}

// Bit for bit, with NaN equal to NaN.
bool Same(double a, double b) {
  // Comparing object bytes tells -0.0 from 0.0 and treats identical NaN bit patterns as equal,
  // where == would do neither.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(ChartJson, EveryFieldComesBackThroughCbor) {
  const Chart c = Full_Chart();
  // The JSON tree goes through CBOR bytes and is parsed back, so the non-finite segment end
  // survives.
  const std::vector<std::uint8_t> bytes = json::to_cbor(suite::cli::Chart_Json(c));
  std::string error;
  const auto back = suite::cli::Chart_From_Json(json::from_cbor(bytes), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->title, c.title);
  EXPECT_EQ(back->title_color, c.title_color);
  EXPECT_EQ(back->title_size, 14);
  EXPECT_EQ(back->bottom.title, "Longitude");
  EXPECT_EQ(back->bottom.min, -1.5);
  EXPECT_EQ(back->bottom.max, 2.25);
  EXPECT_FALSE(back->left.min);
  // 0.1 + 0.2 is not exactly 0.3, so any rounding on the way shows up here.
  EXPECT_TRUE(Same(*back->left.max, 0.1 + 0.2));
  EXPECT_FALSE(back->legend);
  EXPECT_TRUE(back->equal_scale);
  ASSERT_EQ(back->series.size(), 2u);
  const ChartSeries& s = back->series[0];
  const ChartSeries& o = c.series[0];
  EXPECT_EQ(s.name, o.name);
  EXPECT_EQ(s.title, o.title);
  EXPECT_EQ(s.kind, o.kind);
  EXPECT_EQ(s.color, o.color);
  ASSERT_EQ(s.points.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_TRUE(Same(s.points[k].x, o.points[k].x) && Same(s.points[k].y, o.points[k].y));
    EXPECT_EQ(s.points[k].label, o.points[k].label);  // byte for byte, not UTF-8 either
    EXPECT_EQ(s.points[k].color, o.points[k].color);
  }
  ASSERT_EQ(s.segments.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    const auto& a = s.segments[k];
    const auto& b = o.segments[k];
    EXPECT_TRUE(Same(a.x0, b.x0) && Same(a.y0, b.y0) && Same(a.x1, b.x1) && Same(a.y1, b.y1));
    EXPECT_EQ(a.color, b.color);
  }
  EXPECT_EQ(s.line_width, 2.5);
  EXPECT_EQ(s.marker, suite::MarkerShape::Diamond);
  EXPECT_EQ(s.marker_size, 0);
  EXPECT_FALSE(s.show_labels);
  EXPECT_TRUE(s.framed_labels);
  EXPECT_EQ(s.label_color, o.label_color);
  EXPECT_EQ(s.label_size, 11);
  EXPECT_EQ(s.stairs, suite::Stairs::Inverted);
  EXPECT_FALSE(s.in_legend);
  ASSERT_EQ(s.legend_rows.size(), 2u);
  EXPECT_EQ(s.legend_rows[1].title, "Beyond");
  EXPECT_EQ(s.legend_rows[1].color, o.legend_rows[1].color);
  EXPECT_TRUE(s.clickable);
  // Serializing both charts again compares every field, including series[1] and legend_rows[0],
  // which are not checked above.
  EXPECT_EQ(suite::cli::Chart_Json(*back), suite::cli::Chart_Json(c));
}

// Damaged objects are refused with the field at fault, never read half-way or crashed on.
TEST(ChartJson, DamagedObjectsNameTheirFault) {
  // Each case holds a JSON pointer to overwrite, the value to put there, and the start the error
  // message must have.
  struct Case {
    const char* pointer;  // the field to damage
    json value;
    const char* fault;
  };
  const Case cases[] = {
      {"/title_size", 1.5, "chart.title_size is not a whole number"},
      {"/title_color", json::array({0, 256, 0}), "chart.title_color has a component outside"},
      {"/title_color", json::array({0, 0}), "chart.title_color is not an [r, g, b] colour"},
      {"/left/max", "far", "chart.left.max is not a number"},
      {"/series/0/kind", "pie", "chart.series[0].kind has the unknown value \"pie\""},
      {"/series/0/points/0", json::array({1, 2, "a"}), "chart.series[0].points[0] is not a list"},
      {"/series/0/segments/1/4", json::array({-1, 0, 0}), "chart.series[0].segments[1] has"},
      {"/series/0/legend_rows/0", 3, "chart.series[0].legend_rows[0] is not an object"},
      {"/series/1", nullptr, "chart.series[1] is not an object"},
      {"/legend", 1, "chart.legend is not true or false"},
      {"/title", "one line", "chart.title is not a list"},
  };
  const json good = suite::cli::Chart_Json(Full_Chart());
  for (const Case& c : cases) {
    json bad = good;
    // Assigning through a json_pointer replaces the value at that path. "/series/0/segments/1/4"
    // replaces the second segment's colour with [-1, 0, 0].
    bad[json::json_pointer(c.pointer)] = c.value;
    std::string error;
    EXPECT_FALSE(suite::cli::Chart_From_Json(bad, error)) << c.pointer;
    // rfind(prefix, 0) == 0 is a starts-with test, so only the start of each message is fixed.
    EXPECT_EQ(error.rfind(c.fault, 0), 0u) << c.pointer << ": " << error;
  }
  json missing = good;
  // Here a key is removed rather than replaced, which must give a "missing" error.
  missing["series"][0].erase("stairs");
  std::string error;
  EXPECT_FALSE(suite::cli::Chart_From_Json(missing, error));
  EXPECT_EQ(error, "chart.series[0].stairs is missing");
  // A top-level array is refused before any field is read.
  EXPECT_FALSE(suite::cli::Chart_From_Json(json::array(), error));
  EXPECT_EQ(error, "chart is not an object");
}

}  // namespace
