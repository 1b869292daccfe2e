// Loading 300 great-circle nodes: reading the file, computing the distances, building the
// nearest-node lists and the cover lists.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/recording.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/loading.h"

namespace {

namespace fs = std::filesystem;

// 300 nodes scattered over a continent-sized box, written once to a temporary folder.
std::string Demand_File() {
  // The file is written only when absent, so a file from an earlier run is reused as it is. Each
  // generator value is seed / 2³², which puts x in -120..-70, y in 28..48, the third field in
  // 100..999 and the fifth in 0..999. Each line ends in a written-out CR LF, and binary mode keeps
  // those bytes unchanged.
  const fs::path path = fs::temp_directory_path() / "load_bench_300.grt";
  if (!fs::exists(path)) {
    std::ofstream out(path, std::ios::binary);
    unsigned seed = 12345;
    const auto next = [&seed] {
      seed = seed * 134775813u + 1u;
      return seed / 4294967296.0;
    };
    for (int k = 1; k <= 300; ++k)
      out << k << ' ' << -120 + 50 * next() << ' ' << 28 + 20 * next() << ' '
          << static_cast<int>(100 + 900 * next()) << " 0 " << static_cast<int>(1000 * next())
          << " Town " << k << "\r\n";
  }
  return path.string();
}

void BM_LoadGreatCircle300(benchmark::State& state) {
  const std::string demand = Demand_File();
  // One problem is loaded over on every iteration rather than being rebuilt.
  auto p = std::make_unique<locavant::Problem>();
  for (auto _ : state) {
    suite::RecordingDialogs dialogs;
    locavant::LoadChoices c;
    locavant::Choose_Metric(c, 'G');
    locavant::Select_Demand_File(c, demand, dialogs);
    // A failed load stops the loop after reporting the error.
    if (locavant::Load_Data(*p, c, dialogs) != locavant::LoadStatus::Loaded) {
      state.SkipWithError("load failed");
      break;
    }
    // The coverage distance is set on every iteration, before the cover lists are built: 300 ×
    // 10000 = 3,000,000, computed as a long long.
    p->COVERAGE_DISTANCE = 300 * 10000LL;
    locavant::Prepare_Coverage(*p);
    benchmark::DoNotOptimize(p->NUMB_COVER_PAIRS);
  }
}
BENCHMARK(BM_LoadGreatCircle300)->Unit(benchmark::kMillisecond);

}  // namespace
