// flowbench at its limit (1250 nodes, 5000 links) on four families of networks: a whole
// `flowbench-cli solve` (reading the files, the check, the out-of-kilter solve, the results
// lists), the solve alone, and LEMON's network simplex on the same network, the yardstick of a
// field-standard minimum-cost flow code. Arguments: family (0 ring, 1 planted, 2 grid,
// 3 chains) and seed.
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
#include "network_families.h"

namespace {

using flowbench_test::Family;

// The network family comes from argument 0 and the seed from argument 1, sized at flowbench's node
// and link limits; each call builds the network anew.
flowbench::Network Limit_Network(const benchmark::State& state) {
  return flowbench_test::Family_Network(static_cast<Family>(state.range(0)),
                                        flowbench::kMaxNetworkNodes, flowbench::kMaxNetworkLinks,
                                        static_cast<std::uint32_t>(state.range(1)));
}

// The files go to a flowbench_bench folder in the temporary directory, named by family name and
// seed, with the link file's name derived from the node file by Link_File_For. They are written on
// each call, but the benchmark calls this only once, before its timed loop, and gets back the
// node-file path.
std::string Write_Files(const benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "flowbench_bench";
  std::filesystem::create_directories(dir);
  const std::string nde = (dir / (flowbench_test::Family_Name(static_cast<Family>(state.range(0))) +
                                  std::to_string(state.range(1)) + ".NDE"))
                              .string();
  flowbench::Network net = Limit_Network(state);
  suite::RecordingDialogs dialogs;
  flowbench::Save_Network(net, nde, flowbench::Link_File_For(nde), dialogs);
  return nde;
}

void BM_FlowbenchCliSolve(benchmark::State& state) {
  const std::string nde = Write_Files(state);
  for (auto _ : state) {
    std::ostringstream out, err;
    const int code = flowbench::cli::Run_Tool({"solve", nde}, out, err);
    // A nonzero exit code from the tool is reported as an error for this benchmark.
    if (code != 0) state.SkipWithError("the solve failed");
    benchmark::DoNotOptimize(out.str().size());
  }
}

void BM_OutOfKilterOnly(benchmark::State& state) {
  // Each iteration gives the solver its own copy of start, made with the clock paused. Only the
  // solve is timed, and whatever the solver changes in net never carries into the next iteration.
  const flowbench::Network start = Limit_Network(state);
  for (auto _ : state) {
    state.PauseTiming();
    flowbench::Network net = start;
    state.ResumeTiming();
    benchmark::DoNotOptimize(flowbench::Out_Of_Kilter(net, nullptr).infeasible);
  }
}

void BM_LemonNetworkSimplex(benchmark::State& state) {
  const flowbench::Network net = Limit_Network(state);
  // Building the LEMON graph and its maps happens inside the timed loop, so this figure includes
  // the conversion as well as the simplex run.
  for (auto _ : state) {
    lemon::SmartDigraph g;
    // One extra slot lets flowbench's 1-based node numbers index the vector directly; slot 0 is
    // unused.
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
    // Any result other than OPTIMAL is reported as an error.
    if (simplex.run() != decltype(simplex)::OPTIMAL) state.SkipWithError("not optimal");
    benchmark::DoNotOptimize(simplex.totalCost());
  }
}

// Each family in kFamilies is paired with seeds 1 and 2, and the results are shown in
// milliseconds.
void Families_And_Seeds(benchmark::internal::Benchmark* b) {
  b->ArgNames({"family", "seed"});
  for (const Family f : flowbench_test::kFamilies)
    for (int seed = 1; seed <= 2; ++seed) b->Args({static_cast<int>(f), seed});
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FlowbenchCliSolve)->Apply(Families_And_Seeds);
BENCHMARK(BM_OutOfKilterOnly)->Apply(Families_And_Seeds);
BENCHMARK(BM_LemonNetworkSimplex)->Apply(Families_And_Seeds);

}  // namespace
