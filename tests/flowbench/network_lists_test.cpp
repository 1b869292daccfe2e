/*
 * Checks the text lists built from a solved network: link and node lines in origin-name,
 * destination-name and input order, with or without zero-flow links, the total-cost label, and the
 * out-of-kilter count and marks once results go stale. It also checks the print document made from
 * those lists and the single lines shown by the editing forms. Each results test starts from
 * Solved(), a three-node network run through the out-of-kilter solver.
 */
#include "flowbench/network_lists.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fixture.h"
#include "flowbench/kilter.h"
#include "flowbench/network_edit.h"

namespace {

using flowbench::ListOrder;
using flowbench::Network;

// Names out of number order, so the name order shows.
Network Solved() {
  // Nodes 1 to 3 are MID, ZED and ALPHA. Each link reads origin, destination, lower bound, upper
  // bound, cost, so link 1 runs ZED to ALPHA and must carry 2 to 4 units.
  Network net = flowbench_test::Make_Network(
      {"MID", "ZED", "ALPHA"},
      {{2, 3, 2, 4, 1}, {3, 1, 0, 9, 5}, {1, 2, 0, 9, -2}, {3, 2, 0, 3, 7}});
  EXPECT_FALSE(flowbench::Out_Of_Kilter(net, nullptr).infeasible);
  flowbench::Results_Shown(net);
  return net;
}

TEST(ResultsLists, OrdersFollowTheNodeNames) {
  Network net = Solved();
  // Origin order puts ALPHA's links 2 and 4 first and ZED's link 1 last. The last column matches
  // cost plus origin potential minus destination potential; for link 1 that is 1 + 5 - 2 = 4.
  const auto origin = flowbench::Results_Lists(net, ListOrder::Origin, false);
  // The cycle ZED -> ALPHA -> MID -> ZED costs 4 a unit: it carries only the 2 that link 1
  // must carry.
  EXPECT_EQ(origin.links, (std::vector<std::string>{
                              "   2       ALPHA        MID     0        2       9         5   "
                              "         0",
                              "   4       ALPHA        ZED     0        0       3         7   "
                              "         4",
                              "   3         MID        ZED     0        2       9        -2   "
                              "         0",
                              "   1         ZED      ALPHA     2        2       4         1   "
                              "         4",
                          }));
  EXPECT_EQ(origin.nodes,
            (std::vector<std::string>{"     ALPHA              2", "       MID              7",
                                      "       ZED              5"}));
  // The total 8 is 2·1 on link 1, plus 2·5 on link 2, plus 2·(-2) on link 3; link 4 carries
  // nothing.
  EXPECT_EQ(origin.cost_label, "TOTAL COST = 8");
  EXPECT_FALSE(origin.Kilter_Warning());
  // Destination order puts link 1 (into ALPHA) before link 2 (into MID).
  const auto dest = flowbench::Results_Lists(net, ListOrder::Destination, false);
  EXPECT_EQ(dest.links[0].substr(0, 4), "   1");
  EXPECT_EQ(dest.links[1].substr(0, 4), "   2");
  // Input order keeps node and link numbers. True leaves out links with zero flow.
  const auto input = flowbench::Results_Lists(net, ListOrder::Input, true);
  EXPECT_EQ(input.links.size(), 3u);  // link 4 carries nothing
  EXPECT_EQ(input.nodes[0], "       MID              7");
}

TEST(ResultsLists, StaleResultsAreZeroedAndMarkedOutOfKilter) {
  Network net = Solved();
  // Adds link 5, MID to ALPHA, with bounds 1 to 2 and cost 0. An empty string means the edit was
  // accepted, and the solved flows are now stale.
  ASSERT_EQ(flowbench::Add_Link(net, 1, 3, 1, 2, 0), "");
  flowbench::Results_Shown(net);
  const auto lists = flowbench::Results_Lists(net, ListOrder::Input, true);
  // Stale flows count as zero, so the nonzero-only list holds just the no-links line.
  EXPECT_EQ(lists.links, (std::vector<std::string>{flowbench::kNoLinks}));
  // Counted over all links: 1 and 5 below their lower bounds, 3 (cost -2) below its upper one.
  EXPECT_EQ(lists.out_of_kilter, 3);
  EXPECT_EQ(lists.cost_label, "TOTAL COST = 0");
  // ZED's potential was 5 after the solve and now reads 0 in the network itself.
  EXPECT_EQ(net.Nodes[2].potential, 0);
  const auto all = flowbench::Results_Lists(net, ListOrder::Input, false);
  // At flow 0, link 1 sits below its lower bound 2 and is starred. Link 2, at flow 0 with cost 5,
  // is in kilter and is not starred.
  EXPECT_EQ(all.links[0].substr(0, 5), "   1*");
  EXPECT_EQ(all.links[1].substr(0, 5), "   2 ");

  // The document has the bold link heading as its third line and ends with the not-in-kilter line
  // and the cost label. The out-of-kilter note appears somewhere among its lines in 12-point type.
  const suite::PrintDocument doc = flowbench::Results_Document(all);
  EXPECT_EQ(doc.title, "LINK LIST");
  EXPECT_EQ(doc.lines[2].text, flowbench::kResultsLinkHeading);
  EXPECT_TRUE(doc.lines[2].bold);
  EXPECT_EQ(doc.lines.back().text, "TOTAL COST = 0");
  EXPECT_EQ(doc.lines[doc.lines.size() - 2].text, flowbench::kNotInKilter);
  const auto note = std::find_if(doc.lines.begin(), doc.lines.end(), [](const auto& l) {
    return l.text == flowbench::kOutOfKilterNote;
  });
  ASSERT_NE(note, doc.lines.end());
  EXPECT_EQ(note->point_size, 12);
}

TEST(ResultsLists, FormListsShowNumbersAndNames) {
  Network net = flowbench_test::Make_Network({"A", "B"}, {{1, 2, 0, 12, -3}});
  EXPECT_EQ(flowbench::Node_Choice_Line(net, 2), "   2   B");
  EXPECT_EQ(flowbench::Link_Table_Line(net, 1),
            "   1           A           B      0     12        -3");
  // Once link 1 is marked for removal, the change list shows its number negated. That list's
  // columns differ from the link table's.
  flowbench::Toggle_Link_Removal(net, 1);
  EXPECT_EQ(flowbench::Change_List_Line(net, 1),
            "  -1          A          B     0         12        -3");
}

}  // namespace
