/*
 * Checks chart painting by geometry and by pixel. It covers ChartFrame's mapping from data to
 * pixels and back, the Find_Point hit test, and greedy label placement, both alone and on a
 * crowded curve through Layout_Labels. It also covers equal scale, the BMP, PNG, SVG and PDF
 * exports, and how the format is chosen from a file name. Most cases use One_Point, whose single
 * pure red marker can be found again in the rendered image.
 */
#include "ui/plot/chart_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>

#include "ui/plot/chart_picture.h"
#include "ui/plot/label_placement.h"

namespace ui::plot {
namespace {

using suite::Chart;
using suite::ChartSeries;

// Fixed axes (0..100 left, 0..200 bottom) and one red marker of size 9 with no label, so each
// expected pixel fraction follows from the ranges alone.
Chart One_Point(double x, double y) {
  Chart chart;
  chart.left.min = 0;
  chart.left.max = 100;
  chart.bottom.min = 0;
  chart.bottom.max = 200;
  ChartSeries s;
  s.name = "Dot";
  s.color = suite::chart_colors::kRed;
  s.marker_size = 9;
  s.points.push_back({x, y, "", std::nullopt});
  chart.series.push_back(s);
  return chart;
}

// The centre of the pure red pixels of an image; (-1, -1) when there are none.
QPointF Red_Centre(const QImage& image) {
  // Pixel centres are summed, hence the + 0.5: a marker covering columns 10..18 averages to 14.5.
  double sx = 0, sy = 0, n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == qRgb(255, 0, 0)) {
        sx += x + 0.5;
        sy += y + 0.5;
        ++n;
      }
  return n > 0 ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

TEST(ChartPainter, AKnownPointLandsOnItsPixel) {
  With_Gui_Application([] {
    // On One_Point's axes, (50, 75) lies 50/200 = 0.25 across and (100 - 75)/100 = 0.25 down, and
    // (150, 10) lies 0.75 across and 0.9 down. The zoomed 0.5, 0.5 fits an x range of 100..200 and
    // a y range of 0..20.
    const struct {
      double x, y;
      std::optional<suite::ChartExtent> zoom;
      double fx, fy;  // expected place as fractions of the plot from its top-left corner
    } cases[] = {
        {50, 75, std::nullopt, 0.25, 0.25},
        {150, 10, std::nullopt, 0.75, 0.9},
        {150, 10, suite::ChartExtent{100, 200, 0, 20}, 0.5, 0.5},  // zoomed in
    };
    for (const auto& c : cases) {
      const Chart chart = One_Point(c.x, c.y);
      const QSize size(400, 300);
      const ChartFrame frame(chart, QRectF(QPointF(0, 0), QSizeF(size)), c.zoom);
      const QRectF plot = frame.Plot();
      EXPECT_TRUE(QRectF(0, 0, 400, 300).contains(plot));
      const QPointF expected(plot.left() + c.fx * plot.width(), plot.top() + c.fy * plot.height());
      EXPECT_NEAR(frame.To_Pixel(c.x, c.y).x(), expected.x(), 1e-9);
      EXPECT_NEAR(frame.To_Pixel(c.x, c.y).y(), expected.y(), 1e-9);
      // The mapping is held to 1e-9, but the painted marker only to 0.75 pixel, which allows for
      // rasterisation.
      const QPointF drawn = Red_Centre(Chart_Image(chart, size, c.zoom));
      EXPECT_NEAR(drawn.x(), expected.x(), 0.75);
      EXPECT_NEAR(drawn.y(), expected.y(), 0.75);
      const QPointF back = frame.To_Data(expected);
      EXPECT_NEAR(back.x(), c.x, 1e-9);
      EXPECT_NEAR(back.y(), c.y, 1e-9);
      // A click 3 pixels right of and 2 above the marker still hits point 0, while one 20 pixels
      // right, past a marker of size 9, hits nothing.
      const auto hit = Find_Point(frame, chart, expected + QPointF(3, -2));
      ASSERT_TRUE(hit.has_value());
      EXPECT_EQ(hit->point, 0);
      EXPECT_EQ(hit->x, c.x);
      EXPECT_FALSE(Find_Point(frame, chart, expected + QPointF(20, 0)).has_value());
    }
  });
}

TEST(LabelPlacement, GreedyOverCandidatesByPriority) {
  using enum LabelSide;
  const QRectF bounds(0, 0, 200, 100);
  const QSizeF box(40, 10);
  struct Case {
    const char* what;
    std::vector<LabelRequest> labels;
    std::vector<std::optional<QRectF>> expected;
  };
  // Boxes are 40 x 10 in 200 x 100 bounds. A Right label at (100, 50) with gap 2 starts at x 102,
  // with top 50 - 5 = 45. Left starts at 100 - 2 - 40 = 58. With gap 3, Above has top 50 - 3 - 10
  // = 37 and Below has top 53, both at x 100 - 20 = 80.
  const Case cases[] = {
      {"two at one point take two sides",
       {{{100, 50}, box, 2, {Right, Left}, 0}, {{100, 50}, box, 2, {Right, Left}, 0}},
       {QRectF(102, 45, 40, 10), QRectF(58, 45, 40, 10)}},
      {"no free side: left out",
       {{{100, 50}, box, 2, {Right}, 0}, {{100, 50}, box, 2, {Right}, 0}},
       {QRectF(102, 45, 40, 10), std::nullopt}},
      {"the higher priority places first",
       {{{100, 50}, box, 2, {Right}, 0}, {{100, 50}, box, 2, {Right}, 1}},
       {std::nullopt, QRectF(102, 45, 40, 10)}},
      {"a side outside the bounds is skipped",
       {{{190, 5}, box, 2, {Right, Above, Left}, 0}},
       {QRectF(148, 0, 40, 10)}},
      {"above and below",
       {{{100, 50}, box, 3, {Above, Below}, 0}, {{100, 50}, box, 3, {Above, Below}, 0}},
       {QRectF(80, 37, 40, 10), QRectF(80, 53, 40, 10)}},
  };
  // At (190, 5), Right would end at x 232 and Above would start at y -7, so Left is taken at x 148
  // with top 0. The first label placed keeps a contested side, and priority 1 places before
  // priority 0 whatever their order in the list.
  for (const Case& c : cases) {
    const auto placed = Place_Labels(c.labels, bounds);
    ASSERT_EQ(placed.size(), c.expected.size()) << c.what;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      // A label left out stays as nullopt at its own index, so results stay aligned with the
      // requests.
      EXPECT_EQ(placed[i].has_value(), c.expected[i].has_value()) << c.what << " " << i;
      if (placed[i] && c.expected[i]) {
        EXPECT_EQ(*placed[i], *c.expected[i]) << c.what << " " << i;
      }
    }
  }
}

// A tradeoff curve of many values on a small picture: the labels that fit are shown without
// overlapping, the last value among them, and the last point on the plot's right edge is drawn
// whole.
TEST(ChartPainter, CrowdedLabelsThinOutAndTheLastPointStaysWhole) {
  // Thirty labels from std::to_string, such as "1000.000000", cannot all fit on 400 x 300, so the
  // test asks for more than 3 but fewer than 30.
  With_Gui_Application([] {
    Chart chart;
    chart.bottom.min = 0;
    chart.bottom.max = 30;
    chart.left.min = 0;
    ChartSeries s;
    s.name = "Curve";
    s.kind = suite::SeriesKind::Line;
    s.color = suite::chart_colors::kRed;
    s.marker = suite::MarkerShape::Square;
    s.marker_size = 8;
    s.framed_labels = true;
    for (int k = 1; k <= 30; ++k)
      s.points.push_back({double(k), 1000.0 / k, std::to_string(1000.0 / k), std::nullopt});
    chart.series.push_back(s);
    const QSize size(400, 300);
    const ChartFrame frame(chart, QRectF(QPointF(0, 0), QSizeF(size)));
    const auto labels = Layout_Labels(frame, chart);
    EXPECT_GT(labels.size(), 3u);
    EXPECT_LT(labels.size(), 30u);
    // Index 29 is k = 30, the last value of the curve.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](const PlacedLabel& l) { return l.point == 29; }));
    for (std::size_t a = 0; a < labels.size(); ++a) {
      EXPECT_TRUE(frame.Plot().contains(labels[a].box));
      for (std::size_t b = a + 1; b < labels.size(); ++b)
        EXPECT_FALSE(labels[a].box.intersects(labels[b].box));
    }
    // The last marker reaches past the plot's right edge: it is not cut there.
    const QImage image = Chart_Image(chart, size, std::nullopt);
    // x = 30 is the bottom axis maximum, so the last marker (size 8) is centred on the plot's
    // right edge. Red pixels counted from 2 past that edge show the part of the marker outside the
    // plot was drawn.
    const int edge = static_cast<int>(std::ceil(frame.Plot().right())) + 2;
    int beyond = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = edge; x < image.width(); ++x) beyond += image.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_GT(beyond, 0);
  });
}

