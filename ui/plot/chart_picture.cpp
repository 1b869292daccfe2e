/*
 * Turns a chart into the bytes of a picture file without a window. BMP and PNG paint into a white
 * RGB32 image and encode it, and SVG paints straight into a generator measured in layout pixels.
 * PDF builds a page whose size in points matches the pixel size at 96 dpi, then paints scaled at
 * four times that resolution. Save_Chart_Picture picks the format from the path and writes the
 * bytes atomically. With_Gui_Application makes sure a Qt application exists around the painting,
 * since fonts and images need one.
 */
#include "ui/plot/chart_picture.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <string_view>

#include "common/format.h"
#include "common/text_file.h"
#include "ui/plot/chart_painter.h"

namespace ui::plot {

namespace {

// Pictures are laid out at the resolution of a common screen.
constexpr int kScreenDpi = 96;

// Each series gives its name, followed by its title in parentheses when it has one, so name "a"
// with title "b" reads "a (b)". The result becomes the SVG description.
QString Series_Names(const suite::Chart& chart) {
  QStringList names;
  for (const suite::ChartSeries& s : chart.series)
    names << QString::fromStdString(s.name + (s.title.empty() ? "" : " (" + s.title + ")"));
  return QStringLiteral("Series: ") + names.join(QStringLiteral(", "));
}

// Empty title lines are skipped, so {"A", "", "B"} gives "A - B"; a title made only of empty lines
// gives an empty string.
QString Title_Text(const suite::Chart& chart) {
  QStringList lines;
  for (const std::string& line : chart.title)
    if (!line.empty()) lines << QString::fromStdString(line);
  return lines.join(QStringLiteral(" - "));
}

}  // namespace

QImage Chart_Image(const suite::Chart& chart, const QSize& size,
                   const std::optional<suite::ChartExtent>& zoom) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // The area starts at the image's origin and covers all of it, one unit a pixel.
  Paint_Chart(painter, QRectF(QPointF(0, 0), QSizeF(size)), chart, zoom);
  return image;
}

QByteArray Chart_Picture(const suite::Chart& chart, PictureFormat format, const QSize& size,
                         const std::optional<suite::ChartExtent>& zoom) {
  // The picture is collected in memory through a QBuffer, so nothing touches a file here; the
  // buffer is closed before the bytes are returned.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  switch (format) {
    case PictureFormat::Bmp:
    case PictureFormat::Png:
      // BMP and PNG share one painted image; only the encoder name differs.
      Chart_Image(chart, size, zoom).save(&buffer, format == PictureFormat::Bmp ? "BMP" : "PNG");
      break;
    case PictureFormat::Svg: {
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      svg.setSize(size);
      // Size and view box are the same rectangle, so one SVG unit is one pixel of the layout and
      // the file matches Chart_Image of the same size.
      svg.setViewBox(QRect(QPoint(0, 0), size));
      svg.setResolution(kScreenDpi);
      svg.setTitle(Title_Text(chart));
      svg.setDescription(Series_Names(chart));
      QPainter painter(&svg);
      Paint_Chart(painter, QRectF(QPointF(0, 0), QSizeF(size)), chart, zoom);
      break;
    }
    case PictureFormat::Pdf: {
      QPdfWriter pdf(&buffer);
      // Device units become four per layout pixel: an 800-pixel width makes a 600-point page, and
      // at 384 dpi that is 3200 units, so Paint_Chart_Scaled lays out at 800 and scales by 4.
      pdf.setResolution(kScreenDpi * 4);
      pdf.setTitle(Title_Text(chart));
      pdf.setCreator(QStringLiteral("locavant"));
      // 72 points to the inch converts the 96-dpi pixel size to a page size in points.
      const QSizeF points(size.width() * 72.0 / kScreenDpi, size.height() * 72.0 / kScreenDpi);
      pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point), QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0)));
      QPainter painter(&pdf);
      Paint_Chart_Scaled(painter, QRectF(0, 0, pdf.width(), pdf.height()), QSizeF(size), chart,
                         zoom);
      break;
    }
  }
  buffer.close();
  return bytes;
}

bool Save_Chart_Picture(const suite::Chart& chart, const std::string& path, const QSize& size,
                        const std::optional<suite::ChartExtent>& zoom,
                        const suite::WriteFaults* faults) {
  const std::optional<PictureFormat> format = Picture_Format_Of(path);
  if (!format) return false;
  const QByteArray bytes = Chart_Picture(chart, *format, size, zoom);
  // Nothing produced means a failure, and the existing file is left untouched.
  if (bytes.isEmpty()) return false;
  return suite::Write_File_Atomically(
      path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), faults);
}

// With an application already running, `work` runs directly. Otherwise a QGuiApplication lives on
// the stack only for this call and is destroyed once `work` returns.
void With_Gui_Application(const std::function<void()>& work) {
  if (QCoreApplication::instance() != nullptr) {
    work();
    return;
  }
  // A tool draws without a display, whatever the environment names, and keeps Qt's notes
  // about its surroundings (runtime folders, fonts) off the tool's own error output, also
  // those Qt gives while it cleans up at the tool's exit.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  // Qt keeps references to argc and argv for the application's lifetime; they are declared before
  // `app`, so they outlive it.
  int argc = 1;
  char name[] = "locavant-cli";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  work();
}

}  // namespace ui::plot
