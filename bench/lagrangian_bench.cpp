// Exact P-median (pmed1-15) and fixed-charge (the twelve cap instances) runs on converted
// OR-Library data; each run reports its iterations, tree nodes and whether it reached the
// published optimum. Skipped when the shared data folder is absent.
#include <benchmark/benchmark.h>

#include <climits>
#include <filesystem>

#include "common/recording.h"
#include "locavant/lagrangian/lagrangian_solve.h"
#include "tests/locavant/lagrangian/orlib_instances.h"

namespace {

using namespace locavant;

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (int i = 1; i <= 15; ++i) names.push_back("pmed" + std::to_string(i));
  for (const char* c : {"cap71", "cap72", "cap73", "cap74", "cap101", "cap102", "cap103", "cap104",
                        "cap131", "cap132", "cap133", "cap134"})
    names.emplace_back(c);
  return names;
}

const std::optional<std::filesystem::path>& Data() {
  static const auto dir = orlib::Converted(
      SUITE_SHARED_DIR, std::filesystem::temp_directory_path() / "locavant-orlib-bench", Names());
  return dir;
}

void Exact_Run(benchmark::State& state, const std::string& name) {
  if (!Data()) {
    state.SkipWithError("OR-Library data not available");
    return;
  }
  const auto expected = orlib::Expected(*Data());
  const auto it = expected.find(name);
  if (it == expected.end()) {
    state.SkipWithError("instance not converted");
    return;
  }
  const orlib::Instance& inst = it->second;
  const Problem loaded = orlib::Load(*Data(), inst);
  const bool median = inst.model == "p-median";
  double iterations = 0, nodes = 0, optimal = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto p = std::make_unique<Problem>(loaded);
    p->MODEL_CODE = median ? 'M' : 'F';
    p->MEDIAN_ALG = p->FIXED_ALG = 'L';
    p->RUN_ALG_CLASS = 2;
    p->NUMB_TO_LOCATE = static_cast<Word>(median ? inst.p : 1);
    p->NUMB_FIXED_TO_LOCATE = median ? 1 : inst.p;
    suite::RecordingDialogs dialogs;
    suite::RecordingProgress progress;
    suite::FixedClock clock;
    RunContext ctx{dialogs, progress, clock};
    state.ResumeTiming();
    Solve_Lagrangian(*p, ctx);
    state.PauseTiming();
    const Extended value = median ? p->BEST_UB_DD : p->BEST_UB;
    iterations = p->LAG_ITER;
    nodes = p->BB_NODES;
    optimal = value == static_cast<Extended>(inst.expected) ? 1 : 0;
    state.ResumeTiming();
  }
  state.counters["iterations"] = iterations;
  state.counters["tree_nodes"] = nodes;
  state.counters["optimal"] = optimal;
}

const bool kRegistered = [] {
  for (const auto& name : Names())
    benchmark::RegisterBenchmark(("exact/" + name).c_str(), Exact_Run, name)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  return true;
}();

}  // namespace
