/*
 * Shows a chart description in a widget, with an optional zoom extent that applies to every
 * drawing, conversion, save and print. Painting, pixel and data conversion, and hit testing each
 * build a fresh plot::ChartFrame from the chart, the widget rectangle and the zoom, so they agree
 * with what is on screen. A left press records the press point and shows a rubber band, and moves
 * stretch the band. The release then gives a point click signal, a zoom into the dragged
 * rectangle, or a reset. Save_Chart_With_Dialog wraps Save_To with a file dialog and its messages.
 */
#include "ui/chart_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <cmath>

#include "common/text_file.h"
#include "ui/plot/chart_painter.h"
#include "ui/plot/chart_picture.h"

namespace ui {

namespace {

// A press and release closer than this is a click, not a drag.
constexpr int kDragPixels = 5;
// Paper is drawn like a picture of this width, so lines and fonts keep their proportions.
constexpr double kPaperLayoutWidth = 1200;

}  // namespace

// Mouse tracking delivers moves without a pressed button, which Update_Cursor needs.
// WA_OpaquePaintEvent declares that paintEvent covers the widget, so Qt does not erase the
// background first.
ChartView::ChartView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(320, 240);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

ChartView::~ChartView() = default;

void ChartView::Set_Chart(suite::Chart chart) {
  chart_ = std::move(chart);
  update();
}

// With no extent, the whole chart is drawn again.
void ChartView::Reset_Zoom() {
  zoom_.reset();
  update();
}

// mouseReleaseEvent passes the extent in data coordinates, in the order x min, x max, y min, y
// max.
void ChartView::Zoom_To(const suite::ChartExtent& extent) {
  zoom_ = extent;
  update();
}

QRectF ChartView::Area() const {
  return QRectF(rect());
}

// The frame is rebuilt on each call, so the result follows the current widget size and zoom.
QPointF ChartView::To_Data(const QPointF& pixel) const {
  return plot::ChartFrame(chart_, Area(), zoom_).To_Data(pixel);
}

QPointF ChartView::To_Pixel(double x, double y) const {
  return plot::ChartFrame(chart_, Area(), zoom_).To_Pixel(x, y);
}

// The picture has the widget's current pixel size, not a fixed size.
bool ChartView::Save_To(const std::string& path) const {
  return plot::Save_Chart_Picture(chart_, path, size(), zoom_);
}

// The job is named after the first title line, or "Chart" when there is no title. The callback
// reports false only when the painter cannot start on the device.
bool ChartView::Print_On(QtPrinter& printer, QPageLayout::Orientation orientation,
                         const suite::PrintDocument* lead) const {
  const std::string name = chart_.title.empty() ? std::string("Chart") : chart_.title.front();
  return printer.Print_Pages(name, orientation, [&](QPrinter& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    if (lead) {
      Render_Document(painter, device, *lead);
      device.newPage();
    }
    // The chart is laid out on a logical page 1200 wide with the page's aspect ratio, then scaled
    // onto the real page. For example, a 4800 by 6400 viewport gives a logical size of 1200 by
    // 1600.
    const QRectF page = painter.viewport();
    const QSizeF logical(kPaperLayoutWidth, kPaperLayoutWidth * page.height() / page.width());
    plot::Paint_Chart_Scaled(painter, QRectF(QPointF(0, 0), page.size()), logical, chart_, zoom_);
    painter.end();
    return true;
  });
}

void ChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  plot::Paint_Chart(painter, Area(), chart_, zoom_);
}

// Other buttons go to the base class and record no press. The rubber band is created once as a
// child of the widget and reused; it starts with zero size at the press point.
void ChartView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  press_ = event->position().toPoint();
  if (!band_) band_ = new QRubberBand(QRubberBand::Rectangle, this);
  band_->setGeometry(QRect(*press_, QSize()));
  band_->show();
}

// Without a press only the cursor changes. During a drag, normalized() keeps the band valid when
// the mouse moves up or left of the press point.
void ChartView::mouseMoveEvent(QMouseEvent* event) {
  if (!press_) {
    Update_Cursor(event->position());
    return;
  }
  if (!band_) return;
  band_->setGeometry(QRect(*press_, event->position().toPoint()).normalized());
}

// When no series is clickable, hit testing is skipped entirely. Otherwise the hit must also belong
// to a clickable series, because Find_Point may return a point of any series.
void ChartView::Update_Cursor(const QPointF& pixel) {
  bool over_clickable = false;
  for (const suite::ChartSeries& s : chart_.series) over_clickable = over_clickable || s.clickable;
  if (over_clickable) {
    const plot::ChartFrame frame(chart_, Area(), zoom_);
    const auto hit = plot::Find_Point(frame, chart_, pixel);
    over_clickable = hit && chart_.series[static_cast<std::size_t>(hit->series)].clickable;
  }
  if (over_clickable)
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
}

// press_ is cleared before anything else, so later moves go back to cursor updates. With the band
// hidden, the distance between press and release decides the outcome.
void ChartView::mouseReleaseEvent(QMouseEvent* event) {
  if (!press_ || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  const QPoint from = *press_;
  const QPoint to = event->position().toPoint();
  press_.reset();
  if (band_) band_->hide();
  const QPoint delta = to - from;
  // Both offsets must stay under 5 pixels for a click. For example, a delta of (3, -4) is a click,
  // while (10, 2) is not a click.
  if (std::abs(delta.x()) < kDragPixels && std::abs(delta.y()) < kDragPixels) {
    const plot::ChartFrame frame(chart_, Area(), zoom_);
    if (const auto hit = plot::Find_Point(frame, chart_, QPointF(to)))
      emit Point_Clicked(hit->series, hit->point, hit->x, hit->y);
    return;
  }
  // Only a drag down and to the right zooms, and only one up and to the left resets. Mixed
  // directions, such as (10, 2) above, change nothing.
  if (delta.x() > 0 && delta.y() > 0) {
    // Min and max are taken because pixel and data axes need not run the same way.
    const QPointF a = To_Data(QPointF(from));
    const QPointF b = To_Data(QPointF(to));
    Zoom_To({std::min(a.x(), b.x()), std::max(a.x(), b.x()), std::min(a.y(), b.y()),
             std::max(a.y(), b.y())});
  } else if (delta.x() < 0 && delta.y() < 0) {
    Reset_Zoom();
  }
}

// Filter index 1 selects the BMP entry first. The name's format is checked before writing, so an
// unknown ending gives an information message and writes nothing.
void Save_Chart_With_Dialog(suite::Dialogs& dialogs, const ChartView& chart) {
  suite::FileDialogRequest request;
  request.title = "Save the Chart";
  request.filter = "BMP file|*.bmp|PNG file|*.png|SVG file|*.svg|PDF file|*.pdf|All Files|*.*";
  request.filter_index = 1;
  request.default_ext = "bmp";
  const std::optional<std::string> name = suite::Choose_Save_File(dialogs, request);
  if (!name) return;
  if (!plot::Picture_Format_Of(*name)) {
    dialogs.Information("File not saved ... invalid extension on file name <" + *name + ">");
    return;
  }
  if (chart.Save_To(*name))
    dialogs.Information("File saved as <" + *name + ">");
  else
    dialogs.Error("Error in SaveBMPClick");
}

}  // namespace ui
