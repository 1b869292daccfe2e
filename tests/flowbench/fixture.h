#pragma once
// Small networks for the flowbench tests, a random network generator, and the independent
// checks of a solve: the optimality certificate and a max-flow feasibility test.
#include <cstdint>
#include <string>
#include <vector>

#include "flowbench/network.h"

namespace flowbench_test {

struct LinkData {
  int origin, destination;
  std::int32_t lower, upper, cost;
};

// A network of the named nodes (1, 2, ... in order) and the links.
flowbench::Network Make_Network(const std::vector<std::string>& names,
                                const std::vector<LinkData>& links);

// A random network of n nodes and m links (m >= n): a ring through every node with room for
// any circulation, then links between random nodes with random bounds and costs. With
// `tight` the ring is narrow and every other link runs forward round it, so flow forced by a
// lower bound must come back through the ring: some of these networks are infeasible.
flowbench::Network Random_Network(int n, int m, std::uint32_t seed, bool tight = false);

// Empty when the flows form a circulation within the bounds and every link is in kilter under
// the potentials (so the circulation costs the least); otherwise what is wrong.
std::string Certificate_Fault(const flowbench::Network& net);

// True when some circulation meets every bound (a max-flow test on the lower bounds).
bool Circulation_Exists(const flowbench::Network& net);

// A path in a temporary folder of this test process.
std::string Temp_Path(const std::string& name);

}  // namespace flowbench_test
