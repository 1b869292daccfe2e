// The solver against the method written plainly (reference_kilter): on random networks of
// every family, feasible, infeasible and failing the check, from zero and from a previous
// solution, both must take the same steps and end with the same flows, potentials and result.
#include <gtest/gtest.h>

#include "common/recording.h"
#include "flowbench/kilter.h"
#include "flowbench/network_check.h"
#include "network_families.h"
#include "reference_kilter.h"

namespace {

using flowbench::KilterStep;
using flowbench::Network;
using flowbench_test::Family;

struct Outcome {
  flowbench::KilterResult result;
  std::vector<KilterStep> steps;
  std::vector<std::int32_t> flows;
  std::vector<std::int64_t> potentials;
  std::vector<std::string> gauge_texts;
  int pauses = 0;
};

template <typename Solve>
Outcome Solve_With(Network& net, Solve solve) {
  Outcome o;
  suite::RecordingProgress progress;
  o.result = solve(net, &progress, &o.steps);
  for (int k = 1; k <= net.LinkCount; ++k) o.flows.push_back(net.Links[k].flow);
  for (int v = 1; v <= net.NodeCount; ++v) o.potentials.push_back(net.Nodes[v].potential);
  o.gauge_texts = progress.gauge_texts;
  o.pauses = progress.pauses;
  EXPECT_EQ(net.Infeasible, o.result.infeasible);
  return o;
}

// Compares both solvers from the network's current flows and potentials; leaves the network as
// the solver left it. Returns whether it was feasible.
bool Expect_Same_Solve(Network& net, const std::string& what) {
  Network copy = net;
  const Outcome ref = Solve_With(copy, flowbench_test::Reference_Out_Of_Kilter);
  const Outcome got = Solve_With(net, [](Network& n, suite::Progress* p, auto* t) {
    return flowbench::Out_Of_Kilter(n, p, t);
  });
  EXPECT_EQ(got.result.infeasible, ref.result.infeasible) << what;
  EXPECT_EQ(got.result.link, ref.result.link) << what;
  EXPECT_EQ(got.steps.size(), ref.steps.size()) << what;
  const std::size_t n = std::min(got.steps.size(), ref.steps.size());
  for (std::size_t s = 0; s < n; ++s) {
    const KilterStep &a = got.steps[s], &b = ref.steps[s];
    if (a == b) continue;
    ADD_FAILURE() << what << ": step " << s << " is " << static_cast<char>(a.kind) << " link "
                  << a.link << " node " << a.node << " amount " << a.amount << ", expected "
                  << static_cast<char>(b.kind) << " link " << b.link << " node " << b.node
                  << " amount " << b.amount;
    break;
  }
  EXPECT_EQ(got.flows, ref.flows) << what;
  EXPECT_EQ(got.potentials, ref.potentials) << what;
  EXPECT_EQ(got.gauge_texts, ref.gauge_texts) << what;
  EXPECT_EQ(got.pauses, ref.pauses) << what;
  return !ref.result.infeasible;
}

// Raises the lower bounds of a share of the links towards their upper bounds: the forced flow
// often has no way back.
void Tighten(Network& net, std::uint32_t seed) {
  for (int k = 1; k <= net.LinkCount; ++k) {
    seed = seed * 1664525u + 1013904223u;
    if (seed % 5 == 0) net.Links[k].lowerBound = net.Links[k].upperBound;
  }
}

// Changes a share of the costs of a solved network, keeping its flows and potentials.
void Recost(Network& net, std::uint32_t seed) {
  for (int k = 1; k <= net.LinkCount; ++k) {
    seed = seed * 1664525u + 1013904223u;
    if (seed % 4 == 0) net.Links[k].unitCost = static_cast<std::int32_t>(seed >> 20) - 2048;
  }
}

TEST(KilterIdentity, SameStepsAndResultsAsThePlainMethodOnEveryFamily) {
  struct Size {
    int nodes, links;
  };
  const Size sizes[] = {{8, 20}, {15, 45}, {30, 100}, {60, 240}};
  for (const Family family : flowbench_test::kFamilies) {
    int feasible = 0, infeasible = 0, refused = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      for (const Size& s : sizes) {
        const std::string what = flowbench_test::Family_Name(family) + " " +
                                 std::to_string(s.nodes) + "/" + std::to_string(s.links) +
                                 " seed " + std::to_string(seed);
        Network net = flowbench_test::Family_Network(family, s.nodes, s.links, seed);
        if (!flowbench::Check_Network(net).empty()) {
          ++refused;
          continue;
        }
        if (Expect_Same_Solve(net, what)) {
          ++feasible;
          Recost(net, seed);
          Expect_Same_Solve(net, what + " recosted");
        }
        Network tight = flowbench_test::Family_Network(family, s.nodes, s.links, seed);
        Tighten(tight, seed);
        if (!flowbench::Check_Network(tight).empty()) {
          ++refused;
          continue;
        }
        if (Expect_Same_Solve(tight, what + " tightened")) {
          ++feasible;
        } else {
          ++infeasible;
          Expect_Same_Solve(tight, what + " tightened, again after the failure");
        }
      }
    }
    // Each family gives both outcomes of a solve, and the tightening trips the check too.
    EXPECT_GT(feasible, 0) << flowbench_test::Family_Name(family);
    EXPECT_GT(infeasible, 0) << flowbench_test::Family_Name(family);
    std::printf("%s: %d feasible, %d infeasible, %d refused by the check\n",
                flowbench_test::Family_Name(family).c_str(), feasible, infeasible, refused);
  }
}

}  // namespace
