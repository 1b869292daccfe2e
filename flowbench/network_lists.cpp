/*
 * Builds the text rows of the network listings: fixed-width rows for the editing forms' tables,
 * and the results' link and node lists with their out-of-kilter count, cost label and printed
 * document. Results_Lists takes the link order from Link_Order, which uses Nodes_By_Name for the
 * grouped orders. It formats each link with Results_Link_Line, and Results_Document then lays out
 * the finished ResultsLists. Results_Lists and Results_Shown both zero a stale solution before
 * reading flows, potentials or cost.
 */
#include "flowbench/network_lists.h"

#include "common/format.h"
#include "common/quick_sort.h"
#include "common/types.h"
#include "flowbench/kilter.h"

namespace flowbench {

namespace {

// The name column shared by every link row: node n's name padded on the left to width 10.
std::string Name10(const Network& net, std::int64_t n) {
  return suite::Pad_Left(Node_Name(net, n), 10);
}

// Results row for link k: number, a '*' flag when the link is out of kilter (a blank otherwise),
// both node names, lower bound, flow, upper bound, unit cost and reduced cost. Names go through
// Origin(l), as in the other rows, not the raw origin field whose sign Change_List_Line reads as a
// mark.
std::string Results_Link_Line(const Network& net, int k) {
  const NetworkLink& l = net.Links[k];
  return suite::Int_Pad(k, 4) + (Link_In_Kilter(net, l) ? " " : "*") + " " +
         Name10(net, Origin(l)) + " " + Name10(net, l.destination) + " " +
         suite::Int_Pad(l.lowerBound, 5) + "   " + suite::Int_Pad(l.flow, 6) + "   " +
         suite::Int_Pad(l.upperBound, 5) + "  " + suite::Int_Pad(l.unitCost, 8) + "   " +
         suite::Int_Pad(Reduced_Cost(net, l), 10);
}

// The links in the order of the listing, before the non-zero selection.
std::vector<int> Link_Order(const Network& net, ListOrder order, const std::vector<int>& by_name) {
  std::vector<int> links;
  links.reserve(static_cast<std::size_t>(net.LinkCount));
  if (order == ListOrder::Input) {
    for (int k = 1; k <= net.LinkCount; ++k) links.push_back(k);
    return links;
  }
  // Links of each node in number order, by a counting pass over the node numbers.
  const auto node_of = [&](const NetworkLink& l) {
    return order == ListOrder::Origin ? Origin(l) : l.destination;
  };
  // One slot more than NodeCount+1, so start[n + 1] exists for n = NodeCount; this pass stores
  // each node's count shifted up by one.
  std::vector<int> start(static_cast<std::size_t>(net.NodeCount) + 2);
  for (int k = 1; k <= net.LinkCount; ++k) {
    const int n = node_of(net.Links[k]);
    // A link whose chosen node is not valid is counted for no node and so drops out of the grouped
    // orders.
    if (Valid_Node(net, n)) ++start[n + 1];
  }
  // The prefix sum turns the shifted counts into offsets, so node n's links lie in
  // grouped[start[n] .. start[n + 1]). Example: counts 2, 0, 1 for nodes 1..3 give start = 0, 0,
  // 2, 2, 3.
  for (int n = 1; n <= net.NodeCount; ++n) start[n + 1] += start[n];
  std::vector<int> grouped(static_cast<std::size_t>(start[net.NodeCount + 1]));
  // A write cursor per node, copied so that start keeps the group boundaries.
  std::vector<int> fill(start.begin(), start.end());
  // Scanning k upward keeps each node's links in number order within its group.
  for (int k = 1; k <= net.LinkCount; ++k) {
    const int n = node_of(net.Links[k]);
    if (Valid_Node(net, n)) grouped[fill[n]++] = k;
  }
  // Groups come out in by_name order, giving nodes by name and links by number within a node.
  for (const int n : by_name)
    for (int p = start[n]; p < start[n + 1]; ++p) links.push_back(grouped[p]);
  return links;
}

}  // namespace

std::string Node_Choice_Line(const Network& net, int n) {
  return suite::Int_Pad(n, 4) + "   " + Node_Name(net, n);
}

std::string Link_Table_Line(const Network& net, int k) {
  const NetworkLink& l = net.Links[k];
  return suite::Int_Pad(k, 4) + "  " + Name10(net, Origin(l)) + "  " + Name10(net, l.destination) +
         "  " + suite::Int_Pad(l.lowerBound, 5) + "  " + suite::Int_Pad(l.upperBound, 5) + "  " +
         suite::Int_Pad(l.unitCost, 8);
}

std::string Change_List_Line(const Network& net, int k) {
  const NetworkLink& l = net.Links[k];
  return suite::Int_Pad(l.origin < 0 ? -k : k, 4) + " " + Name10(net, Origin(l)) + " " +
         Name10(net, l.destination) + " " + suite::Int_Pad(l.lowerBound, 5) + "      " +
         suite::Int_Pad(l.upperBound, 5) + "  " + suite::Int_Pad(l.unitCost, 8);
}

// The zeroing comes before Total_Cost, so the cost stored is that of the zeroed flows.
void Results_Shown(Network& net) {
  if (net.ResultsStale) Zero_Solution(net);
  net.TotalCost = Total_Cost(net);
  net.ResultsUnshown = false;
}

std::vector<int> Nodes_By_Name(const Network& net) {
  const int n = net.NodeCount;
  std::vector<std::string> names(static_cast<std::size_t>(n) + 1);
  // Only the first kNameLength characters take part in the sort.
  for (int v = 1; v <= n; ++v) names[v] = net.Nodes[v].name.substr(0, kNameLength);
  std::vector<suite::Word> index(static_cast<std::size_t>(n) + 1);
  // The sort fills index[1..n]; slot 0 is unused and dropped from the returned vector.
  suite::Shell_Sort_Strings(1, n, names, index);
  return std::vector<int>(index.begin() + 1, index.end());
}

ResultsLists Results_Lists(Network& net, ListOrder order, bool nonzero_only) {
  // The zeroing comes before any row is formatted, so flows, kilter flags and potentials all come
  // from the same solution.
  if (net.ResultsStale) Zero_Solution(net);
  ResultsLists r;
  const std::vector<int> by_name = Nodes_By_Name(net);
  for (const int k : Link_Order(net, order, by_name)) {
    // This filter also skips out-of-kilter links with zero flow, which then add nothing to
    // out_of_kilter.
    if (nonzero_only && net.Links[k].flow == 0) continue;
    r.links.push_back(Results_Link_Line(net, k));
    if (!Link_In_Kilter(net, net.Links[k])) ++r.out_of_kilter;
  }
  // Nothing was listed (no links, or all filtered out): kNoLinks stands alone and the count is
  // taken over every link, so the warning can still appear.
  if (r.links.empty()) {
    r.links.push_back(kNoLinks);
    for (int k = 1; k <= net.LinkCount; ++k)
      if (!Link_In_Kilter(net, net.Links[k])) ++r.out_of_kilter;
  }
  const auto node_line = [&](int n) {
    return suite::Pad_Left(net.Nodes[n].name, 10) + "     " +
           suite::Int_Pad(net.Nodes[n].potential, 10);
  };
  if (order == ListOrder::Input) {
    for (int n = 1; n <= net.NodeCount; ++n) r.nodes.push_back(node_line(n));
  } else {
    for (const int n : by_name) r.nodes.push_back(node_line(n));
  }
  // The total is formatted to width 15 after the label.
  r.cost_label = "TOTAL COST = " + Format_Total(net.TotalCost, 15);
  return r;
}

suite::PrintDocument Results_Document(const ResultsLists& lists) {
  suite::PrintDocument doc;
  doc.title = "LINK LIST";
  // Each line holds text, point size (10 unless given), bold flag and a fourth flag that is always
  // false here.
  auto add = [&](const std::string& text, int size = 10, bool bold = false) {
    doc.lines.push_back({text, size, bold, false});
  };
  add("");
  add("");
  add(kResultsLinkHeading, 10, true);
  add("");
  for (const auto& line : lists.links) add(line);
  // The same Kilter_Warning test adds the asterisk note under the link rows and, further down, the
  // warning above the cost label.
  if (lists.Kilter_Warning()) {
    add("");
    add(kOutOfKilterNote, 12);
  }
  add("");
  add("");
  add("NODE LIST", 18);
  add("");
  add("");
  add(kResultsNodeHeading, 10, true);
  add("");
  for (const auto& line : lists.nodes) add(line);
  add("");
  add("");
  if (lists.Kilter_Warning()) {
    add("", 12);
    add(kNotInKilter, 12);
  }
  add(lists.cost_label, 12);
  return doc;
}

}  // namespace flowbench
