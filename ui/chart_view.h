#pragma once
// The chart widget of the graphs and maps: paints a chart description with the one chart
// painter, zooms by dragging (top left to bottom right zooms into the dragged rectangle, the
// other way back to the whole chart), reports clicked points, prints and saves itself.
#include <QPoint>
#include <QWidget>
#include <optional>
#include <string>

#include "common/chart.h"
#include "common/interaction.h"
#include "ui/text_printer.h"

class QRubberBand;

namespace ui {

class ChartView : public QWidget {
  Q_OBJECT

 public:
  explicit ChartView(QWidget* parent = nullptr);
  ~ChartView() override;

  // Shows a new description; the zoom stays (a redraw of the same data keeps the user's view).
  void Set_Chart(suite::Chart chart);
  const suite::Chart& Chart() const { return chart_; }
  void Reset_Zoom();
  void Zoom_To(const suite::ChartExtent& extent);
  const std::optional<suite::ChartExtent>& Zoom() const { return zoom_; }

  // The data coordinates under a widget pixel, as the chart is drawn now.
  QPointF To_Data(const QPointF& pixel) const;
  QPointF To_Pixel(double x, double y) const;

  // The chart as drawn now (zoom included) in a picture file named by its ending (BMP, PNG,
  // SVG, PDF), at the widget's size. False when the file could not be written.
  bool Save_To(const std::string& path) const;
  // Draws the chart on the page after `lead` (a text page, when given), in `orientation`.
  bool Print_On(QtPrinter& printer, QPageLayout::Orientation orientation,
                const suite::PrintDocument* lead = nullptr) const;

 signals:
  // A click (not a drag) on a point of a point, line or bar series, or on the start of a
  // segment; x and y are its data coordinates.
  void Point_Clicked(int series, int point, double x, double y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QRectF Area() const;
  // A pointing hand over a point of a clickable series, the ordinary arrow elsewhere.
  void Update_Cursor(const QPointF& pixel);

  suite::Chart chart_;
  std::optional<suite::ChartExtent> zoom_;
  QRubberBand* band_ = nullptr;
  std::optional<QPoint> press_;
};

// "Save the chart": the save dialog (BMP first; PNG, SVG and PDF; replacing asks first), the
// format by the last three characters of the name, and the message that says what happened.
void Save_Chart_With_Dialog(suite::Dialogs& dialogs, const ChartView& chart);

}  // namespace ui
