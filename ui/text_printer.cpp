/*
 * Lays text documents out on paged devices and sends print jobs to a set PDF file, the kept
 * printer or a PDF file the user picks. Render_Document puts the title first as an 18 point line
 * and paints lines top to bottom, starting a page when the next line will not fit. QtPrinter
 * creates one printer on first need and shares it between Print, Preview and Setup. Print_Pages
 * sets the orientation for one job and restores the printer's own orientation afterwards.
 */
#include "ui/text_printer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>

namespace ui {

QFont Report_Font(int point_size, bool bold, bool underline) {
  QFont font;
  if (QFontDatabase::families().contains(QStringLiteral("Monospac821 DL")))
    font = QFont(QStringLiteral("Monospac821 DL"));
  else
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::TypeWriter);
  // A size of zero or less becomes 10 point.
  font.setPointSize(point_size > 0 ? point_size : 10);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

int Render_Document(QPagedPaintDevice& device, const suite::PrintDocument& document) {
  QPainter painter;
  // Zero pages when the painter cannot begin; Print takes zero as failure.
  if (!painter.begin(&device)) return 0;
  const int pages = Render_Document(painter, device, document);
  // Ending the painter finishes the last page.
  painter.end();
  return pages;
}

int Render_Document(QPainter& painter, QPagedPaintDevice& device,
                    const suite::PrintDocument& document) {
  std::vector<suite::PrintLine> lines;
  // An empty title adds no line.
  if (!document.title.empty()) lines.push_back({document.title, 18, false, false});
  lines.insert(lines.end(), document.lines.begin(), document.lines.end());

  // The painter works in device pixels of the printable area.
  const qreal page_height = painter.viewport().height();
  int pages = 1;
  qreal y = 0;
  for (const auto& line : lines) {
    const QFont font = Report_Font(line.point_size, line.bold, line.underline);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &device);
    const qreal height = metrics.lineSpacing();
    // y > 0 lets a line taller than the page print alone on a fresh page without an endless run of
    // new pages. Example: page 1000, y 980, height 30 starts page 2 and draws at y 0.
    if (y > 0 && y + height > page_height) {
      device.newPage();
      ++pages;
      y = 0;
    }
    // The baseline sits at y plus the ascent, so the line's top is at y.
    painter.drawText(QPointF(0, y + metrics.ascent()), QString::fromStdString(line.text));
    y += height;
  }
  return pages;
}

QtPrinter::QtPrinter(suite::Dialogs& dialogs) : dialogs_(dialogs) {}
QtPrinter::~QtPrinter() = default;

bool QtPrinter::Run(QPrinter& printer, const std::string& name,
                    const std::function<bool(QPrinter&)>& job) {
  printer.setDocName(QString::fromStdString(name));
  if (!job(printer)) {
    dialogs_.Error("The document could not be printed.");
    return false;
  }
  return true;
}

bool QtPrinter::Print(const suite::PrintDocument& document) {
  return Print_Pages(document.title, QPageLayout::Portrait,
                     [&](QPrinter& printer) { return Render_Document(printer, document) > 0; });
}

bool QtPrinter::Print_Pages(const std::string& name, QPageLayout::Orientation orientation,
                            const std::function<bool(QPrinter&)>& job) {
  auto run = [&](QPrinter& printer) {
    // Restored afterwards so a later print keeps the orientation chosen in set-up.
    const QPageLayout::Orientation before = printer.pageLayout().orientation();
    printer.setPageOrientation(orientation);
    const bool done = Run(printer, name, job);
    printer.setPageOrientation(before);
    return done;
  };
  // A set PDF file takes precedence over any printer.
  if (!pdf_output_.empty()) {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(QString::fromStdString(pdf_output_));
    return run(pdf);
  }
  // The default printer is created only when at least one printer is installed.
  if (!printer_ && !QPrinterInfo::availablePrinters().isEmpty())
    printer_ = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  // A printer set to PDF output skips the validity check.
  if (printer_ && (printer_->outputFormat() == QPrinter::PdfFormat || printer_->isValid()))
    return run(*printer_);

  // No printer installed: offer a PDF file instead.
  suite::FileDialogRequest request;
  request.title = "No printer installed: save the document as a PDF file";
  request.filter = "PDF File|*.pdf|All Files|*.*";
  request.default_ext = "pdf";
  const auto file = dialogs_.Save_File_Name(request);
  // A cancelled file dialog returns false without an error message.
  if (!file) return false;
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(QString::fromStdString(*file));
  return run(pdf);
}

void QtPrinter::Preview(const suite::PrintDocument& document, QWidget* parent) {
  // A printer chosen in the set-up dialog, otherwise the default printer (or a PDF page).
  QPrinter fallback(QPrinter::HighResolution);
  // The fallback lives on the stack for as long as the modal dialog runs.
  QPrinter* printer = printer_ ? printer_.get() : &fallback;
  QPrintPreviewDialog dialog(printer, parent);
  dialog.setWindowTitle(QString::fromStdString(document.title));
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&document](QPrinter* target) { Render_Document(*target, document); });
  dialog.exec();
}

void QtPrinter::Setup(QWidget* parent) {
  // With no printer installed, a plain QPrinter is created so the dialog has something to edit.
  if (!printer_) {
    if (QPrinterInfo::availablePrinters().isEmpty())
      printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    else
      printer_ =
          std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  }
  QPrintDialog dialog(printer_.get(), parent);
  dialog.setWindowTitle(QStringLiteral("Print Setup"));
  dialog.exec();
}

}  // namespace ui
