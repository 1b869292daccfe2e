/*
 * Exercises the editing calls on a Network: adding and removing nodes and links, marking links for
 * removal at quit, and changing link bounds. Each call that can refuse returns the message text,
 * empty on success, so the tests compare that text and then check that the network either stayed
 * the same or was changed and flagged. In the link lists given to Make_Network the fifth value is
 * the unit cost, as the unitCost checks show.
 */
#include "flowbench/network_edit.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace {

using flowbench::Network;

TEST(NetworkEdit, NamesAreCutToTenAndMustBeNew) {
  Network net;
  // An empty name gives an empty message but adds nothing, so NodeCount stays 0.
  EXPECT_EQ(flowbench::Add_Node(net, ""), "");
  EXPECT_EQ(net.NodeCount, 0);
  // After Pending_Name and Add_Node only the first ten characters remain, so "WAREHOUSE-SOUTH"
  // later becomes the same "WAREHOUSE-" and is refused as a duplicate.
  EXPECT_EQ(flowbench::Add_Node(net, flowbench::Pending_Name("WAREHOUSE-NORTH")), "");
  EXPECT_EQ(net.Nodes[1].name, "WAREHOUSE-");
  EXPECT_TRUE(net.DataUnsaved);
  EXPECT_EQ(flowbench::Add_Node(net, flowbench::Pending_Name("WAREHOUSE-SOUTH")),
            "Node [WAREHOUSE-] already exists... TRY AGAIN...\rNote that names are only unique "
            "up to the first 10 characters");
  // Fills nodes 2 to kMaxNetworkNodes, so the next add is one over the limit of 1250 quoted in the
  // message.
  for (int n = 2; n <= flowbench::kMaxNetworkNodes; ++n)
    ASSERT_EQ(flowbench::Add_Node(net, "N" + std::to_string(n)), "");
  EXPECT_EQ(flowbench::Add_Node(net, "ONE MORE"),
            "Too many nodes...Only 1250 are permitted...WARNING...TRY AGAIN");
}

TEST(NetworkEdit, RemovingANodeRenumbersNodesButNotLinks) {
  Network net = flowbench_test::Make_Network({"A", "B", "C"}, {{1, 2, 0, 1, 1}});
  // Removing B moves C down to number 2, but link 1 keeps its numbers 1 and 2, so it now ends at
  // C; number 3 no longer exists, and Node_Name shows it as "?3".
  flowbench::Remove_Node(net, 2);
  EXPECT_EQ(net.NodeCount, 2);
  EXPECT_EQ(net.Nodes[2].name, "C");
  EXPECT_EQ(net.Links[1].origin, 1);
  EXPECT_EQ(net.Links[1].destination, 2);
  EXPECT_EQ(flowbench::Node_Name(net, 3), "?3");
}

TEST(NetworkEdit, AddLinkRefusalsInTheirOrder) {
  Network net = flowbench_test::Make_Network({"A", "B"}, {});
  struct Case {
    int o, d;
    std::int64_t lower, upper;
    std::string message;
  };
  // The cases run in order on the same network and show the order of the checks: the {1,1,5,1}
  // case fails on equal nodes before its bounds are looked at, and {-2,-1} passes the
  // upper-not-below-lower check and fails only on the negative lower bound. Only the last case
  // adds a link.
  const Case cases[] = {
      {0, 0, 0, 0, "You must select an origin node for the link to add"},
      {1, 0, 0, 0, "You must select a destination node for the link to add"},
      {1, 1, 5, 1, "The origin and destination nodes must differ ... TRY AGAIN ... "},
      {1, 2, 5, 1,
       "Upper bound (1) must be greater than or equal to the lower bound (5)\rTRY AGAIN ... "},
      {1, 2, -2, -1, "Lower bound must be greater than or equal to 0"},
      {1, 2, 0, 4, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(flowbench::Add_Link(net, c.o, c.d, c.lower, c.upper, 3), c.message);
  ASSERT_EQ(net.LinkCount, 1);
  EXPECT_EQ(net.Links[1].unitCost, 3);
  EXPECT_TRUE(net.DataUnsaved && net.ResultsStale);
  // Setting the count directly puts the network at the link limit without adding 5000 links.
  net.LinkCount = flowbench::kMaxNetworkLinks;
  EXPECT_EQ(flowbench::Add_Link(net, 1, 2, 0, 1, 0),
            "The number of links is already equal to the maximum number allowed ... SORRY");
}

TEST(NetworkEdit, MarkedLinksGoAtQuitAndUnmarkedOnesStay) {
  Network net = flowbench_test::Make_Network(
      {"A", "B", "C"}, {{1, 2, 0, 1, 1}, {2, 3, 0, 1, 2}, {3, 1, 0, 1, 3}, {2, 1, 0, 1, 4}});
  flowbench::Toggle_Link_Removal(net, 2);
  flowbench::Toggle_Link_Removal(net, 4);
  // A second toggle removes the mark, so only link 2 stays marked.
  flowbench::Toggle_Link_Removal(net, 4);
  flowbench::Set_Link_Origin(net, 2, 1);  // a marked link keeps its mark
  EXPECT_EQ(flowbench::Marked_Link_Count(net), 1);
  EXPECT_TRUE(net.ResultsStale);
  // The gap left by link 2 closes in order: old links 3 and 4 become 2 and 3, as their unit costs
  // 3 and 4 show.
  flowbench::Remove_Marked_Links(net);
  ASSERT_EQ(net.LinkCount, 3);
  EXPECT_EQ(net.Links[2].unitCost, 3);
  EXPECT_EQ(net.Links[3].unitCost, 4);
  EXPECT_EQ(net.Links[3].origin, 2);

  // Link 1 still has bounds 0 to 1, so a lower bound of 2 is refused; once the upper bound is 5
  // the same lower bound is taken, and an upper bound of 1 is then refused, leaving 2 to 5.
  EXPECT_EQ(flowbench::Set_Lower_Bound(net, 1, 2),
            "Lower bound must not exceed upper bound.\rNO CHANGE WILL BE MADE ... WARNING");
  EXPECT_EQ(flowbench::Set_Upper_Bound(net, 1, 5), "");
  EXPECT_EQ(flowbench::Set_Lower_Bound(net, 1, 2), "");
  EXPECT_EQ(flowbench::Set_Upper_Bound(net, 1, 1),
            "Upper bound must not be less than lower bound.\rNO CHANGE WILL BE MADE ... WARNING");
  EXPECT_EQ(net.Links[1].lowerBound, 2);
  EXPECT_EQ(net.Links[1].upperBound, 5);
}

TEST(NetworkEdit, RemovingALinkMakesTheResultsStale) {
  Network net = flowbench_test::Make_Network({"A", "B"}, {{1, 2, 0, 1, 1}, {2, 1, 0, 1, 2}});
  // Unlike a marked link, the link is gone at once and link 2 moves down to number 1.
  flowbench::Remove_Link(net, 1);
  EXPECT_EQ(net.LinkCount, 1);
  EXPECT_EQ(net.Links[1].unitCost, 2);
  EXPECT_TRUE(net.DataUnsaved && net.ResultsStale);
}

}  // namespace
