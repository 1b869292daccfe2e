#pragma once
// The out-of-kilter method for the minimum-cost circulation: link by link, a depth-first
// labeling from one end of the link, a potential change when the labeling is blocked and an
// augmentation around the cycle when it reaches the other end.
#include <cstdint>
#include <vector>

#include "common/interaction.h"
#include "flowbench/network.h"

namespace flowbench {

// A link is in kilter when its flow suits its reduced cost: at the lower bound for a positive
// reduced cost, at the upper bound for a negative one, between the bounds for zero.
bool In_Kilter(std::int64_t reduced_cost, const NetworkLink& link);
// The flow change that brings an out-of-kilter link into kilter (positive: the flow must rise);
// zero for a link in kilter.
std::int64_t Required_Change(std::int64_t reduced_cost, const NetworkLink& link);
// In_Kilter with the link's reduced cost under the network's potentials.
bool Link_In_Kilter(const Network& net, const NetworkLink& link);

struct KilterResult {
  bool infeasible = false;
  int link = 0;  // the link being worked on when infeasibility showed
};

// One step of a solve, for whoever follows the solve's course: a potential change (the node the
// labeling goes on from and the amount added to the unlabeled nodes' potentials, zero when a
// link already let the labeling go on) or an augmentation (the amount sent round the cycle,
// the node it started from).
struct KilterStep {
  enum Kind : char { Potential_Change = 'p', Augmentation = 'a' };
  Kind kind;
  int link;  // the link being brought into kilter
  int node;
  std::int64_t amount;
  bool operator==(const KilterStep&) const = default;
};

// Out_Of_Kilter: brings every link 1..LinkCount into kilter, starting from the current flows and
// potentials. Needs a network that passes Check_Network (every link names nodes of the network,
// every node has an outgoing and an incoming link). Clears the Infeasible flag and sets it again
// when no feasible circulation exists; the flows and potentials reached so far stay.
// With a progress, reports each link brought into kilter on its gauge ("12.50000% Complete")
// and pauses 25 ms whenever the gauge has moved more than 10 since the last pause.
// With a trace, appends every step to it.
KilterResult Out_Of_Kilter(Network& net, suite::Progress* progress,
                           std::vector<KilterStep>* trace = nullptr);

}  // namespace flowbench
