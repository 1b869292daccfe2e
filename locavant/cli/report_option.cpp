/*
 * Turns --report values into report ids, checks them against the loaded problem, and prints them.
 * Every name resolves through the report ring. Parse_Reports needs no problem, Check_Reports needs
 * the loaded problem (and, with after_run, the finished run), and Print_Reports builds and prints
 * each report's text.
 */
#include "locavant/cli/report_option.h"

#include <CLI/CLI.hpp>

#include <optional>

#include "common/convert.h"

namespace locavant::cli {

namespace {

// Lists each name once, with NODE after the names that take a node, for use in the refusal
// messages.
std::string Valid_Names() {
  std::string names;
  for (const RingEntry& e : Report_Ring()) {
    // Rows that stand for one another share a name: list it once.
    if (&e != Ring_Entry_Named(e.cli_name)) continue;
    if (!names.empty()) names += ", ";
    names += e.cli_name;
    if (e.choice != ReportChoice::None) names += " NODE";
  }
  return names;
}

[[noreturn]] void Refuse(const std::string& text) {
  throw CLI::ValidationError("--report", text + "; valid names: " + Valid_Names());
}

}  // namespace

std::vector<ReportRequest> Parse_Reports(const std::vector<std::string>& values) {
  std::vector<ReportRequest> requests;
  for (const std::string& value : values) {
    // The name ends at the first blank, '=' or ':', so "cover-lists=3" gives the name
    // "cover-lists" and the node "3"; a value with no separator leaves the node empty.
    const std::size_t cut = value.find_first_of(" =:");
    const std::string name = value.substr(0, cut);
    const std::string node = cut == std::string::npos ? "" : value.substr(cut + 1);
    const RingEntry* entry = Ring_Entry_Named(name);
    if (!entry) Refuse("unknown report \"" + value + "\"");
    ReportRequest request{entry->id, 0};
    if (entry->choice != ReportChoice::None) {
      const std::optional<std::int64_t> n = suite::Text_To_Int(node);
      // Here a node must convert and lie in 1..100000; the bound against the problem's own node
      // count waits for Check_Reports.
      if (!n || *n < 1 || *n > 100000) Refuse("report \"" + name + "\" needs a node number");
      request.choice = static_cast<int>(*n);
    } else if (!node.empty()) {
      Refuse("report \"" + name + "\" takes no node number");
    }
    requests.push_back(request);
  }
  return requests;
}

void Check_Reports(const Problem& p, const std::vector<ReportRequest>& requests, bool after_run) {
  // Rows that share a name stand for one another: the report exists when one of them does. The
  // tradeoff report is taken as there until the run has traced its curve.
  const auto has = [&](const std::string& name) {
    if (!after_run && name == "tradeoff") return true;
    for (const RingEntry& e : Report_Ring())
      if (e.cli_name == name && (!e.present || e.present(p))) return true;
    return false;
  };
  for (const ReportRequest& r : requests) {
    // Reports that take no node keep choice 0, which always passes this test.
    if (r.choice > p.Numbnodes)
      throw CLI::ValidationError("--report", "node " + std::to_string(r.choice) +
                                                 " is not a node of the problem (1.." +
                                                 std::to_string(p.Numbnodes) + ")");
    const std::string name = Ring_Entry(r.id).cli_name;
    if (has(name)) continue;
    std::string names;
    // The refusal lists only the names this run has, found with the same has test.
    for (const RingEntry& e : Report_Ring()) {
      if (&e != Ring_Entry_Named(e.cli_name) || !has(e.cli_name)) continue;
      if (!names.empty()) names += ", ";
      names += e.cli_name;
      if (e.choice != ReportChoice::None) names += " NODE";
    }
    throw CLI::ValidationError("--report",
                               "this run has no report \"" + name + "\"; its reports: " + names);
  }
}

void Print_Reports(std::ostream& out, Problem& p, const std::vector<ReportRequest>& requests) {
  for (const ReportRequest& r : requests) {
    out << '\n';
    for (const std::string& line : Print_Text(Build_Report(p, r.id, r.choice).print))
      out << line << '\n';
  }
}

}  // namespace locavant::cli
