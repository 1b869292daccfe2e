/*
 * Turns a Chart into a JSON object field by field and reads one back; both directions use the same
 * key names and the same name tables for series kind, marker and stairs. Reading goes through
 * Reader, which wraps one JSON object together with a dotted place such as
 * "chart.series[2].points" and throws BadField at the first missing or mistyped field.
 * Chart_From_Json catches that exception and turns it into the error text, so a partly read chart
 * is never returned. Enum values are written as their position in the name tables and read back by
 * searching those tables.
 */
#include "common/cli/chart_json.h"

#include <array>
#include <limits>
#include <stdexcept>
#include <utility>

namespace suite::cli {

using nlohmann::json;

namespace {

// Each table is indexed by enum value, so its order must match SeriesKind, MarkerShape and Stairs:
// Name casts the enum to an index, and Choice returns an index that the reader casts back.
constexpr std::array<const char*, 4> kKindNames{"points", "segments", "line", "bars"};
constexpr std::array<const char*, 4> kMarkerNames{"circle", "square", "triangle", "diamond"};
constexpr std::array<const char*, 3> kStairsNames{"none", "stairs", "inverted"};

// A colour is written as a three-number array [r, g, b], the shape that Colour_Of reads back.
json Color(const ChartColor& c) {
  return json::array({c.r, c.g, c.b});
}

// An absent colour is written as null, which Optional_Colour_Of reads back as absent, meaning the
// series' colour.
json Optional_Color(const std::optional<ChartColor>& c) {
  return c ? Color(*c) : json(nullptr);
}

// An absent axis end becomes null, and Optional_Real maps null back to nullopt.
json Optional_Number(const std::optional<double>& v) {
  return v ? json(*v) : json(nullptr);
}

// Looks up the table entry of an enum value by its underlying integer.
template <std::size_t N>
const char* Name(const std::array<const char*, N>& names, auto value) {
  return names[static_cast<std::size_t>(value)];
}

json Axis(const ChartAxis& a) {
  return {{"title", a.title}, {"min", Optional_Number(a.min)}, {"max", Optional_Number(a.max)}};
}

// Points become [x, y, label, colour] arrays and segments [x0, y0, x1, y1, colour] arrays, read by
// position, so Read_Series checks their lengths through Entry; legend rows and the series itself
// are keyed objects.
json Series(const ChartSeries& s) {
  json points = json::array();
  for (const ChartPoint& p : s.points)
    points.push_back(json::array({p.x, p.y, p.label, Optional_Color(p.color)}));
  json segments = json::array();
  for (const ChartSegment& g : s.segments)
    segments.push_back(json::array({g.x0, g.y0, g.x1, g.y1, Optional_Color(g.color)}));
  json rows = json::array();
  for (const LegendRow& r : s.legend_rows)
    rows.push_back({{"title", r.title}, {"color", Color(r.color)}});
  return {{"name", s.name},
          {"title", s.title},
          {"kind", Name(kKindNames, s.kind)},
          {"color", Color(s.color)},
          {"points", std::move(points)},
          {"segments", std::move(segments)},
          {"line_width", s.line_width},
          {"marker", Name(kMarkerNames, s.marker)},
          {"marker_size", s.marker_size},
          {"show_labels", s.show_labels},
          {"framed_labels", s.framed_labels},
          {"label_color", Color(s.label_color)},
          {"label_size", s.label_size},
          {"stairs", Name(kStairsNames, s.stairs)},
          {"in_legend", s.in_legend},
          {"legend_rows", std::move(rows)},
          {"clickable", s.clickable}};
}

// A field that is not what a Chart_Json object holds there; `what` names the field.
struct BadField : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the fields of one JSON object, naming the object's place in its messages.
class Reader {
 public:
  // A non-object is rejected at once, so every later Field lookup runs find on an object.
  Reader(const json& object, std::string where) : object_(object), where_(std::move(where)) {
    if (!object_.is_object()) throw BadField(where_ + " is not an object");
  }

  // Every field is required, even one whose value may be null; a missing key throws with its
  // dotted place.
  const json& Field(const char* key) const {
    const auto it = object_.find(key);
    if (it == object_.end()) throw BadField(Place(key) + " is missing");
    return *it;
  }
  std::string Place(const std::string& key) const { return where_ + "." + key; }

