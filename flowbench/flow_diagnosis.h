#pragma once
// Why a network has no feasible circulation, or fails its check, in terms a user can act on.
// Worked out from the bounds alone, apart from the solver: a maximum flow on the network with
// its lower bounds taken out finds the set of nodes whose required inflow (lower bounds of the
// links entering it) exceeds what can leave it (upper bounds of the links leaving it).
#include <cstdint>
#include <optional>
#include <vector>

#include "common/diagnosis.h"
#include "flowbench/network.h"

namespace flowbench {

struct ViolatedCut {
  std::vector<int> nodes;         // the side whose required inflow cannot leave
  std::vector<int> links_in;      // links entering it (their lower bounds must arrive)
  std::vector<int> links_out;     // links leaving it (their upper bounds are all that can go)
  std::int64_t required_in = 0;   // sum of the lower bounds of links_in
  std::int64_t possible_out = 0;  // sum of the upper bounds of links_out
  std::int64_t Deficit() const { return required_in - possible_out; }
};

// The violated cut of a network whose links name its nodes, or nothing when a circulation meets
// every bound (links whose own lower bound exceeds their upper bound are left to the entries of
// Diagnose_Infeasible). The cut is the largest deficit any set of nodes has.
std::optional<ViolatedCut> Find_Violated_Cut(const Network& net);

// After a solve found no feasible circulation: links with crossed bounds, then the cut, seen
// from its smaller side.
suite::Diagnosis Diagnose_Infeasible(const Network& net);

// After the network check failed: its faults grouped per kind, with the nodes and links.
suite::Diagnosis Diagnose_Check(const Network& net);

}  // namespace flowbench
