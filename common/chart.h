#pragma once
// A chart as plain data: series of points, segments, lines and bars with their colours and
// labels, axis titles and ranges, title lines and legend. Engines build it; the Qt layer paints
// it on screen, on paper and into picture files.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace suite {

struct ChartColor {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const ChartColor&) const = default;
};

// The standard colours of those names.
namespace chart_colors {
inline constexpr ChartColor kBlack{0, 0, 0};
inline constexpr ChartColor kRed{255, 0, 0};
inline constexpr ChartColor kBlue{0, 0, 255};
inline constexpr ChartColor kGreen{0, 128, 0};
inline constexpr ChartColor kTeal{0, 128, 128};
inline constexpr ChartColor kPurple{128, 0, 128};
inline constexpr ChartColor kNavy{0, 0, 128};
inline constexpr ChartColor kGray{128, 128, 128};
inline constexpr ChartColor kOrange{230, 115, 0};
}  // namespace chart_colors

enum class SeriesKind { Points, Segments, Line, Bars };
enum class MarkerShape { Circle, Square, Triangle, Diamond };
// How a line series joins two points: straight, horizontal then vertical, or vertical then
// horizontal.
enum class Stairs { None, Stairs, Inverted };

struct ChartPoint {
  double x = 0, y = 0;
  std::string label;                // blank or empty: no label drawn
  std::optional<ChartColor> color;  // the series' colour when absent
};

struct ChartSegment {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::optional<ChartColor> color;
};

// A legend row of a series whose points or segments come in several colours.
struct LegendRow {
  std::string title;
  ChartColor color;
};

struct ChartSeries {
  std::string name;   // the series' identifier ("DemandSeries")
  std::string title;  // its caption in the legend
  SeriesKind kind = SeriesKind::Points;
  ChartColor color;
  std::vector<ChartPoint> points;      // points, line and bar series
  std::vector<ChartSegment> segments;  // segment series
  double line_width = 1;               // pixels of a 1200 x 900 picture
  MarkerShape marker = MarkerShape::Circle;
  double marker_size = 7;  // 0: no markers on a line series
  bool show_labels = true;
  bool framed_labels = false;
  ChartColor label_color = chart_colors::kBlack;
  int label_size = 8;  // points
  Stairs stairs = Stairs::None;
  bool in_legend = true;
  std::vector<LegendRow> legend_rows;  // in place of the title row when given
  bool clickable = false;              // the pointer turns into a pointing hand over its points

  bool Empty() const { return points.empty() && segments.empty(); }
};

struct ChartAxis {
  std::string title;
  std::optional<double> min, max;  // automatic when absent
};

// A rectangle of data coordinates.
struct ChartExtent {
  double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  bool operator==(const ChartExtent&) const = default;
};

struct Chart {
  std::vector<std::string> title;  // one entry a line
  ChartColor title_color = chart_colors::kBlue;
  int title_size = 10;  // points
  ChartAxis bottom, left;
  std::vector<ChartSeries> series;  // in drawing order
  bool legend = true;               // shown when more than one series has content
  bool equal_scale = false;         // one data unit is as long across as up (maps)

  // The series of that identifier; nullptr when there is none.
  ChartSeries* Find(const std::string& name);
  const ChartSeries* Find(const std::string& name) const;
};

// Legend_By_Colour: a legend row for each of `rows` whose colour one of the series' points or
// segments has, in the order given; when fewer than two colours are in use the series keeps its
// single title row, and a series drawn in one colour takes that colour as its own, so that the
// row shows the colour drawn.
void Legend_By_Colour(ChartSeries& series, const std::vector<LegendRow>& rows);

// The data rectangle a chart shows: fixed axis ends as given, automatic ends from the data with
// a margin of 5% (bars include their base at 0); an empty or flat range is widened to a unit
// around its value. Equal scale is applied by the painter, which knows the drawing's shape.
ChartExtent Auto_Extent(const Chart& chart);

// Tick positions from lo to hi at a step of 1, 2 or 5 times a power of ten, about `count` of
// them; the step is returned in `step`.
std::vector<double> Nice_Ticks(double lo, double hi, int count, double& step);

// The picture files a chart is written to.
enum class PictureFormat { Bmp, Png, Svg, Pdf };

// The format named by the last three characters of a file name in any case ("BMP", "PNG",
// "SVG", "PDF"); nothing for any other ending.
std::optional<PictureFormat> Picture_Format_Of(const std::string& name);

}  // namespace suite
