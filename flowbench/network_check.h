#pragma once
// The check run before every solve: nodes that cannot carry a circulation and bounds that no
// circulation can meet. Any message blocks the solve.
#include <string>
#include <vector>

#include "flowbench/network.h"

namespace flowbench {

inline constexpr const char* kFatalBoundErrors =
    "<<< FATAL BOUND ERRORS FOUND ABOVE ... UNABLE TO SOLVE THE PROBLEM >>>";

// Check_Network: the messages in order: links that name no node of the network, then for every
// node in number order whether it is never an origin, never a destination or never used, then
// for every node whether the bounds of its entering and leaving links contradict each other
// (sums in 64 bits), closed by kFatalBoundErrors when there were bound messages. An empty list
// means the network can be solved: every node has an outgoing and an incoming link.
std::vector<std::string> Check_Network(const Network& net);

}  // namespace flowbench