  std::string Text(const char* key) const { return Text_Of(Field(key), Place(key)); }
  bool Flag(const char* key) const {
    const json& v = Field(key);
    if (!v.is_boolean()) throw BadField(Place(key) + " is not true or false");
    return v.get<bool>();
  }
  double Real(const char* key) const { return Real_Of(Field(key), Place(key)); }
  // Only a JSON integer within int's range passes: 8.0 is stored as a float and 3000000000 is out
  // of range, so both throw instead of being truncated.
  int Whole(const char* key) const {
    const json& v = Field(key);
    if (!v.is_number_integer() || v.get<long long>() < std::numeric_limits<int>::min() ||
        v.get<long long>() > std::numeric_limits<int>::max())
      throw BadField(Place(key) + " is not a whole number");
    return v.get<int>();
  }
  // The key must be present; only its value may be null.
  std::optional<double> Optional_Real(const char* key) const {
    const json& v = Field(key);
    if (v.is_null()) return std::nullopt;
    return Real_Of(v, Place(key));
  }
  ChartColor Colour(const char* key) const { return Colour_Of(Field(key), Place(key)); }
  template <std::size_t N>
  int Choice(const char* key, const std::array<const char*, N>& names) const {
    // The text must match a table entry exactly, case included, and the returned index is cast to
    // the enum by the caller.
    const std::string name = Text(key);
    for (std::size_t k = 0; k < N; ++k)
      if (name == names[k]) return static_cast<int>(k);
    throw BadField(Place(key) + " has the unknown value \"" + name + "\"");
  }
  const json& List(const char* key) const {
    const json& v = Field(key);
    if (!v.is_array()) throw BadField(Place(key) + " is not a list");
    return v;
  }

  static std::string Text_Of(const json& v, const std::string& place) {
    if (!v.is_string()) throw BadField(place + " is not a text");
    return v.get<std::string>();
  }
  static double Real_Of(const json& v, const std::string& place) {
    // Integers and floating values both pass, and get<double> converts an integer.
    if (v.is_number()) return v.get<double>();
    throw BadField(place + " is not a number");
  }
  // Each component must be a JSON integer in 0..255, so 256 or 255.0 throws and the uint8_t cast
  // never wraps.
  static ChartColor Colour_Of(const json& v, const std::string& place) {
    if (!v.is_array() || v.size() != 3) throw BadField(place + " is not an [r, g, b] colour");
    std::array<std::uint8_t, 3> c{};
    for (std::size_t k = 0; k < 3; ++k) {
      if (!v[k].is_number_integer() || v[k].get<long long>() < 0 || v[k].get<long long>() > 255)
        throw BadField(place + " has a component outside 0..255");
      c[k] = static_cast<std::uint8_t>(v[k].get<int>());
    }
    return {c[0], c[1], c[2]};
  }
  // Null stands for an item without a colour of its own.
  static std::optional<ChartColor> Optional_Colour_Of(const json& v, const std::string& place) {
    if (v.is_null()) return std::nullopt;
    return Colour_Of(v, place);
  }

