/*
 * Paints a chart model with a QPainter. ChartFrame first reserves room for the title, the legend
 * and the axis texts, and fixes the plot rectangle and the data extent; To_Pixel and To_Data map
 * through them. Paint_Chart builds a frame and draws, in order, the grid, each series clipped near
 * the plot, the placed point labels, the plot border, the tick texts, the axis titles, the title
 * and the legend. Layout_Labels, Legend_Items and Find_Point take the same frame or legend rules,
 * so their results line up with what was drawn. Paint_Chart_Scaled paints at a fixed logical size
 * and scales the result onto a target rectangle.
 */
#include "ui/plot/chart_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "ui/plot/label_placement.h"

namespace ui::plot {

namespace {

using suite::Chart;
using suite::ChartColor;
using suite::ChartExtent;
using suite::ChartSeries;
using suite::SeriesKind;

constexpr double kPad = 12;
// Axis and legend text sizes in points, turned into pixels by Chart_Font.
constexpr int kAxisPoints = 9;
constexpr int kLegendPoints = 9;
const QColor kGrid(228, 231, 236);
const QColor kFrame(150, 155, 165);
const QColor kAxisText(60, 64, 72);

QColor To_QColor(const ChartColor& c) {
  return QColor(c.r, c.g, c.b);
}

// Fonts are sized in pixels so that a chart looks the same on any device it is laid out for.
QFont Chart_Font(double points, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  // Points become pixels at 4/3 per point (96 per inch): 9 points gives 12 pixels, and any size
  // that rounds below 1 pixel is raised to 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 4.0 / 3.0))));
  font.setBold(bold);
  return font;
}

bool Has_Label(const std::string& label) {
  // A label made only of spaces counts as no label.
  return label.find_first_not_of(' ') != std::string::npos;
}

struct LegendEntry {
  const ChartSeries* series;
  const std::string* title;
  suite::ChartColor color;
};

// The legend's rows: one a series, or one for each colour of a series that names its colours.
std::vector<LegendEntry> Legend_Series(const Chart& chart) {
  std::vector<LegendEntry> shown;
  if (!chart.legend) return shown;
  int series = 0;
  for (const ChartSeries& s : chart.series) {
    // A series is left out when it is kept out of the legend, empty or untitled. A series with
    // legend_rows adds one row per colour instead of a row for its own title.
    if (!s.in_legend || s.Empty() || s.title.empty()) continue;
    ++series;
    if (s.legend_rows.empty()) shown.push_back({&s, &s.title, s.color});
    for (const suite::LegendRow& row : s.legend_rows) shown.push_back({&s, &row.title, row.color});
  }
  // Titled series are counted, not rows: a single series with three colour rows still gets no
  // legend.
  if (series < 2) shown.clear();
  return shown;
}

int Decimals_For_Step(double step) {
  if (!(step > 0)) return 0;
  // Decimals needed to print multiples of `step`: 0.5 gives log10 of about -0.30, which floors to
  // -1, so 1 decimal; 5 gives 0. The 1e-9 keeps an exact power such as 0.1 at 1 decimal if log10
  // lands just below -1. A zero, negative or NaN step gives 0, and results are clamped to 0..10.
  return std::clamp(static_cast<int>(-std::floor(std::log10(step) + 1e-9)), 0, 10);
}

QString Tick_Text(double value, int decimals) {
  return QString::number(value, 'f', decimals);
}

struct Ticks {
  std::vector<double> at;
  int decimals = 0;
};

Ticks Axis_Ticks(double lo, double hi, double pixels, double spacing) {
  Ticks t;
  double step = 1;
  // Asks for about one tick per `spacing` pixels and at least 2: 400 pixels at 90 asks for 4.
  // `step` starts at 1 and sets the decimals as Nice_Ticks leaves it.
  t.at = suite::Nice_Ticks(lo, hi, std::max(2, static_cast<int>(pixels / spacing)), step);
  t.decimals = Decimals_For_Step(step);
  return t;
}

double Bar_Width(const ChartSeries& s) {
  std::vector<double> xs;
  for (const auto& p : s.points) xs.push_back(p.x);
  std::sort(xs.begin(), xs.end());
  double spacing = std::numeric_limits<double>::infinity();
  for (std::size_t i = 1; i < xs.size(); ++i)
    if (xs[i] > xs[i - 1]) spacing = std::min(spacing, xs[i] - xs[i - 1]);
  // Bars are 60% of the smallest gap between distinct x values: points at 1, 2 and 4 give a width
  // of 0.6. With fewer than two distinct x values the gap is taken as 1.
  return (std::isfinite(spacing) ? spacing : 1.0) * 0.6;
}

void Draw_Marker(QPainter& painter, const QPointF& at, suite::MarkerShape shape, double size) {
  const double r = size / 2;
  switch (shape) {
    case suite::MarkerShape::Circle:
      painter.drawEllipse(at, r, r);
      break;
    case suite::MarkerShape::Square:
      painter.drawRect(QRectF(at.x() - r, at.y() - r, size, size));
      break;
    case suite::MarkerShape::Triangle:
      painter.drawPolygon(QPolygonF{QPointF(at.x(), at.y() - r * 1.2),
                                    QPointF(at.x() + r * 1.1, at.y() + r * 0.8),
                                    QPointF(at.x() - r * 1.1, at.y() + r * 0.8)});
      break;
    case suite::MarkerShape::Diamond:
      painter.drawPolygon(QPolygonF{QPointF(at.x(), at.y() - r * 1.3), QPointF(at.x() + r, at.y()),
                                    QPointF(at.x(), at.y() + r * 1.3),
                                    QPointF(at.x() - r, at.y())});
      break;
  }
}

// Segments are drawn in runs of one colour, one call per run: maps hold tens of thousands.
// Thin lines on an unscaled device take Qt's cosmetic-pen path, many times faster than
// stroking each segment as an outline.
void Paint_Segments(QPainter& painter, const ChartFrame& frame, const ChartSeries& s) {
  QVector<QLineF> run;
  ChartColor run_color = s.color;
  // A painter that is scaled or rotated, as in Paint_Chart_Scaled, takes the real line width,
  // since a cosmetic pen would not scale with the chart.
  const bool thin =
      s.line_width <= 1.5 && painter.worldTransform().type() <= QTransform::TxTranslate;
  auto flush = [&] {
    if (run.isEmpty()) return;
    QPen pen(To_QColor(run_color), thin ? 1.0 : s.line_width);
    pen.setCosmetic(thin);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawLines(run);
    run.clear();
  };
  for (const auto& g : s.segments) {
    const ChartColor color = g.color.value_or(s.color);
    // A colour change ends the current run. Segments keep their order, so later ones still draw
    // over earlier ones.
    if (!(color == run_color)) {
      flush();
      run_color = color;
    }
    run.append(QLineF(frame.To_Pixel(g.x0, g.y0), frame.To_Pixel(g.x1, g.y1)));
  }
  flush();
}

// Markers of the points inside `within` (the plot, give or take a rounding).
void Paint_Markers(QPainter& painter, const ChartFrame& frame, const ChartSeries& s,
                   const QRectF& within) {
  if (s.marker_size <= 0) return;
  // A white outline keeps overlapping markers apart.
  painter.setPen(QPen(QColor(255, 255, 255), 1));
  for (const auto& p : s.points) {
    const QPointF at = frame.To_Pixel(p.x, p.y);
    if (!within.contains(at)) continue;
    painter.setBrush(To_QColor(p.color.value_or(s.color)));
    Draw_Marker(painter, at, s.marker, s.marker_size);
  }
  painter.setBrush(Qt::NoBrush);
}

void Paint_Line(QPainter& painter, const ChartFrame& frame, const ChartSeries& s) {
  std::vector<suite::ChartPoint> pts = s.points;
  // A stable sort by x draws the curve left to right whatever order the points come in, and points
  // with equal x keep their given order.
  std::stable_sort(pts.begin(), pts.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
  QPolygonF line;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    if (i > 0 && s.stairs != suite::Stairs::None) {
      const auto& a = pts[i - 1];
      const auto& b = pts[i];
      // Each point after the first is preceded by a corner point. For a = (1,2) and b = (3,5),
      // Stairs gives the corner (3,2), going across first; the other style gives (1,5), going up
      // first.
      line << (s.stairs == suite::Stairs::Stairs ? frame.To_Pixel(b.x, a.y)
                                                 : frame.To_Pixel(a.x, b.y));
    }
    line << frame.To_Pixel(pts[i].x, pts[i].y);
  }
  QPen pen(To_QColor(s.color), s.line_width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  painter.drawPolyline(line);
}

void Paint_Bars(QPainter& painter, const ChartFrame& frame, const ChartSeries& s) {
  const double half = Bar_Width(s) / 2;
  // Bars grow from y = 0, or from the nearer edge of the extent when 0 lies outside it: an extent
  // of 5..20 gives a base of 5.
  const double base = std::clamp(0.0, frame.Extent().y0, frame.Extent().y1);
  for (const auto& p : s.points) {
    const QColor fill = To_QColor(p.color.value_or(s.color));
    painter.setPen(QPen(fill.darker(130), 1));
    painter.setBrush(fill);
    painter.drawRect(
        QRectF(frame.To_Pixel(p.x - half, p.y), frame.To_Pixel(p.x + half, base)).normalized());
  }
  painter.setBrush(Qt::NoBrush);
}

QFont Label_Font(const ChartSeries& s) {
  return Chart_Font(s.label_size);
}

void Paint_Labels(QPainter& painter, const Chart& chart, const std::vector<PlacedLabel>& labels) {
  for (const PlacedLabel& l : labels) {
    const ChartSeries& s = chart.series[static_cast<std::size_t>(l.series)];
    const bool above = s.kind == SeriesKind::Line || s.kind == SeriesKind::Bars;
    painter.setFont(Label_Font(s));
    // Line and bar labels get a nearly opaque white box even when they are not framed, with an
    // invisible outline, so the text stays readable over the stroke or fill.
    if (s.framed_labels || above) {
      painter.setPen(QPen(s.framed_labels ? kFrame : QColor(255, 255, 255, 0), 1));
      painter.setBrush(QColor(255, 255, 255, 220));
      painter.drawRoundedRect(l.box, 3, 3);
      painter.setBrush(Qt::NoBrush);
    }
    painter.setPen(To_QColor(s.label_color));
    painter.drawText(l.box, Qt::AlignCenter,
                     QString::fromStdString(s.points[static_cast<std::size_t>(l.point)].label));
  }
}

void Paint_Legend_Entry(QPainter& painter, const ChartSeries& s, suite::ChartColor entry,
                        const QRectF& swatch) {
  const QPointF mid = swatch.center();
  const QColor color = To_QColor(entry);
  switch (s.kind) {
    case SeriesKind::Segments:
    case SeriesKind::Line:
      // Line and Segments entries show a stroke at least 2 pixels thick. A Line entry falls
      // through to add its marker as well, while Segments stops here.
      painter.setPen(QPen(color, std::max(2.0, s.line_width), Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(QPointF(swatch.left(), mid.y()), QPointF(swatch.right(), mid.y()));
      if (s.kind == SeriesKind::Segments) break;
      [[fallthrough]];
    case SeriesKind::Points:
      painter.setPen(QPen(QColor(255, 255, 255), 1));
      painter.setBrush(color);
      // Legend markers are at least 7 pixels, however small the series' markers are.
      Draw_Marker(painter, mid, s.marker, std::max(7.0, s.marker_size));
      painter.setBrush(Qt::NoBrush);
      break;
    case SeriesKind::Bars:
      painter.setPen(QPen(color.darker(130), 1));
      painter.setBrush(color);
      painter.drawRect(QRectF(mid.x() - 6, mid.y() - 5, 12, 10));
      painter.setBrush(Qt::NoBrush);
      break;
  }
}

}  // namespace

ChartFrame::ChartFrame(const Chart& chart, const QRectF& area,
                       const std::optional<ChartExtent>& zoom)
    : extent_(zoom.value_or(suite::Auto_Extent(chart))) {
  QRectF inner = area.adjusted(kPad, kPad, -kPad, -kPad);
  if (!chart.title.empty()) {
    const QFontMetricsF fm(Chart_Font(chart.title_size, true));
    // The title is a list of lines: one line spacing is reserved per line, plus 8 pixels.
    inner.setTop(inner.top() + fm.lineSpacing() * static_cast<double>(chart.title.size()) + 8);
  }
  const QFontMetricsF axis_fm(Chart_Font(kAxisPoints));
  const std::vector<LegendEntry> legend = Legend_Series(chart);
  if (!legend.empty()) {
    const QFontMetricsF fm(Chart_Font(kLegendPoints));
    double w = 0;
    for (const LegendEntry& e : legend)
      w = std::max(w, fm.horizontalAdvance(QString::fromStdString(*e.title)));
    // The widest title plus 46 pixels: 8-pixel margins on each side and a 22-pixel swatch, with
    // the text starting 30 pixels into the row.
    const double width = w + 46;
    const double height = (fm.lineSpacing() + 6) * static_cast<double>(legend.size()) + 12;
    legend_ = QRectF(inner.right() - width, inner.top() + 4, width, height);
    // The plot gives up the legend's width plus a 10-pixel gap.
    inner.setRight(inner.right() - width - 10);
  }
  const Ticks y_ticks = Axis_Ticks(extent_.y0, extent_.y1, inner.height(), 60);
  double label_w = 0;
  for (double t : y_ticks.at)
    label_w = std::max(label_w, axis_fm.horizontalAdvance(Tick_Text(t, y_ticks.decimals)));
  // The left margin fits the widest y tick text plus 8 pixels, and a line more when the left axis
  // has a title.
  double left = label_w + 8;
  if (!chart.left.title.empty()) left += axis_fm.lineSpacing() + 6;
  double bottom = axis_fm.lineSpacing() + 6;
  if (!chart.bottom.title.empty()) bottom += axis_fm.lineSpacing() + 4;
  // The plot is never smaller than 10 by 10 pixels, however small the area is.
  plot_ = QRectF(inner.left() + left, inner.top(), std::max(10.0, inner.width() - left),
                 std::max(10.0, inner.height() - bottom));
  if (chart.equal_scale) {
    // Takes the larger number of data units per pixel of the two axes and widens the other axis
    // about its centre to match. For 0..100 by 0..10 on a 400 by 200 plot this gives 0.25 and
    // 0.05, so y becomes 5 ± 25, that is -20..30.
    const double units = std::max((extent_.x1 - extent_.x0) / plot_.width(),
                                  (extent_.y1 - extent_.y0) / plot_.height());
    const double cx = (extent_.x0 + extent_.x1) / 2;
    const double cy = (extent_.y0 + extent_.y1) / 2;
    extent_ = {cx - units * plot_.width() / 2, cx + units * plot_.width() / 2,
               cy - units * plot_.height() / 2, cy + units * plot_.height() / 2};
  }
}

QPointF ChartFrame::To_Pixel(double x, double y) const {
  // A linear map with y flipped: x0 lands on the plot's left edge and y0 on its bottom edge, so
  // larger values go right and up.
  return {plot_.left() + (x - extent_.x0) / (extent_.x1 - extent_.x0) * plot_.width(),
          plot_.bottom() - (y - extent_.y0) / (extent_.y1 - extent_.y0) * plot_.height()};
}

QPointF ChartFrame::To_Data(const QPointF& pixel) const {
  // The inverse of To_Pixel, so To_Data(To_Pixel(x, y)) gives back (x, y).
  return {extent_.x0 + (pixel.x() - plot_.left()) / plot_.width() * (extent_.x1 - extent_.x0),
          extent_.y0 + (plot_.bottom() - pixel.y()) / plot_.height() * (extent_.y1 - extent_.y0)};
}

std::vector<LegendItem> Legend_Items(const Chart& chart) {
  std::vector<LegendItem> items;
  for (const LegendEntry& e : Legend_Series(chart))
    items.push_back({static_cast<int>(e.series - chart.series.data()), *e.title, e.color});
  return items;
}

std::vector<PlacedLabel> Layout_Labels(const ChartFrame& frame, const Chart& chart) {
  using enum LabelSide;
  std::vector<LabelRequest> requests;
  std::vector<PlacedLabel> ids;
  // Points just outside the plot (a zoom) have no label; one on its edge keeps it.
  const QRectF plot = frame.Plot();
  const QRectF reach = plot.adjusted(-0.5, -0.5, 0.5, 0.5);
  for (std::size_t si = 0; si < chart.series.size(); ++si) {
    const ChartSeries& s = chart.series[si];
    if (!s.show_labels) continue;
    const QFontMetricsF fm(Label_Font(s));
    const bool above = s.kind == SeriesKind::Line || s.kind == SeriesKind::Bars;
    const std::vector<LabelSide> sides =
        above ? std::vector<LabelSide>{Above, AboveRight, AboveLeft, Below, Right, Left}
              : std::vector<LabelSide>{Right,     Left,      AboveRight, BelowRight,
                                       AboveLeft, BelowLeft, Above,      Below};
    const double gap = s.marker_size / 2 + (above ? 3 : 2);
    for (std::size_t pi = 0; pi < s.points.size(); ++pi) {
      const auto& p = s.points[pi];
      if (!Has_Label(p.label)) continue;
      const QPointF at = frame.To_Pixel(p.x, p.y);
      if (!reach.contains(at)) continue;
      const QString text = QString::fromStdString(p.label);
      // The last value of a curve or of bars is the one a reader looks for: it places first.
      const int priority = above && pi + 1 == s.points.size() ? 1 : 0;
      requests.push_back(
          {at, QSizeF(fm.horizontalAdvance(text) + 6, fm.height() + 2), gap, sides, priority});
      ids.push_back({static_cast<int>(si), static_cast<int>(pi), QRectF()});
    }
  }
  // Labels are placed at least one pixel inside the plot.
  const auto boxes = Place_Labels(requests, plot.adjusted(1, 1, -1, -1));
  std::vector<PlacedLabel> placed;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // requests, ids and boxes share one index; a label with no box is dropped.
    if (!boxes[i]) continue;
    ids[i].box = *boxes[i];
    placed.push_back(ids[i]);
  }
  return placed;
}

void Paint_Chart(QPainter& painter, const QRectF& area, const Chart& chart,
                 const std::optional<ChartExtent>& zoom) {
  const ChartFrame frame(chart, area, zoom);
  const QRectF plot = frame.Plot();
  const ChartExtent& e = frame.Extent();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.fillRect(area, QColor(255, 255, 255));

  // Grid and ticks.
  const QFont axis_font = Chart_Font(kAxisPoints);
  const QFontMetricsF axis_fm(axis_font);
  const Ticks xt = Axis_Ticks(e.x0, e.x1, plot.width(), 90);
  const Ticks yt = Axis_Ticks(e.y0, e.y1, plot.height(), 60);
  painter.fillRect(plot, QColor(250, 251, 253));
  painter.setPen(QPen(kGrid, 1));
  for (double t : xt.at) {
    const double x = frame.To_Pixel(t, e.y0).x();
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
  }
  for (double t : yt.at) {
    const double y = frame.To_Pixel(e.x0, t).y();
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
  }

  painter.save();
  // Lines and bars may reach one pixel past the plot, so strokes on the border are not cut in
  // half.
  painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
  // Lines and bars end at the plot's edge; a marker on the edge is drawn whole.
  double marker_reach = 1;
  for (const ChartSeries& s : chart.series)
    marker_reach = std::max(marker_reach, s.marker_size * 0.7 + 1);
  const auto markers = [&](const ChartSeries& s) {
    painter.save();
    painter.setClipRect(plot.adjusted(-marker_reach, -marker_reach, marker_reach, marker_reach));
    Paint_Markers(painter, frame, s, plot.adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.restore();
  };
  for (const ChartSeries& s : chart.series) {
    switch (s.kind) {
      case SeriesKind::Segments:
        Paint_Segments(painter, frame, s);
        break;
      case SeriesKind::Points:
        markers(s);
        break;
      case SeriesKind::Line:
        Paint_Line(painter, frame, s);
        markers(s);
        break;
      case SeriesKind::Bars:
        Paint_Bars(painter, frame, s);
        break;
    }
  }
  // Labels are painted after every series and still under the clip, so they sit on top of the
  // data.
  Paint_Labels(painter, chart, Layout_Labels(frame, chart));
  painter.restore();

  painter.setPen(QPen(kFrame, 1));
  painter.drawRect(plot);
  painter.setFont(axis_font);
  painter.setPen(kAxisText);
  for (double t : xt.at) {
    const double x = frame.To_Pixel(t, e.y0).x();
    painter.drawText(QRectF(x - 60, plot.bottom() + 4, 120, axis_fm.lineSpacing()),
                     Qt::AlignHCenter | Qt::AlignTop, Tick_Text(t, xt.decimals));
  }
  for (double t : yt.at) {
    const double y = frame.To_Pixel(e.x0, t).y();
    // Y tick texts are right-aligned in the band from the area's left edge to 6 pixels short of
    // the plot.
    painter.drawText(QRectF(area.left(), y - axis_fm.lineSpacing() / 2,
                            plot.left() - area.left() - 6, axis_fm.lineSpacing()),
                     Qt::AlignRight | Qt::AlignVCenter, Tick_Text(t, yt.decimals));
  }
  if (!chart.bottom.title.empty())
    painter.drawText(QRectF(plot.left(), plot.bottom() + axis_fm.lineSpacing() + 8, plot.width(),
                            axis_fm.lineSpacing()),
                     Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(chart.bottom.title));
  if (!chart.left.title.empty()) {
    painter.save();
    // The origin moves to kPad inside the area's left edge, at the plot's vertical centre, and is
    // turned -90 degrees. The text then reads upwards and is centred on the plot's height.
    painter.translate(area.left() + kPad, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), axis_fm.lineSpacing()),
                     Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(chart.left.title));
    painter.restore();
  }

  if (!chart.title.empty()) {
    const QFont font = Chart_Font(chart.title_size, true);
    const QFontMetricsF fm(font);
    painter.setFont(font);
    painter.setPen(To_QColor(chart.title_color));
    double y = area.top() + kPad;
    for (const std::string& line : chart.title) {
      painter.drawText(QRectF(area.left(), y, area.width(), fm.lineSpacing()), Qt::AlignHCenter,
                       QString::fromStdString(line));
      y += fm.lineSpacing();
    }
  }

  const std::vector<LegendEntry> legend = Legend_Series(chart);
  if (!legend.empty()) {
    const QRectF box = frame.Legend();
    painter.setPen(QPen(QColor(210, 214, 220), 1));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawRoundedRect(box, 4, 4);
    painter.setBrush(Qt::NoBrush);
    const QFont font = Chart_Font(kLegendPoints);
    const QFontMetricsF fm(font);
    double y = box.top() + 6;
    for (const LegendEntry& e : legend) {
      const QRectF row(box.left() + 8, y, box.width() - 16, fm.lineSpacing() + 6);
      Paint_Legend_Entry(painter, *e.series, e.color,
                         QRectF(row.left(), row.top(), 22, row.height()));
      painter.setFont(font);
      painter.setPen(kAxisText);
      painter.drawText(row.adjusted(30, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromStdString(*e.title));
      y += row.height();
    }
  }
  painter.restore();
}

void Paint_Chart_Scaled(QPainter& painter, const QRectF& target, const QSizeF& logical,
                        const Chart& chart, const std::optional<ChartExtent>& zoom) {
  // Empty sizes draw nothing, which also keeps the scale below from dividing by zero.
  if (logical.isEmpty() || target.isEmpty()) return;
  painter.save();
  painter.translate(target.topLeft());
  // The x and y factors are independent: a logical 800 by 600 chart drawn into 400 by 600 is
  // squeezed only horizontally.
  painter.scale(target.width() / logical.width(), target.height() / logical.height());
  Paint_Chart(painter, QRectF(QPointF(0, 0), logical), chart, zoom);
  painter.restore();
}

std::optional<PointHit> Find_Point(const ChartFrame& frame, const Chart& chart,
                                   const QPointF& pixel, double radius) {
  // Two passes: points of every series that is not Segments come first, and segment starts are
  // searched only when no point is within `radius`. A marker therefore wins over a nearby segment.
  for (const bool segments : {false, true}) {
    std::optional<PointHit> best;
    // Squared distances are compared, so a radius of 5 accepts up to 25.
    double best_d = radius * radius;
    auto consider = [&](int si, int pi, double x, double y) {
      const QPointF d = frame.To_Pixel(x, y) - pixel;
      const double dd = d.x() * d.x() + d.y() * d.y();
      // On a tie the later one wins: it is drawn on top.
      if (dd <= best_d) {
        best_d = dd;
        best = PointHit{si, pi, x, y};
      }
    };
    for (std::size_t si = 0; si < chart.series.size(); ++si) {
      const ChartSeries& s = chart.series[si];
      if ((s.kind == SeriesKind::Segments) != segments) continue;
      const int n = static_cast<int>(segments ? s.segments.size() : s.points.size());
      for (int pi = 0; pi < n; ++pi) {
        const auto i = static_cast<std::size_t>(pi);
        if (segments)
          consider(static_cast<int>(si), pi, s.segments[i].x0, s.segments[i].y0);
        else
          consider(static_cast<int>(si), pi, s.points[i].x, s.points[i].y);
      }
    }
    if (best) return best;
  }
  return std::nullopt;
}

}  // namespace ui::plot
