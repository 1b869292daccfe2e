// flowbench at its limit (1250 nodes, 5000 links): a whole `flowbench-cli solve` (reading the
// files, the check, the out-of-kilter solve, the results lists) against LEMON's network simplex
// on the same network, the yardstick of a field-standard minimum-cost flow code.
#include <benchmark/benchmark.h>

#include <lemon/network_simplex.h>
#include <lemon/smart_graph.h>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <vector>

#include "common/recording.h"
#include "flowbench/cli/tool.h"
#include "flowbench/kilter.h"
#include "flowbench/network_files.h"

namespace {

// A ring through every node with room for any circulation, then links between random nodes with
// random bounds (a lower bound on one in six) and costs in -1000..1000.
flowbench::Network LimitNetwork(std::uint32_t seed) {
  flowbench::Network net;
  const int n = flowbench::kMaxNetworkNodes, m = flowbench::kMaxNetworkLinks;
  auto below = [&seed](std::uint32_t k) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(seed) * k) >> 32);
  };
  net.NodeCount = n;
  for (int v = 1; v <= n; ++v) net.Nodes[v].name = "N" + std::to_string(v);
  net.LinkCount = m;
  for (int k = 1; k <= m; ++k) {
    if (k <= n) {
      net.Links[k] = {k, k % n + 1, 0, 1000000, below(200) - 50, 0};
      continue;
    }
    const int o = 1 + below(n);
    int d = 1 + below(n - 1);
    if (d >= o) ++d;
    const std::int32_t upper = below(50);
    const std::int32_t lower = below(6) == 0 ? below(upper + 1) : 0;
    net.Links[k] = {o, d, lower, upper, below(2001) - 1000, 0};
  }
  for (int k = m; k > 1; --k) std::swap(net.Links[k], net.Links[1 + below(k)]);
  return net;
}

std::string WriteFiles(std::uint32_t seed) {
  const auto dir = std::filesystem::temp_directory_path() / "flowbench_bench";
  std::filesystem::create_directories(dir);
  const std::string nde = (dir / ("limit" + std::to_string(seed) + ".NDE")).string();
  flowbench::Network net = LimitNetwork(seed);
  suite::RecordingDialogs dialogs;
  flowbench::Save_Network(net, nde, flowbench::Link_File_For(nde), dialogs);
  return nde;
}

void BM_FlowbenchCliSolve(benchmark::State& state) {
  const std::string nde = WriteFiles(static_cast<std::uint32_t>(state.range(0)));
  for (auto _ : state) {
    std::ostringstream out, err;
    const int code = flowbench::cli::Run_Tool({"solve", nde}, out, err);
    if (code != 0) state.SkipWithError("the solve failed");
    benchmark::DoNotOptimize(out.str().size());
  }
}

void BM_OutOfKilterOnly(benchmark::State& state) {
  const flowbench::Network start = LimitNetwork(static_cast<std::uint32_t>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    flowbench::Network net = start;
    state.ResumeTiming();
    benchmark::DoNotOptimize(flowbench::Out_Of_Kilter(net, nullptr).infeasible);
  }
}

void BM_LemonNetworkSimplex(benchmark::State& state) {
  const flowbench::Network net = LimitNetwork(static_cast<std::uint32_t>(state.range(0)));
  for (auto _ : state) {
    lemon::SmartDigraph g;
    std::vector<lemon::SmartDigraph::Node> nodes(static_cast<std::size_t>(net.NodeCount) + 1);
    for (int v = 1; v <= net.NodeCount; ++v) nodes[v] = g.addNode();
    lemon::SmartDigraph::ArcMap<std::int64_t> lower(g), upper(g), cost(g);
    for (int k = 1; k <= net.LinkCount; ++k) {
      const auto& l = net.Links[k];
      const auto a = g.addArc(nodes[l.origin], nodes[l.destination]);
      lower[a] = l.lowerBound;
      upper[a] = l.upperBound;
      cost[a] = l.unitCost;
    }
    lemon::NetworkSimplex<lemon::SmartDigraph, std::int64_t, std::int64_t> simplex(g);
    simplex.lowerMap(lower).upperMap(upper).costMap(cost);
    if (simplex.run() != decltype(simplex)::OPTIMAL) state.SkipWithError("not optimal");
    benchmark::DoNotOptimize(simplex.totalCost());
  }
}

BENCHMARK(BM_FlowbenchCliSolve)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutOfKilterOnly)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LemonNetworkSimplex)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
