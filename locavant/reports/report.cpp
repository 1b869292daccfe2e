/*
 * Builds the empty report shell and the printed-document helpers that the report builders share.
 * New_Report fills only the caption, title and heading. The report_print functions append size-10
 * lines, bold when asked, or a size-12 bold underlined section label to a suite::PrintDocument.
 * Print_Lines_And_Messages turns a finished report into its standard print, so it must run after
 * the lines, messages and coverage flag are set.
 */
#include "locavant/reports/report.h"

#include <utility>

namespace locavant {

Report New_Report(std::string caption, std::string title, std::string heading) {
  Report r;
  r.caption = std::move(caption);
  r.title = std::move(title);
  r.heading = std::move(heading);
  return r;
}

void Print_Lines_And_Messages(Report& r) {
  // Start builds a new document, so any earlier print of the report is replaced rather than
  // extended.
  r.print = report_print::Start(r.title, r.heading);
  report_print::Add(r.print, r.lines);
  report_print::Blank(r.print, 2);
  report_print::Add(r.print, r.messages);
  report_print::Note(r.print, r.coverage_note);
}

// The title is always the first string, so a document with no lines still gives one entry.
std::vector<std::string> Print_Text(const suite::PrintDocument& doc) {
  std::vector<std::string> out{doc.title};
  for (const suite::PrintLine& line : doc.lines) out.push_back(line.text);
  return out;
}

namespace report_print {

suite::PrintDocument Start(const std::string& title, const std::string& heading) {
  suite::PrintDocument doc;
  doc.title = title;
  Blank(doc, 2);
  Add(doc, heading, true);
  Blank(doc);
  return doc;
}

void Add(suite::PrintDocument& doc, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) Add(doc, line);
}

void Add(suite::PrintDocument& doc, const std::string& line, bool bold) {
  doc.lines.push_back({line, 10, bold, false});
}

void Blank(suite::PrintDocument& doc, int count) {
  for (int i = 0; i < count; ++i) Add(doc, "");
}

void Section(suite::PrintDocument& doc, const std::string& label, const std::string& heading,
             const std::vector<std::string>& lines, const std::string& empty_text) {
  doc.lines.push_back({label, 12, true, true});
  Blank(doc);
  Add(doc, heading, true);
  Blank(doc);
  // The empty text takes the place of the lines only when it is non-empty. With no lines and an
  // empty `empty_text`, nothing follows the heading.
  if (lines.empty() && !empty_text.empty())
    Add(doc, empty_text);
  else
    Add(doc, lines);
}

void Note(suite::PrintDocument& doc, bool shown) {
  if (!shown) return;
  Blank(doc);
  Add(doc, kCoverageNote);
}

}  // namespace report_print

}  // namespace locavant
