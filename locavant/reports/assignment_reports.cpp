/*
 * Builds three text reports on a solved problem. The first lists each demand node with its
 * assigned site, distance, coverage mark, demand and demand times distance, plus a closest-site
 * column for the integrated model. The second lists each site's fixed cost and whether it is open,
 * with the total for open sites. The third maps each demand node to its facility by name in one of
 * several orders. Each report starts from New_Report, fills `lines` and `messages`, then lays both
 * out for printing through report_print. Nodes are 1-based: demands are 1..NUMB_DEMANDS and sites
 * 1..Numbnodes.
 */
#include "locavant/reports/assignment_reports.h"

#include <algorithm>
#include <array>

#include "common/format.h"
#include "common/quick_sort.h"
#include "locavant/problem/model_table.h"

namespace locavant {

using suite::Decimals_For_Width;
using suite::Format_Currency;
using suite::Format_Number;
using suite::Int_Pad;
using suite::Pad_Left;

namespace {

// The closest-facility mark of demand node j of an integrated-model solution: "YES", or the
// nearer open site and its distance.
std::string Closest_Mark(const Problem& p, int j) {
  // Starts from the assigned distance and keeps replacing the mark whenever an open site other
  // than the assigned one is strictly nearer than the best so far, so the mark ends on the nearest
  // such site. Example: assigned at 120 with open sites at 100 and 90 names the one at 90 in
  // either scan order. The text is cut to 20 characters.
  Int32 m = p.NODE[j].ASSIGNED_DIST;
  std::string mark = "YES";
  for (int i = 1; i <= p.Numbnodes; ++i) {
    if (!p.NODE[i].LOCATED || m <= p.DIST[j][i] || i == p.NODE[j].ASSIGNED_TO) continue;
    m = p.DIST[j][i];
    mark = (" NO (" + Int_Pad(i, 4) + " d= " + Format_Number(m, 8, 0) + ")").substr(0, 20);
  }
  return mark;
}

std::string Covered_Text(const Problem& p, int j, int f, Int32 d) {
  // An unassigned or out-of-range facility is never covered.
  if (f < 1 || f > p.Numbnodes) return "         NO";
  const std::vector<Word>& list = p.NODE[f].COVER_LIST;
  // std::binary_search needs COVER_LIST to be sorted in ascending order.
  if (!std::binary_search(list.begin(), list.end(), static_cast<Word>(j))) return "         NO";
  // COVERAGE_DISTANCE is compared with the distance scaled by 10000, the same scale the report
  // divides out when it prints it. A "+" marks a node at exactly the coverage distance; for
  // partial p-center the demand-weighted value is compared as well. Example: d = 25 with
  // COVERAGE_DISTANCE 250000 gives " +      YES".
  const Extended exact = static_cast<Extended>(d) * 10000;
  const bool edge = static_cast<Extended>(p.COVERAGE_DISTANCE) == exact ||
                    (p.MODEL_CODE == kPartialPCenter &&
                     static_cast<Extended>(p.COVERAGE_DISTANCE) == exact * p.NODE[j].DEMAND);
  return edge ? " +      YES" : "        YES";
}

// Nodes first..last in the order an extended-key sort leaves them, optionally reversed.
std::vector<int> Sorted_By(const std::vector<Extended>& keys, int last, bool reversed) {
  // Slot 0 is unused so the 1-based indices fit; max(last, 0) keeps the size valid when `last` is
  // negative. Reversing the sorted slice gives descending order.
  std::vector<Word> index(static_cast<std::size_t>(std::max(last, 0)) + 1);
  suite::Quick_Sort_Extended(1, last, keys, index);
  std::vector<int> order(index.begin() + 1, index.begin() + last + 1);
  if (reversed) std::reverse(order.begin(), order.end());
  return order;
}

std::vector<int> Sorted_By_Name(const std::vector<std::string>& keys, int last) {
  std::vector<Word> index(static_cast<std::size_t>(std::max(last, 0)) + 1);
  suite::Shell_Sort_Strings(1, last, keys, index);
  return {index.begin() + 1, index.begin() + last + 1};
}

// An unassigned (0) or out-of-range index yields an empty name instead of an out-of-bounds read.
std::string Name_Of(const Problem& p, int i) {
  return i >= 1 && i <= p.Numbnodes ? p.NODE[i].NAME : std::string();
}

}  // namespace

Report Assignment_Report(const Problem& p) {
  Report r = New_Report("Assignment of Demands to Sites", "ASSIGNMENT OF DEMAND TO SITES");
  r.label = "Demand    Facility    ";
  const bool ilm = p.SOLVED_MODEL == kIlm;
  r.heading = " Area       Site      Distance    Covered?    Demand        Dem*dist";
  if (ilm) r.heading += "    Closest?";
  Extended total = 0;
  Int32 largest = 0;
  int non_closest = 0;
  for (int j = 1; j <= p.NUMB_DEMANDS; ++j) {
    const NODE_RECORD& n = p.NODE[j];
    const int f = n.ASSIGNED_TO;
    // A facility index outside 1..Numbnodes counts as distance 0.
    const Int32 d = f >= 1 && f <= p.Numbnodes ? p.DIST[j][f] : 0;
    const std::string mark = ilm ? Closest_Mark(p, j) : "";
    if (ilm && mark != "YES") ++non_closest;
    // The product is formed in Extended, so a large distance times a large demand does not
    // overflow Int32.
    const Extended work = static_cast<Extended>(d) * n.DEMAND;
    r.lines.push_back(Int_Pad(j, 4) + "    " + Int_Pad(f, 6) + "    " +
                      Pad_Left(Format_Number(d, 7, 1), 10) + Covered_Text(p, j, f, d) + " " +
                      Pad_Left(Format_Number(n.DEMAND, 12, 0), 12) + " " +
                      Pad_Left(Format_Number(work, 15, 0), 15) + "    " + mark);
    total += work;
    largest = std::max(largest, d);
  }
  r.messages = {"COVERAGE DISTANCE = " +
                    Format_Number(static_cast<Extended>(p.COVERAGE_DISTANCE) / 10000, 10, 2),
                "Total demand weighted distance = " + Format_Number(total, 20, 2),
                "MAXIMUM DISTANCE = " + Format_Number(largest, 10, 2)};
  if (ilm)
    r.messages.push_back(std::to_string(non_closest) + " demands assigned to non-closest facility");
  r.print.title = r.title;
  report_print::Blank(r.print, 2);
  report_print::Add(r.print, r.label, true);
  report_print::Add(r.print, r.heading, true);
  report_print::Blank(r.print);
  report_print::Add(r.print, r.lines);
  report_print::Blank(r.print, 2);
  report_print::Add(r.print, "Assignment of Demands to Sites");
  report_print::Add(r.print, r.messages);
  return r;
}

Report Fixed_Cost_Report(const Problem& p, FixedCostOrder order) {
  Report r =
      New_Report("Fixed Cost Form", "FIXED COST REPORT", "Facility   Fixed Cost   Selected?");
  if (!p.COST_PER_MILE_SET) {
    r.messages.push_back("NO FIXED COSTS AVAILABLE IN THIS DATASET");
  } else {
    const int n = p.Numbnodes;
    int dc = 10;
    // Starts at 10 and keeps the fewest decimals that any fixed cost allows within 10 characters,
    // so every row uses the same precision.
    for (int i = 1; i <= n; ++i) dc = std::min(dc, Decimals_For_Width(10, p.NODE[i].FIXED_COST));
    std::vector<int> nodes;
    if (order == FixedCostOrder::AscendingCost || order == FixedCostOrder::DescendingDemand) {
      std::vector<Extended> keys(n + 1, 0);
      for (int i = 1; i <= n; ++i)
        keys[i] = order == FixedCostOrder::AscendingCost ? p.NODE[i].FIXED_COST : p.NODE[i].DEMAND;
      nodes = Sorted_By(keys, n, order == FixedCostOrder::DescendingDemand);
    } else {
      // Input order uses only pass 0, listing each node once. Any other order here lists open
      // sites in pass 0 and closed ones in pass 1.
      for (int pass = 0; pass < 2; ++pass)
        for (int i = 1; i <= n; ++i)
          if (order == FixedCostOrder::Input ? pass == 0 : p.NODE[i].LOCATED == (pass == 0))
            nodes.push_back(i);
    }
    Extended total = 0;
    for (int i : nodes) {
      const NODE_RECORD& node = p.NODE[i];
      // The total counts only sites that are open.
      if (node.LOCATED) total += node.FIXED_COST;
      r.lines.push_back(Int_Pad(i, 5) + "   " +
                        Pad_Left(Format_Currency(node.FIXED_COST, 15, dc), 15) +
                        (node.LOCATED ? "  YES" : "   NO"));
    }
    r.messages.push_back("TOTAL FIXED COST = " + Format_Currency(total, 16, 2));
  }
  r.print = report_print::Start(r.title, r.heading);
  // A dataset without fixed costs has no lines, so the printout says so instead.
  if (r.lines.empty())
    report_print::Add(r.print, "No Fixed Costs to Report");
  else
    report_print::Add(r.print, r.lines);
  report_print::Blank(r.print, 2);
  report_print::Add(r.print, r.messages);
  return r;
}

Report Node_To_Facility_Report(const Problem& p, NodeFacilityOrder order) {
  Report r = New_Report("Node to Facility Report", "ASSIGNMENT OF DEMANDS TO FACILITY SITES",
                        "Demand Area                  (   Population   ) --> Facility            ");
  const int n = p.NUMB_DEMANDS;
  std::vector<int> nodes;
  if (order == NodeFacilityOrder::Input) {
    for (int j = 1; j <= n; ++j) nodes.push_back(j);
  } else if (order == NodeFacilityOrder::Population) {
    std::vector<Extended> keys(n + 1, 0);
    for (int j = 1; j <= n; ++j) keys[j] = p.NODE[j].DEMAND;
    nodes = Sorted_By(keys, n, true);
  } else {
    std::vector<std::string> keys(n + 1);
    for (int j = 1; j <= n; ++j) {
      const std::string& name = order == NodeFacilityOrder::DemandName
                                    ? p.NODE[j].NAME
                                    : Name_Of(p, p.NODE[j].ASSIGNED_TO);
      // Only the first 12 characters of a name decide the order. Sorting by facility uses the
      // assigned site's name, which is empty when unassigned.
      keys[j] = name.substr(0, 12);
    }
    nodes = Sorted_By_Name(keys, n);
  }
  for (int j : nodes) {
    const int f = p.NODE[j].ASSIGNED_TO;
    r.lines.push_back(Int_Pad(j, 4) + " " + suite::Fit_Left(p.NODE[j].NAME, 20) + "   (" +
                      Pad_Left(Format_Number(p.NODE[j].DEMAND, 15, 0), 15) + " ) --> " +
                      Int_Pad(f, 4) + " " + suite::Fit_Left(Name_Of(p, f), 20));
  }
  r.print = report_print::Start(r.title, r.heading);
  report_print::Add(r.print, r.lines);
  return r;
}

}  // namespace locavant
