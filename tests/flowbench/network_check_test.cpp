#include "flowbench/network_check.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace {

using flowbench_test::Make_Network;

TEST(CheckNetwork, ASolvableNetworkGivesNoMessage) {
  EXPECT_TRUE(
      flowbench::Check_Network(Make_Network({"A", "B"}, {{1, 2, 5, 5, 1}, {2, 1, 0, 10, 2}}))
          .empty());
}

TEST(CheckNetwork, UnusedNodesThenBoundErrorsInNodeOrder) {
  // SRC only sends, SINK only receives, IDLE has no link; HUB must receive 9 but can send 4.
  const auto net = Make_Network(
      {"SRC", "HUB", "SINK", "IDLE", "BACK"},
      {{1, 2, 9, 9, 1}, {2, 3, 0, 2, 1}, {2, 5, 0, 2, 1}, {5, 2, 0, 1, 1}, {2, 5, 0, 0, 1}});
  EXPECT_EQ(flowbench::Check_Network(net),
            (std::vector<std::string>{
                "Node <SRC> is never used as a destination...FATAL ERROR...",
                "Node <SINK> is never used as an origin...FATAL ERROR...",
                "Node <IDLE> is never used...FATAL ERROR...",
                "Maximum flow (      0) into <SRC> less than minimum flow out (      9)",
                "Minimum flow (      9) into <HUB>  exceeds  maximum flow out (      4)",
                flowbench::kFatalBoundErrors}));
}

TEST(CheckNetwork, BoundSumsDoNotWrap) {
  // Two upper bounds of 2147483647 leave A; in 32 bits their sum would be negative.
  const auto net = Make_Network(
      {"A", "B"},
      {{1, 2, 0, 2147483647, 1}, {1, 2, 0, 2147483647, 1}, {2, 1, 2147483647, 2147483647, 1}});
  EXPECT_TRUE(flowbench::Check_Network(net).empty());
}

TEST(CheckNetwork, LinksToARemovedNodeAreReported) {
  auto net = Make_Network({"A", "B", "C"}, {{1, 2, 0, 1, 1}, {2, 1, 0, 1, 1}, {3, 1, 0, 1, 1}});
  net.NodeCount = 2;  // node C removed; link 3 still names it
  EXPECT_EQ(flowbench::Check_Network(net),
            (std::vector<std::string>{
                "Link 3 names node 3, which is not in the network...FATAL ERROR..."}));
}

}  // namespace
