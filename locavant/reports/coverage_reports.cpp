/*
 * Builds the coverage reports from a Problem's node table. Each report is a Report holding screen
 * lines, messages, labels and a finished print layout. Nodes are numbered from 1: the first
 * NUMB_DEMANDS are demand nodes, and any of the Numbnodes nodes can be a site. NTIMES counts how
 * often a demand is covered, LOCATED marks an open site and ASSIGNED_TO gives a demand's site.
 * Only Assigned_Demand_Report writes to the Problem. The choice helpers build selector items whose
 * positions map back to the node number that Cover_Lists_Report or Utilization_Report receives.
 */
#include "locavant/reports/coverage_reports.h"

#include <algorithm>

#include "common/format.h"
#include "locavant/reports/summary_reports.h"

namespace locavant {

using suite::Decimals_For_Width;
using suite::Format_Number;
using suite::Int_Pad;
using suite::Pad_Left;

namespace {

// The number of decimals is not fixed: Decimals_For_Width chooses it from both the width and this
// value.
std::string Num(Extended v, int precision, int width) {
  return Format_Number(v, precision, Decimals_For_Width(width, v));
}

// Each coordinate goes in a 6-wide column with 2 decimals, three spaces apart, under the "X-Loc.
// Y-Loc." heading columns.
std::string Place(const NODE_RECORD& n) {
  return Pad_Left(Format_Number(n.X_COORD, 6, 2), 6) + "   " +
         Pad_Left(Format_Number(n.Y_COORD, 6, 2), 6);
}

// std::binary_search is only correct on a list sorted in ascending order, so a cover list out of
// order can report a covered node as uncovered.
bool In_List(const std::vector<Word>& list, int j) {
  return std::binary_search(list.begin(), list.end(), static_cast<Word>(j));
}

// One cover-list row: the node number padded to 4 characters, then the distance in 15 characters
// with 2 decimals.
std::string Distance_Line(int node, Int32 d) {
  return Int_Pad(node, 4) + "   " + Pad_Left(Format_Number(d, 15, 2), 15);
}

}  // namespace

Report Uncovered_Report(const Problem& p) {
  Report r = New_Report("Uncovered Demands", "UNCOVERED DEMAND REPORT",
                        "No.   Node   X-Loc.   Y-Loc.      DEMAND       Name");
  r.coverage_note = Coverage_Note_Shown(p);
  const CoverHistogram histogram = Cover_Histogram(p);
  // count[0] is the number of demand nodes covered zero times. When it is zero, only the message
  // is shown, with no rows and no totals.
  if (histogram.count[0] == 0) {
    r.messages.push_back("<<< ALL NODES ARE COVERED >>>");
  } else {
    // u sums the demand of the uncovered nodes, and k numbers the listed rows from 1.
    Extended u = 0;
    int k = 0;
    for (int j = 1; j <= p.NUMB_DEMANDS; ++j) {
      const NODE_RECORD& n = p.NODE[j];
      if (n.NTIMES != 0) continue;
      r.lines.push_back(Int_Pad(++k, 3) + "   " + Int_Pad(j, 4) + "   " + Place(n) + "   " +
                        Pad_Left(Format_Number(n.DEMAND, 12, 0), 12) + "   " + n.NAME);
      u += n.DEMAND;
    }
    // The uncovered demand as a percentage of total demand, computed by Percent_Of_Total.
    const Extended percent = Percent_Of_Total(p, u);
    r.messages.push_back("TOTAL NUMBER OF UNCOVERED DEMANDS = " + Format_Number(u, 12, 0));
    r.messages.push_back("PERCENT OF DEMANDS UNCOVERED = " + Num(percent, 12, 7));
  }
  Print_Lines_And_Messages(r);
  return r;
}

Report Assigned_Demand_Report(Problem& p) {
  Report r = New_Report(
      "Assigned Demands", "ASSIGNED DEMAND REPORT",
      "No.   Node   X-Loc.   Y-Loc.      DEMANDS          TOTAL DIST           AVG DIST");
  // Every node is reset, not only the open sites, so a site that has lost all its demand shows 0
  // instead of an old total. The sums below depend on this reset.
  for (int i = 1; i <= p.Numbnodes; ++i) {
    p.NODE[i].ASSIGNED_DEMAND = 0;
    p.NODE[i].ASSIGN_WORK = 0;
  }
  for (int j = 1; j <= p.NUMB_DEMANDS; ++j) {
    const int f = p.NODE[j].ASSIGNED_TO;
    // A demand with no valid site, such as ASSIGNED_TO 0, adds to no node.
    if (f < 1 || f > p.Numbnodes) continue;
    p.NODE[f].ASSIGNED_DEMAND += p.NODE[j].DEMAND;
    // ASSIGN_WORK is demand-weighted distance. For example, demand 50 at distance 12 adds 600. The
    // distance is cast to Extended before the multiply.
    p.NODE[f].ASSIGN_WORK += static_cast<Extended>(p.NODE[j].ASSIGNED_DIST) * p.NODE[j].DEMAND;
  }
  Extended t = 0;
  int k = 0;
  // Only located sites are listed. Demand assigned to a node that is not located is left out of t.
  for (int i = 1; i <= p.Numbnodes; ++i) {
    const NODE_RECORD& n = p.NODE[i];
    if (!n.LOCATED) continue;
    // A site that serves no demand has no average distance: shown as 0.
    const Extended average = n.ASSIGNED_DEMAND != 0 ? n.ASSIGN_WORK / n.ASSIGNED_DEMAND : 0;
    r.lines.push_back(Int_Pad(++k, 3) + "   " + Int_Pad(i, 4) + "   " + Place(n) + "   " +
                      Pad_Left(Format_Number(n.ASSIGNED_DEMAND, 14, 0), 14) + "    " +
                      Pad_Left(Format_Number(n.ASSIGN_WORK, 14, 0), 14) + "    " +
                      Pad_Left(Format_Number(average, 14, 2), 14));
    t += n.ASSIGNED_DEMAND;
  }
  // A total demand of 0 gives an average of 0 instead of a division by zero.
  const Extended a = p.TOTAL_DEMAND != 0 ? p.WEIGHTED_DISTANCE / p.TOTAL_DEMAND : 0;
  r.messages = {"AVERAGE WEIGHTED DISTANCE = " + Num(a, 10, 7),
                "TOTAL ASSIGNED DEMAND = " + Num(t, 14, 11),
                "TOTAL DEMAND = " + Num(p.TOTAL_DEMAND, 14, 11)};
  // The print holds the lines, two blank lines and the first two messages. The TOTAL DEMAND
  // message appears only on screen.
  r.print = report_print::Start(r.title, r.heading);
  report_print::Add(r.print, r.lines);
  report_print::Blank(r.print, 2);
  report_print::Add(r.print, r.messages[0]);
  report_print::Add(r.print, r.messages[1]);
  return r;
}

Report Demand_Coverage_Report(const Problem& p) {
  Report r = New_Report("Demand Area Coverage Report", "DEMAND AREA COVERAGE REPORT");
  r.label = "COVERED NODES";
  r.second_label = "UNCOVERED NODES";
  r.heading = r.second_heading = "Number   Name";
  r.coverage_note = Coverage_Note_Shown(p);
  // Covered demands (NTIMES not 0) go to the first list and the rest to the second. Both headings
  // are set, so the form shows both lists.
  for (int j = 1; j <= p.NUMB_DEMANDS; ++j)
    (p.NODE[j].NTIMES != 0 ? r.lines : r.second_lines)
        .push_back(Int_Pad(j, 3) + "     " + p.NODE[j].NAME);
  // The print is not made with Start: the title is set directly and each section is given an empty
  // fallback.
  r.print.title = r.title;
  report_print::Blank(r.print, 2);
  report_print::Section(r.print, r.label, r.heading, r.lines, "");
  report_print::Blank(r.print, 2);
  report_print::Section(r.print, r.second_label, r.second_heading, r.second_lines, "");
  report_print::Note(r.print, r.coverage_note);
  return r;
}

Report Cover_Count_Report(const Problem& p) {
  Report r = New_Report("Coverage Summary Report", "COVERAGE SUMMARY REPORT",
                        "No. Times    No. Nodes    Number of Demands    Percent Coverage");
  r.coverage_note = Coverage_Note_Shown(p);
  const CoverHistogram h = Cover_Histogram(p);
  // dd is computed once from the total demand, so every demand column uses the same number of
  // decimals as the TOTAL row.
  const int dd = Decimals_For_Width(12, p.TOTAL_DEMAND);
  auto tail = [&](Extended demand, Extended percent) {
    return "       " + Pad_Left(Format_Number(demand, 16, dd), 16) + "      " +
           Pad_Left(Format_Number(percent, 10, 4), 10);
  };
  int listed = 0;
  // Rows stop once the listed counts add up to all demand nodes, or at 100. With 10 demands split
  // as 2, 5 and 3 over counts 0, 1 and 2, listed reaches 10 after row 2. Row 100 is labelled with
  // a trailing "+".
  for (int i = 0; i <= 100 && listed < p.NUMB_DEMANDS; ++i) {
    listed += h.count[i];
    r.lines.push_back(Int_Pad(i, 4) + (i == 100 ? "+        " : "         ") +
                      Int_Pad(h.count[i], 4) + tail(h.demand[i], Percent_Of_Total(p, h.demand[i])));
  }
  r.lines.push_back(" -----");
  r.lines.push_back(" TOTAL       " + Int_Pad(p.NUMB_DEMANDS, 4) + tail(p.TOTAL_DEMAND, 100));
  // Covered demand is the total minus the demand covered zero times.
  const Extended c = Percent_Of_Total(p, p.TOTAL_DEMAND - h.demand[0]);
  r.messages.push_back(Num(c, 13, 7) + " PERCENT OF DEMANDS COVERED");
  Print_Lines_And_Messages(r);
  return r;
}

Report Dominated_Report(const Problem& p) {
  Report r = New_Report("Dominated Nodes Summary", "DOMINATED NODES REPORT", "Node Number");
  r.lines = Numbered_Nodes(
      p, [](const NODE_RECORD& n) { return n.EXCLUDED; }, 3);
  r.print = report_print::Start(r.title, r.heading);
  // With no excluded nodes, the print carries a sentence instead of an empty table.
  if (r.lines.empty())
    report_print::Add(r.print, "No Dominated Nodes Identified");
  else
    report_print::Add(r.print, r.lines);
  return r;
}

std::vector<std::string> Cover_List_Choices(const Problem& p) {
  std::vector<std::string> items;
  // The items follow node order 1..Numbnodes, so selector index i stands for node i+1.
  for (int i = 1; i <= p.Numbnodes; ++i) items.push_back(Int_Pad(i, 4) + " " + p.NODE[i].NAME);
  return items;
}

Report Cover_Lists_Report(const Problem& p, int n) {
  Report r = New_Report("Cover Lists", "COVER LIST REPORT", "Demand Area    Distance");
  r.second_heading = "Facility Site Distance";
  r.coverage_note = Coverage_Note_Shown(p);
  // An n outside 1..Numbnodes, including 0 for "nothing chosen", leaves both lists empty. The
  // print then shows the fallback text.
  if (n >= 1 && n <= p.Numbnodes) {
    const NODE_RECORD& node = p.NODE[n];
    // Only demand nodes get a "covered by" list. A node beyond NUMB_DEMANDS shows only the nodes
    // it covers.
    if (n <= p.NUMB_DEMANDS) {
      r.second_label = "Demand Node " + std::to_string(n) + " Covered By";
      // The distance is read from site s to demand n.
      for (Word s : node.COVERERS) r.second_lines.push_back(Distance_Line(s, p.DIST[s][n]));
      if (r.second_lines.empty()) r.second_lines.push_back("NOT COVERED BY ANY NODE");
    }
    r.label = "Facility " + std::to_string(n) + " Covers Nodes";
    for (Word j : node.COVER_LIST) r.lines.push_back(Distance_Line(j, p.DIST[n][j]));
    if (r.lines.empty()) r.lines.push_back("DOES NOT COVER ANY NODE");
    r.messages.push_back("TOTAL COVERED DEMAND = " + Num(node.COVER_WEIGHT, 15, 12));
  }
  r.print.title = r.title;
  report_print::Blank(r.print, 2);
  report_print::Section(r.print, r.label, r.heading, r.lines, "No Nodes Identified");
  report_print::Blank(r.print, 2);
  report_print::Section(r.print, r.second_label, r.second_heading, r.second_lines,
                        "No Nodes Identified");
  report_print::Note(r.print, r.coverage_note);
  return r;
}

std::vector<int> Utilization_Sites(const Problem& p) {
  std::vector<int> sites;
  // The loop runs in ascending order, so the list is sorted ascending and the utilization
  // selector's index i maps to sites[i].
  for (int i = 1; i <= p.Numbnodes; ++i)
    if (p.NODE[i].LOCATED) sites.push_back(i);
  return sites;
}

std::vector<std::string> Utilization_Choices(const Problem& p) {
  std::vector<std::string> items;
  for (int i : Utilization_Sites(p)) items.push_back(Int_Pad(i, 4) + "  " + p.NODE[i].NAME);
  return items;
}

Report Utilization_Report(const Problem& p, int f) {
  Report r = New_Report("Utilization Report", "UTILIZATION REPORT",
                        "Demand Area    Distance    Demands    Covered?");
  r.coverage_note = Coverage_Note_Shown(p);
  // The label is set for any nonzero f, even one out of range, while the rows need 1..Numbnodes.
  if (f != 0) r.label = "Demand Assigned to Facility Site " + std::to_string(f);
  if (f >= 1 && f <= p.Numbnodes) {
    const NODE_RECORD& site = p.NODE[f];
    Extended a = 0, c = 0;
    // Scans every demand assigned to f. a sums its demand, and c sums the part that lies in f's
    // cover list.
    for (int j = 1; j <= p.NUMB_DEMANDS; ++j) {
      const NODE_RECORD& n = p.NODE[j];
      if (n.ASSIGNED_TO != f) continue;
      a += n.DEMAND;
      const bool covered = In_List(site.COVER_LIST, j);
      if (covered) c += n.DEMAND;
      r.lines.push_back(
          Int_Pad(j, 4) + "      " + Pad_Left(Format_Number(p.DIST[j][f], 10, 2), 10) + "    " +
          Pad_Left(Format_Number(n.DEMAND, 10, 0), 10) + (covered ? "     YES" : "      NO"));
    }
    if (a != 0) {
      r.messages = {"TOTAL ASSIGNED and COVERED DEMAND = " + Num(c, 15, 12),
                    "TOTAL ASSIGNED DEMAND             = " + Num(a, 15, 12),
                    "TOTAL COVERED DEMAND              = " + Num(site.COVER_WEIGHT, 15, 12)};
    } else {
      // With no assigned demand, the rows become one status line: an open site with nothing
      // assigned, or a node that is not located.
      r.lines = {site.LOCATED ? "NOT ASSIGNED ANY DEMANDS" : "NOT SELECTED"};
    }
  }
  r.print.title = r.title;
  report_print::Blank(r.print, 2);
  report_print::Section(r.print, r.label, r.heading, r.lines, "No Nodes Assigned");
  // A blank line comes before each message in the print.
  for (const std::string& m : r.messages) {
    report_print::Blank(r.print);
    report_print::Add(r.print, m);
  }
  report_print::Note(r.print, r.coverage_note);
  return r;
}

}  // namespace locavant
