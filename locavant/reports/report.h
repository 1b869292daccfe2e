#pragma once
// The text of a results report: what its form lists and what its print button prints. Every
// report is built afresh from the held solution, so the forms, printing and locavant-cli share
// one source.
#include <string>
#include <vector>

#include "common/interaction.h"

namespace locavant {

inline constexpr const char* kCoverageNote =
    "Note:  Coverage values do not reflect actual assignments";

struct Report {
  std::string caption;  // the form's caption
  std::string title;    // the printed title
  // The first list: its label (empty when the form has none), column heading and lines.
  std::string label;
  std::string heading;
  std::vector<std::string> lines;
  // The second list of the two-list reports (demand coverage, cover lists).
  std::string second_label;
  std::string second_heading;
  std::vector<std::string> second_lines;
  // The message lines shown below the lists, in order.
  std::vector<std::string> messages;
  bool coverage_note = false;
  suite::PrintDocument print;
};

// A report with its caption, printed title and column heading.
Report New_Report(std::string caption, std::string title, std::string heading = "");
// The print of the list reports with totals: the title, the heading, the list lines, two empty
// lines, the message lines and the coverage note.
void Print_Lines_And_Messages(Report& r);

// The printed document as plain lines: the title, then every line.
std::vector<std::string> Print_Text(const suite::PrintDocument& doc);

namespace report_print {
// Title, two empty lines, the bold heading, an empty line.
suite::PrintDocument Start(const std::string& title, const std::string& heading);
void Add(suite::PrintDocument& doc, const std::vector<std::string>& lines);
void Add(suite::PrintDocument& doc, const std::string& line, bool bold = false);
void Blank(suite::PrintDocument& doc, int count = 1);
// A section of the two-list reports: size 12 bold underlined label, then size 10 bold heading
// framed by empty lines, then the lines (or `empty_text` when there are none).
void Section(suite::PrintDocument& doc, const std::string& label, const std::string& heading,
             const std::vector<std::string>& lines, const std::string& empty_text);
// An empty line and the coverage note, when the report shows it.
void Note(suite::PrintDocument& doc, bool shown);
}  // namespace report_print

}  // namespace locavant
