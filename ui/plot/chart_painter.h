#pragma once
// The one painting routine of charts and maps: paints a chart description into any paint device
// (a window, an image, an SVG or PDF file, a printer page).
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <string>
#include <vector>

#include "common/chart.h"

namespace ui::plot {

// Where the parts of a chart go inside a drawing area, and the mapping between data
// coordinates and the area's pixels. A zoom extent, when given, replaces the chart's own.
class ChartFrame {
 public:
  ChartFrame(const suite::Chart& chart, const QRectF& area,
             const std::optional<suite::ChartExtent>& zoom = std::nullopt);

  // The rectangle of the data, inside the axes.
  const QRectF& Plot() const { return plot_; }
  const suite::ChartExtent& Extent() const { return extent_; }
  // The legend's box; empty when the chart shows no legend.
  const QRectF& Legend() const { return legend_; }
  QPointF To_Pixel(double x, double y) const;
  QPointF To_Data(const QPointF& pixel) const;

 private:
  QRectF plot_, legend_;
  suite::ChartExtent extent_;
};

// Paints the chart into `area` (the painter's coordinates, one unit a pixel), white background
// included. Lines are anti-aliased; labels are drawn over every series.
void Paint_Chart(QPainter& painter, const QRectF& area, const suite::Chart& chart,
                 const std::optional<suite::ChartExtent>& zoom = std::nullopt);

// The labels a painting shows and their boxes: every labelled point inside the plot asks for a
// place beside it, and the labels that find no free place are left out (label_placement.h).
struct PlacedLabel {
  int series = -1;
  int point = -1;
  QRectF box;
};
std::vector<PlacedLabel> Layout_Labels(const ChartFrame& frame, const suite::Chart& chart);

// The legend's rows as painted: a row per series, or per colour of a series that names its
// colours; none when fewer than two series have content.
struct LegendItem {
  int series = -1;
  std::string title;
  suite::ChartColor color;
};
std::vector<LegendItem> Legend_Items(const suite::Chart& chart);

// For devices of another resolution (paper, PDF): lays the chart out in `logical` units and
// scales it to fill `target`, so lines and fonts keep their proportions.
void Paint_Chart_Scaled(QPainter& painter, const QRectF& target, const QSizeF& logical,
                        const suite::Chart& chart,
                        const std::optional<suite::ChartExtent>& zoom = std::nullopt);

// The series and point nearest to `pixel` among the points of point, line and bar series,
// within `radius` pixels, or else among the start points of segments (a segment's index);
// nothing when none is that close. x and y are the data coordinates of what was hit.
struct PointHit {
  int series = -1;
  int point = -1;
  double x = 0, y = 0;
};
std::optional<PointHit> Find_Point(const ChartFrame& frame, const suite::Chart& chart,
                                   const QPointF& pixel, double radius = 6);

}  // namespace ui::plot