TEST(ChartPainter, EqualScaleKeepsMapsUndistorted) {
  With_Gui_Application([] {
    Chart chart = One_Point(0, 0);
    chart.left = {};
    chart.bottom = {};
    chart.series[0].points.push_back({10, 2, "", std::nullopt});
    chart.equal_scale = true;
    const ChartFrame frame(chart, QRectF(0, 0, 500, 500));
    const QPointF o = frame.To_Pixel(0, 0);
    // With equal scale, one unit takes the same pixels on both axes; the y difference is reversed
    // because pixel y grows downward.
    EXPECT_NEAR(frame.To_Pixel(1, 0).x() - o.x(), o.y() - frame.To_Pixel(0, 1).y(), 1e-9);
    // Both points stay inside the plot.
    EXPECT_TRUE(frame.Plot().contains(frame.To_Pixel(10, 2)));
    EXPECT_TRUE(frame.Plot().contains(o));
  });
}

TEST(Chart_Picture, BmpAndPngAreTheSameImage) {
  With_Gui_Application([] {
    Chart chart = One_Point(30, 40);
    chart.title = {"Title line"};
    chart.series[0].points[0].label = "Label";
    const QSize size(320, 240);
    QImage bmp, png;
    ASSERT_TRUE(bmp.loadFromData(Chart_Picture(chart, PictureFormat::Bmp, size), "BMP"));
    ASSERT_TRUE(png.loadFromData(Chart_Picture(chart, PictureFormat::Png, size), "PNG"));
    EXPECT_EQ(bmp.size(), size);
    // Converting both images to RGB32 compares pixels only, not the format each decoder returns.
    EXPECT_EQ(bmp.convertToFormat(QImage::Format_RGB32), png.convertToFormat(QImage::Format_RGB32));
  });
}

