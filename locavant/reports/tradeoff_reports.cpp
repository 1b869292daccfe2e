/*
 * Builds the tradeoff reports of the results ring. Tradeoff_Report first asks Tradeoff_Refusal;
 * with warnings it returns them as a plain report, otherwise it dispatches on SOLVED_MODEL. The
 * maximum covering, P-median and fixed charge reports make one row per facility count from
 * CURVE_VALUE and share Per_Count_Report for the print and the forced-node warnings. Since only
 * four models pass the refusal check, the default branch reaches only the covering-median model,
 * whose report lists TRADEOFF_LIST points, the ICP and IPF measures and, for a chosen point, its
 * open sites.
 */
#include "locavant/reports/tradeoff_reports.h"

#include <algorithm>

#include "common/format.h"

namespace locavant {

using suite::Decimals_For_Width;
using suite::Format_Number;
using suite::Int_Pad;
using suite::Pad_Left;

namespace {

constexpr int kAll = 18;  // no precision limit beyond what an extended value carries

// Formats v with the given decimals, then pads it on the left to the column width.
std::string Num(Extended v, int decimals, int width) {
  return Pad_Left(Format_Number(v, kAll, decimals), width);
}

std::string Blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// The rows and warnings of a per-count report, printed by the common convention.
Report Per_Count_Report(const Problem& p, const char* caption, const char* title,
                        const char* heading, std::vector<std::string> rows) {
  // Messages stay empty unless nodes were forced in or initialised; then two blank lines and both
  // warnings follow the rows in the print.
  Report r = New_Report(caption, title, heading);
  r.lines = std::move(rows);
  r.print = report_print::Start(r.title, r.heading);
  report_print::Add(r.print, r.lines);
  if (p.NUMB_FORCED_OR_INITIAL > 0) {
    r.messages = {kForcedWarning, kMisleadingWarning};
    report_print::Blank(r.print, 2);
    report_print::Add(r.print, r.messages);
  }
  return r;
}

Extended Curve(const Problem& p, int k) {
  return p.CURVE_VALUE[static_cast<std::size_t>(k)];
}

int Curve_Count(const Problem& p) {
  return std::min<int>(p.NUMB_OPEN, kMaxNodes);
}

// Average objective, percent covered and weight of one point; e.g. objective 12000 and coverage
// 540 with total demand 600 give 20.000 and 90.00000.
std::string Point_Values(const Problem& p, const TRADEOFF_POINT& t) {
  auto num = [](Extended v, int decimals) { return Pad_Left(Format_Number(v, 10, decimals), 10); };
  // With no demand the divisor is 1, so the raw objective and coverage are shown.
  const Extended total = p.TOTAL_DEMAND != 0 ? p.TOTAL_DEMAND : 1;
  return num(t.objective / total, 3) + "  /  " + num(100 * t.coverage / total, 5) + "  /  " +
         num(t.weight, 2);
}

}  // namespace

// Both functions share one test: a tradeoff exists exactly when no refusal line is produced.
bool Tradeoff_Exists(const Problem& p) {
  return Tradeoff_Refusal(p).empty();
}

// Example: P-median with SOLUTION_READY unset and NUMB_OPEN 0 yields three lines, the general one
// followed by "No Tradeoff Curve Computed" and "No Facilities Located".
std::vector<std::string> Tradeoff_Refusal(const Problem& p) {
  const char m = p.SOLVED_MODEL;
  const bool model =
      m == kMaxCovering || m == kCoveringMedianTradeoff || m == kFixedCharge || m == kPMedian;
  if (model && p.SOLUTION_READY && p.NUMB_OPEN > 0) return {};
  std::vector<std::string> out{"Tradeoff Curve does not exist... Sorry... "};
  if (!model) out.push_back("Wrong Objective Function... Sorry... ");
  if (!p.SOLUTION_READY) out.push_back("No Tradeoff Curve Computed... Sorry... ");
  if (p.NUMB_OPEN == 0) out.push_back("No Facilities Located... Sorry... ");
  return out;
}

Report Cover_Tradeoff_Report(const Problem& p) {
  const int n = Curve_Count(p);
  // Decimals for every row come from the value at the last count.
  const int d = Decimals_For_Width(10, Curve(p, n));
  std::vector<std::string> rows;
  for (int k = 1; k <= n; ++k) {
    // Increment over the previous count; e.g. coverage 400 then 520 shows 120 on row 2, while row
    // 1 shows dashes.
    const std::string increment =
        k == 1 ? "          ---" : Num(Curve(p, k) - Curve(p, k - 1), d, 13);
    const Extended percent = p.TOTAL_DEMAND != 0 ? 100 * Curve(p, k) / p.TOTAL_DEMAND : 0;
    rows.push_back(Int_Pad(k, 7) + Blanks(7) + Num(Curve(p, k), d, 13) + Blanks(4) + increment +
                   Blanks(5) + Num(percent, 5, 10));
  }
  return Per_Count_Report(p, "Coverage Tradeoff", "COVERAGE TRADEOFF REPORT",
                          "No. Facilities     Coverage        Increment       Percent",
                          std::move(rows));
}

Report Median_Tradeoff_Report(const Problem& p) {
  const int n = Curve_Count(p);
  const int d = Decimals_For_Width(10, Curve(p, 1));
  std::vector<std::string> rows;
  for (int k = 1; k <= n; ++k) {
    // Improvement is the previous value minus this one, so a fall from 35.2 to 28.7 shows 6.5.
    const std::string improvement = k == 1 ? Blanks(3) + "          ---"
                                           : Blanks(4) + Num(Curve(p, k - 1) - Curve(p, k), d, 13);
    rows.push_back(Int_Pad(k, 7) + Blanks(7) + Num(Curve(p, k), d, 13) + improvement);
  }
  return Per_Count_Report(p, "Median Tradeoff Curve", "DISTANCE TRADEOFF REPORT",
                          "No.Facilities   Average Distance   Improvement", std::move(rows));
}

Report Fixed_Tradeoff_Report(const Problem& p) {
  const int n = Curve_Count(p);
  // b ends as the smallest value (the best cost) and largest as the largest; count 1 seeds both.
  Extended b = 0, largest = 0;
  for (int k = 1; k <= n; ++k) {
    if (k == 1 || Curve(p, k) < b) b = Curve(p, k);
    if (k == 1 || Curve(p, k) > largest) largest = Curve(p, k);
  }
  // Relative excess over the best; e.g. best 1000 and value 1150 give 0.15, printed as 15. A zero
  // best gives 0 for every row.
  auto over = [&](int k) { return b != 0 ? (Curve(p, k) - b) / b : 0; };
  Extended e = 0;
  // e is the largest excess over all counts and limits the first row's decimals, capped at 4.
  for (int k = 1; k <= n; ++k) e = k == 1 ? over(k) : std::max(e, over(k));
  const int d1 = Decimals_For_Width(10, largest);
  const int d2 = std::min(4, Decimals_For_Width(10, 100 * e));
  std::vector<std::string> rows;
  for (int k = 1; k <= n; ++k) {
    const std::string improvement =
        k == 1 ? "      ---" : Num(Curve(p, k - 1) - Curve(p, k), d1, 13);
    const std::string percent = k == 1 ? Num(100 * over(k), d2, 13) : Num(100 * over(k), 5, 10);
    rows.push_back(Int_Pad(k, 7) + Blanks(10) + Num(Curve(p, k), d1, 13) + Blanks(3) + improvement +
                   Blanks(3) + percent);
  }
  return Per_Count_Report(p, "Fixed Tradeoff Curve", "FIXED COST TRADEOFF REPORT",
                          "No. Facilities     Total Cost     Improvement     % Over Best",
                          std::move(rows));
}

Report Center_Median_Tradeoff_Report(const Problem& p, int chosen) {
  Report r = New_Report("Covering Median Tradeoff", "CENTER MEDIAN TRADEOFF REPORT",
                        "-No.  ---Average  /   % Covered  /  -----Weight");
  r.label = "Number of Facilities = " + std::to_string(p.NUMB_OPEN);
  const std::string coverage_label =
      "Coverage Distance = " +
      Format_Number(static_cast<Extended>(p.COVERAGE_DISTANCE) / 10000, kAll, 2);
  const auto& list = p.TRADEOFF_LIST;
  for (std::size_t k = 0; k < list.size(); ++k)
    r.lines.push_back(Int_Pad(static_cast<std::int64_t>(k) + 1, 4) + "  " +
                      Point_Values(p, list[k]));

  const std::string rule(38, '-');
  auto measure = [](Extended v) { return Format_Number(v, 9, 6); };
  const std::vector<std::string> measures = {"ICP and IPF Values Below",
                                             rule,
                                             "ICP Value = " + measure(p.ICP_VALUE),
                                             "IPF Value = " + measure(p.IPF_VALUE),
                                             " ",
                                             "ICP Value NORM. = " + measure(p.ICP_VALUE_NORM),
                                             "IPF Value NORM. = " + measure(p.IPF_VALUE_NORM),
                                             rule};
  r.messages.push_back(coverage_label);
  r.messages.insert(r.messages.end(), measures.begin(), measures.end());

  r.second_label = "Locations";
  // A chosen value outside 1..list.size(), such as 0, leaves the second list empty and the plain
  // "Locations" label.
  const bool shown = chosen >= 1 && chosen <= static_cast<int>(list.size());
  if (shown) {
    const TRADEOFF_POINT& t = list[static_cast<std::size_t>(chosen) - 1];
    // located is read from index 1, so its last usable index is size - 1, capped at Numbnodes; an
    // empty located gives -1 and no rows.
    const int last = std::min<int>(p.Numbnodes, static_cast<int>(t.located.size()) - 1);
    for (int j = 1; j <= last; ++j)
      if (t.located[static_cast<std::size_t>(j)])
        r.second_lines.push_back(Int_Pad(j, 4) + "  " + p.NODE[j].NAME);
    r.second_label = "Locations in box below for solution with characteristics:";
    r.second_heading = Int_Pad(chosen, 4) + "  " + Point_Values(p, t);
  }

  // The print puts the coverage label near the top, not with the measures as in messages, followed
  // by the heading, the points, the optional locations block and finally the measures box.
  suite::PrintDocument& doc = r.print;
  doc.title = r.title;
  report_print::Blank(doc, 2);
  report_print::Add(doc, r.label, true);
  report_print::Add(doc, coverage_label, true);
  report_print::Blank(doc);
  report_print::Add(doc, r.heading, true);
  report_print::Blank(doc);
  report_print::Add(doc, r.lines);
  report_print::Blank(doc, 3);
  if (shown) {
    report_print::Add(doc, "LOCATIONS FOR SOLUTION " + Int_Pad(chosen, 4) + " BELOW", true);
    report_print::Blank(doc);
    report_print::Add(doc, r.second_lines);
    report_print::Blank(doc, 3);
  }
  report_print::Add(doc, measures);
  return r;
}

Report Tradeoff_Report(const Problem& p, int chosen) {
  if (!Tradeoff_Exists(p)) {
    Report r = New_Report("Tradeoff Curve", "TRADEOFF CURVE");
    r.lines = Tradeoff_Refusal(p);
    r.print = report_print::Start(r.title, r.heading);
    report_print::Add(r.print, r.lines);
    return r;
  }
  switch (p.SOLVED_MODEL) {
    case kMaxCovering:
      return Cover_Tradeoff_Report(p);
    case kPMedian:
      return Median_Tradeoff_Report(p);
    case kFixedCharge:
      return Fixed_Tradeoff_Report(p);
    default:
      return Center_Median_Tradeoff_Report(p, chosen);
  }
}

}  // namespace locavant
