#include "flowbench/network.h"

#include <algorithm>

namespace flowbench {

Network::Network() : Nodes(kMaxNetworkNodes + 1), Links(kMaxNetworkLinks + 1) {}

std::string NodeName(const Network& net, std::int64_t n) {
  if (ValidNode(net, n)) return net.Nodes[static_cast<std::size_t>(n)].name;
  return "?" + std::to_string(n);
}

void Zero_Solution(Network& net) {
  for (auto& link : net.Links) link.flow = 0;
  for (auto& node : net.Nodes) node.potential = 0;
  net.ResultsStale = false;
}

void Zero_Network(Network& net) {
  net.NodeCount = 0;
  net.LinkCount = 0;
  net.ProblemName.clear();
  net.TotalCost = 0;
  net.DataUnsaved = net.ResultsUnshown = net.ResultsStale = net.Solved = net.Infeasible = false;
}

std::int64_t Reduced_Cost(const Network& net, const NetworkLink& link) {
  // A number that names no node counts with potential zero.
  const auto potential = [&](std::int64_t n) {
    return ValidNode(net, n) ? net.Nodes[static_cast<std::size_t>(n)].potential : 0;
  };
  return link.unitCost + potential(Origin(link)) - potential(link.destination);
}

double Total_Cost(const Network& net) {
  double total = 0;
  for (int k = 1; k <= net.LinkCount; ++k)
    total += static_cast<double>(net.Links[k].unitCost) * static_cast<double>(net.Links[k].flow);
  return total;
}

}  // namespace flowbench