TEST(Chart_Picture, SvgNamesEverySeriesAndPdfIsAPdf) {
  With_Gui_Application([] {
    Chart chart = One_Point(30, 40);
    chart.series[0].title = "Demand nodes";
    ChartSeries lines;
    lines.name = "AssignmentSeries";
    lines.title = "Assignments";
    lines.kind = suite::SeriesKind::Segments;
    lines.segments.push_back({0, 0, 100, 50, std::nullopt});
    chart.series.push_back(lines);
    // Every series' name and its title must each appear in the SVG text.
    const QByteArray svg = Chart_Picture(chart, PictureFormat::Svg, QSize(600, 400));
    ASSERT_TRUE(svg.startsWith("<?xml"));
    for (const char* name : {"Dot", "Demand nodes", "AssignmentSeries", "Assignments"})
      EXPECT_TRUE(svg.contains(name)) << name;
    EXPECT_TRUE(Chart_Picture(chart, PictureFormat::Pdf, QSize(600, 400)).startsWith("%PDF-"));
  });
}

TEST(Chart_Picture, FormatFollowsTheLastThreeCharacters) {
  // Upper and lower case give the same format, and jpg and emf give none.
  const struct {
    const char* name;
    std::optional<PictureFormat> format;
  } cases[] = {{"map.png", PictureFormat::Png}, {"MAP.Bmp", PictureFormat::Bmp},
               {"a.svg", PictureFormat::Svg},   {"b.PDF", PictureFormat::Pdf},
               {"c.jpg", std::nullopt},         {"d.emf", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(Picture_Format_Of(c.name), c.format) << c.name;
}

}  // namespace
}  // namespace ui::plot
