/*
 * Checks a network before a solve in three passes: one over the links that records which nodes are
 * tails and heads and sums their bounds per node, one that reports nodes lacking either role, and
 * one that compares the sums at each node. Messages accumulate in that order, and the caller
 * treats any of them as blocking.
 */
#include "flowbench/network_check.h"

#include <cstdint>

#include "common/format.h"

namespace flowbench {

std::vector<std::string> Check_Network(const Network& net) {
  std::vector<std::string> messages;
  // One slot per node number plus the unused slot 0, so node numbers index these vectors directly.
  const auto n_nodes = static_cast<std::size_t>(net.NodeCount) + 1;
  std::vector<bool> is_origin(n_nodes), is_destination(n_nodes);
  std::vector<std::int64_t> min_out(n_nodes), max_out(n_nodes), min_in(n_nodes), max_in(n_nodes);
  for (int k = 1; k <= net.LinkCount; ++k) {
    const NetworkLink& l = net.Links[k];
    const std::int32_t o = Origin(l), d = l.destination;
    if (!Valid_Node(net, o) || !Valid_Node(net, d)) {
      // The message names the origin when it is the bad end, else the destination; such a link
      // then adds nothing to the flags or the sums.
      messages.push_back("Link " + std::to_string(k) + " names node " +
                         std::to_string(Valid_Node(net, o) ? d : o) +
                         ", which is not in the network...FATAL ERROR...");
      continue;
    }
    is_origin[o] = true;
    is_destination[d] = true;
    min_out[o] += l.lowerBound;
    max_out[o] += l.upperBound;
    min_in[d] += l.lowerBound;
    max_in[d] += l.upperBound;
  }
  for (int n = 1; n <= net.NodeCount; ++n) {
    const std::string& name = net.Nodes[n].name;
    if (!is_origin[n] && is_destination[n])
      messages.push_back("Node <" + name + "> is never used as an origin...FATAL ERROR...");
    else if (is_origin[n] && !is_destination[n])
      messages.push_back("Node <" + name + "> is never used as a destination...FATAL ERROR...");
    else if (!is_origin[n] && !is_destination[n])
      messages.push_back("Node <" + name + "> is never used...FATAL ERROR...");
  }
  bool bound_errors = false;
  for (int n = 1; n <= net.NodeCount; ++n) {
    const std::string& name = net.Nodes[n].name;
    // Flow in equals flow out at a node, so the least that must enter cannot exceed the most that
    // may leave: an entering lower bound of 5 against leaving upper bounds summing to 3 fails
    // here.
    if (max_out[n] < min_in[n]) {
      messages.push_back("Minimum flow (" + suite::Int_Pad(min_in[n], 7) + ") into <" + name +
                         ">  exceeds  maximum flow out (" + suite::Int_Pad(max_out[n], 7) + ")");
      bound_errors = true;
    }
    // The mirror case: leaving links that must carry at least 8 against entering links that can
    // bring at most 6 fails.
    if (max_in[n] < min_out[n]) {
      messages.push_back("Maximum flow (" + suite::Int_Pad(max_in[n], 7) + ") into <" + name +
                         "> less than minimum flow out (" + suite::Int_Pad(min_out[n], 7) + ")");
      bound_errors = true;
    }
  }
  if (bound_errors) messages.push_back(kFatalBoundErrors);
  return messages;
}

}  // namespace flowbench
