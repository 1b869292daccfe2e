#pragma once
// Printing of text documents (reports, lists): the title on one line in 18 point, then every
// line in its own size and style, in the fixed-pitch report font, broken into pages.
#include <QFont>
#include <QPageLayout>
#include <QPrinter>
#include <functional>
#include <memory>
#include <string>

#include "common/interaction.h"

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace ui {

// The report font: "Monospac821 DL" when installed, otherwise the system's fixed-pitch font.
QFont Report_Font(int point_size, bool bold = false, bool underline = false);

// Lays the document out on `device`, starting new pages as needed; the number of pages.
int Render_Document(QPagedPaintDevice& device, const suite::PrintDocument& document);
// The same with a painter already begun on `device` (so more pages can follow).
int Render_Document(QPainter& painter, QPagedPaintDevice& device,
                    const suite::PrintDocument& document);

class QtPrinter final : public suite::Printer {
 public:
  explicit QtPrinter(suite::Dialogs& dialogs);
  ~QtPrinter() override;

  // Prints on the chosen (at first the default) printer. With no printer installed the user
  // is offered a PDF file instead; false when nothing was printed.
  bool Print(const suite::PrintDocument& document) override;
  // The print preview of the document on the chosen printer (or a PDF page when none is
  // installed), from which the user may print it.
  void Preview(const suite::PrintDocument& document, QWidget* parent);
  // Prints pages that `job` draws on the same printer (or PDF file) as the documents, in the
  // given orientation; `job` returns false when it could not draw. False when nothing was
  // printed.
  bool Print_Pages(const std::string& name, QPageLayout::Orientation orientation,
                   const std::function<bool(QPrinter&)>& job);
  // The printer set-up dialog; its choice is used by every later print.
  void Setup(QWidget* parent);
  // Prints to this PDF file instead of a printer from now on (empty: back to the printer).
  void Set_Pdf_Output(const std::string& path) { pdf_output_ = path; }

 private:
  bool Run(QPrinter& printer, const std::string& name, const std::function<bool(QPrinter&)>& job);

  suite::Dialogs& dialogs_;
  std::unique_ptr<QPrinter> printer_;
  std::string pdf_output_;
};

}  // namespace ui
