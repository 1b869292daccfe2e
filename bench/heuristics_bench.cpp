// Speed of the P-median and fixed-charge heuristics on problems of the largest size, with a
// progress display that never pauses.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common/distance.h"
#include "common/recording.h"
#include "locavant/heuristics/fixed_charge.h"
#include "locavant/heuristics/median.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/loading.h"
#include "locavant/problem/status_file.h"

namespace {

using namespace locavant;

// Every hook is a no-op. Pause returns at once, so no run waits, and Abort_Requested is always
// false, so no run stops early.
class SilentProgress final : public suite::Progress {
 public:
  void Clear_Lines() override {}
  void Add_Line(const std::string&) override {}
  void Move_Selection(int) override {}
  void Show_Lagrangian(const suite::LagrangianDisplay&) override {}
  void Set_Gauge(int) override {}
  void Pause(int, int) override {}
  bool Abort_Requested() override { return false; }
  void Clear_Abort() override {}
};

// Members initialise in declaration order, so ctx binds to dialogs, progress and clock only after
// they exist; putting ctx first would bind it to unbuilt members.
struct Context {
  suite::RecordingDialogs dialogs;
  SilentProgress progress;
  suite::FixedClock clock;
  RunContext ctx{dialogs, progress, clock};
};

// 300 demand nodes at reproducible points of a 1000 x 1000 square, demands 1..100.
std::unique_ptr<Problem> Generated_Problem() {
  auto p = std::make_unique<Problem>();
  std::uint32_t seed = 9873573;
  // This is a 32-bit linear congruential step. Multiplying by below and keeping the top 32 bits
  // maps the seed into 0..below−1; a seed of 2³¹ with below = 1000 gives 500.
  auto next = [&seed](int below) {
    seed = seed * 134775813u + 1u;
    return static_cast<int>((static_cast<std::uint64_t>(seed) * below) >> 32);
  };
  const int n = 300;
  p->Numbnodes = p->NUMB_DEMANDS = n;
  for (int i = 1; i <= n; ++i) {
    Clear_Node(*p, i);
    // Coordinates are integers 0..999, demands are 1..100, and fixed costs are 1000..50000 in
    // steps of 1000.
    p->NODE[i].X_COORD = next(1000);
    p->NODE[i].Y_COORD = next(1000);
    p->NODE[i].ORIG_DEMAND = next(100) + 1;
    p->NODE[i].FIXED_COST = 1000 * (next(50) + 1);
  }
  // Each distance is the Euclidean distance rounded half to even, so 2.5 becomes 2. The diagonal
  // is 0.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      p->DIST[i][j] = static_cast<Int32>(suite::Round_Half_Even(std::hypot(
          p->NODE[i].X_COORD - p->NODE[j].X_COORD, p->NODE[i].Y_COORD - p->NODE[j].Y_COORD)));
  // The demand, nearest-node and cover steps run only after DIST is complete.
  Restore_Demands(*p);
  Build_Nearest_Sites(*p);
  Prepare_Coverage(*p);
  return p;
}

// The problem is generated once, and the P-median run repeats on it with P from the argument.
void BM_MyopicExchangeEveryIteration(benchmark::State& state) {
  auto p = Generated_Problem();
  Context c;
  const int P = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Median_Heuristic(*p, c.ctx, P, 'E', 'E');
    benchmark::DoNotOptimize(p->CURVE_VALUE[P]);
  }
}
BENCHMARK(BM_MyopicExchangeEveryIteration)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

void BM_FixedAddExchangeGenerated(benchmark::State& state) {
  auto p = Generated_Problem();
  Context c;
  // The same problem object is used again each iteration without being restored, so each add and
  // exchange pass starts from whatever state the previous pass left.
  for (auto _ : state) {
    benchmark::DoNotOptimize(fixed_add(*p, c.ctx, -1));
    fixed_exchange(*p, c.ctx);
    benchmark::DoNotOptimize(p->WEIGHTED_DISTANCE);
  }
}
BENCHMARK(BM_FixedAddExchangeGenerated)->Unit(benchmark::kMillisecond);

// cap131 converted from the shared OR-Library files; skipped when they are not at hand.
std::unique_ptr<Problem> Cap131() {
  const std::string shared = SUITE_SHARED_DIR;
  const auto dir = std::filesystem::temp_directory_path() / "locavant_bench_orlib";
  const std::string d = dir.string();
  // Conversion runs only when cap131.ned is missing, so files already in the temporary folder are
  // reused as they are. Without the converter script, or if its command exits nonzero, no problem
  // is returned.
  if (!std::filesystem::exists(dir / "cap131.ned")) {
    if (!std::filesystem::exists(shared + "/data/orlib/convert.py")) return nullptr;
    const std::string cmd = "python3 '" + shared + "/data/orlib/convert.py' --out '" + d +
                            "' --method dijkstra cap131 > /dev/null";
    if (std::system(cmd.c_str()) != 0) return nullptr;
  }
  auto p = std::make_unique<Problem>();
  suite::RecordingDialogs dialogs;
  LoadChoices c;
  Choose_Metric(c, 'N');
  // The selections and reads short-circuit: the first step that fails returns nullptr, and the
  // benchmark reports that as a skip. The status file is read only after the main load has
  // succeeded.
  if (Select_Demand_File(c, d + "/cap131.net", dialogs) != SelectStatus::Accepted ||
      Select_Extra_File(c, d + "/cap131-sites.net", dialogs) != SelectStatus::Accepted ||
      Select_Distance_File(c, d + "/cap131.ned", dialogs) != SelectStatus::Accepted ||
      Load_Data(*p, c, dialogs) != LoadStatus::Loaded ||
      !Read_Node_File(*p, kStatusFile, d + "/cap131.FOR", dialogs))
    return nullptr;
  Prepare_Coverage(*p);
  return p;
}

void BM_FixedAddExchangeCap131(benchmark::State& state) {
  // This benchmark times the same add-then-exchange pair on the converted cap131 data, again
  // reusing one problem across iterations.
  auto p = Cap131();
  if (!p) {
    state.SkipWithError("cap131 not available");
    return;
  }
  Context c;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fixed_add(*p, c.ctx, -1));
    fixed_exchange(*p, c.ctx);
    benchmark::DoNotOptimize(p->WEIGHTED_DISTANCE);
  }
}
BENCHMARK(BM_FixedAddExchangeCap131)->Unit(benchmark::kMillisecond);

}  // namespace
