#pragma once
// The texts of the lists the forms show and print: node and link choices of the editing forms,
// the link and node lists of the results with their headings, labels and printed document.
// Numbers and names are right-justified by blanks on the left and never cut.
#include <string>
#include <vector>

#include "common/interaction.h"
#include "flowbench/network.h"

namespace flowbench {

inline constexpr const char* kChangeListHeading =
    "Link #     Orig       Dest   MinFlow   MaxFlow   UnitCost";
inline constexpr const char* kResultsLinkHeading =
    "Node #    Origin       Dest. MinFlow  ActFlow  MaxFlow  Cost        RedCost  ";
inline constexpr const char* kResultsNodeHeading = "Node #               Pi-value";
inline constexpr const char* kNoLinks = "<<< NO LINKS >>>";
inline constexpr const char* kNotInKilter = "SOLUTION NOT IN KILTER... WARNING...";
inline constexpr const char* kOutOfKilterNote =
    "Out of Kilter links shown with an asterisk (*) above";

// Node n as the node lists show it: number (4), three blanks, name.
std::string Node_Choice_Line(const Network& net, int n);
// Link k in the link-addition form's table.
std::string Link_Table_Line(const Network& net, int k);
// Link k in the change form's list; the number is negative for a link marked for removal.
std::string Change_List_Line(const Network& net, int k);

enum class ListOrder { Input, Origin, Destination };

struct ResultsLists {
  std::vector<std::string> links;  // kNoLinks alone when no link was listed
  std::vector<std::string> nodes;
  int out_of_kilter = 0;  // among the listed links, or among all when none was listed
  std::string cost_label;
  bool Kilter_Warning() const { return out_of_kilter > 0; }
};

// What showing the results does first: the solution zeroed when stale, the total cost
// recomputed, the results no longer unshown.
void Results_Shown(Network& net);
// The node numbers 1..NodeCount in ascending name order (the string index sort).
std::vector<int> Nodes_By_Name(const Network& net);
// Results_Lists: the link list in input order, or grouped by the origin (destination) nodes in
// name order and by number within a node, optionally only the links with a non-zero flow; the
// node list in number order for input order, in name order otherwise; the total-cost label.
// Zeroes the solution first when the results are stale.
ResultsLists Results_Lists(Network& net, ListOrder order, bool nonzero_only);
// The printed form of the lists: "LINK LIST", the link heading and lines, "NODE LIST", the node
// heading and lines, the kilter warning when due and the cost label.
suite::PrintDocument Results_Document(const ResultsLists& lists);

}  // namespace flowbench
