#pragma once
// Families of random networks that stress the out-of-kilter solver in different ways, shared by
// the solver's identity test and its benchmark. Each takes its size, so the tests run small
// networks and the benchmark runs them at the program's limit (1250 nodes, 5000 links).
#include <cstdint>
#include <string>
#include <vector>

#include "flowbench/network.h"

namespace flowbench_test {

enum class Family {
  Ring,     // a wide ring through every node, then random links with small bounds
  Planted,  // built round a known circulation: tight slack above it, lower bounds below it
  Grid,     // sources and sinks joined through a grid, closed through a hub node
  Chains,   // long chains closed into cycles of negative cost, with rungs between them
};

inline constexpr Family kFamilies[] = {Family::Ring, Family::Planted, Family::Grid, Family::Chains};

std::string Family_Name(Family family);

// A network of the family with n nodes and m links (n >= 8, m >= 2n), the same for the same
// seed. Every node has an outgoing and an incoming link.
flowbench::Network Family_Network(Family family, int n, int m, std::uint32_t seed);

}  // namespace flowbench_test