 private:
  // This is a reference, so the Reader must not outlive the json it was built on; each Reader here
  // is a local of the function reading that object.
  const json& object_;
  std::string where_;
};

// The entries of a point or segment array: `count` items, the last an optional colour.
const json& Entry(const json& list, std::size_t k, std::size_t count, const std::string& place) {
  // The callers loop k below list.size(), so list[k] is in range; the item must be an array of
  // exactly `count` entries, so the later p[0] to p[count-1] stay inside it.
  const json& v = list[k];
  if (!v.is_array() || v.size() != count)
    throw BadField(place + "[" + std::to_string(k) + "] is not a list of " + std::to_string(count) +
                   " items");
  return v;
}

// The axis object lies under `key` of the chart, and its place in messages becomes, for example,
// "chart.bottom".
ChartAxis Read_Axis(const Reader& chart, const char* key) {
  const Reader r(chart.Field(key), chart.Place(key));
  return {r.Text("title"), r.Optional_Real("min"), r.Optional_Real("max")};
}

// Fields are read in a fixed order and the first bad one ends the read with a BadField; keys that
// are not read are ignored.
ChartSeries Read_Series(const json& object, const std::string& where) {
  const Reader r(object, where);
  ChartSeries s;
  s.name = r.Text("name");
  s.title = r.Text("title");
  // Choice returns a position in kKindNames, which the cast maps to the SeriesKind at that
  // position.
  s.kind = static_cast<SeriesKind>(r.Choice("kind", kKindNames));
  s.color = r.Colour("color");
  const json& points = r.List("points");
  const std::string point_place = r.Place("points");
  for (std::size_t k = 0; k < points.size(); ++k) {
    const json& p = Entry(points, k, 4, point_place);
    // The place of one item, for example "chart.series[0].points[3]", serves every value in that
    // item.
    const std::string at = point_place + "[" + std::to_string(k) + "]";
    s.points.push_back({Reader::Real_Of(p[0], at), Reader::Real_Of(p[1], at),
                        Reader::Text_Of(p[2], at), Reader::Optional_Colour_Of(p[3], at)});
  }
  const json& segments = r.List("segments");
  const std::string segment_place = r.Place("segments");
  for (std::size_t k = 0; k < segments.size(); ++k) {
    const json& g = Entry(segments, k, 5, segment_place);
    const std::string at = segment_place + "[" + std::to_string(k) + "]";
    s.segments.push_back({Reader::Real_Of(g[0], at), Reader::Real_Of(g[1], at),
                          Reader::Real_Of(g[2], at), Reader::Real_Of(g[3], at),
                          Reader::Optional_Colour_Of(g[4], at)});
  }
  s.line_width = r.Real("line_width");
  s.marker = static_cast<MarkerShape>(r.Choice("marker", kMarkerNames));
  s.marker_size = r.Real("marker_size");
  s.show_labels = r.Flag("show_labels");
  s.framed_labels = r.Flag("framed_labels");
  s.label_color = r.Colour("label_color");
  s.label_size = r.Whole("label_size");
  s.stairs = static_cast<Stairs>(r.Choice("stairs", kStairsNames));
  s.in_legend = r.Flag("in_legend");
  const json& rows = r.List("legend_rows");
  for (std::size_t k = 0; k < rows.size(); ++k) {
    // Each legend row is a keyed object read by its own Reader.
    const Reader row(rows[k], r.Place("legend_rows") + "[" + std::to_string(k) + "]");
    s.legend_rows.push_back({row.Text("title"), row.Colour("color")});
  }
  s.clickable = r.Flag("clickable");
  return s;
}

}  // namespace

// Writes the chart's fields under the keys Chart_From_Json reads, and series keep their drawing
// order.
json Chart_Json(const Chart& chart) {
  json series = json::array();
  for (const ChartSeries& s : chart.series) series.push_back(Series(s));
  return {{"title", chart.title},           {"title_color", Color(chart.title_color)},
          {"title_size", chart.title_size}, {"bottom", Axis(chart.bottom)},
          {"left", Axis(chart.left)},       {"series", std::move(series)},
          {"legend", chart.legend},         {"equal_scale", chart.equal_scale}};
}

// Only BadField is caught: its message goes to `error` and nothing is returned.
std::optional<Chart> Chart_From_Json(const json& object, std::string& error) {
  try {
    const Reader r(object, "chart");
    Chart chart;
    const json& title = r.List("title");
    for (std::size_t k = 0; k < title.size(); ++k)
      chart.title.push_back(Reader::Text_Of(title[k], r.Place("title")));
    chart.title_color = r.Colour("title_color");
    chart.title_size = r.Whole("title_size");
    chart.bottom = Read_Axis(r, "bottom");
    chart.left = Read_Axis(r, "left");
    const json& series = r.List("series");
    for (std::size_t k = 0; k < series.size(); ++k)
      chart.series.push_back(Read_Series(series[k], "chart.series[" + std::to_string(k) + "]"));
    chart.legend = r.Flag("legend");
    chart.equal_scale = r.Flag("equal_scale");
    return chart;
  } catch (const BadField& bad) {
    error = bad.what();
    return std::nullopt;
  }
}

}  // namespace suite::cli
