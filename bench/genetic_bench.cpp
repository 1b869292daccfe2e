// The median genetic algorithm with its default settings on the OR-Library P-median instances
// pmed1-15: time per run, the answer, its gap to the published optimum and the generations made.
// Skipped when the shared data folder is absent.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/recording.h"
#include "locavant/genetic/median_genetic.h"
#include "locavant/problem/problem.h"
#include "tests/locavant/lagrangian/orlib_instances.h"

namespace {

using namespace locavant;

// These are the instance names whose conversion and benchmarks this file asks for.
std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (int i = 1; i <= 15; ++i) names.push_back("pmed" + std::to_string(i));
  return names;
}

// The function-local static runs the conversion once, on first use, and every benchmark shares the
// result. An empty optional means the data could not be prepared.
const std::optional<std::filesystem::path>& Data() {
  static const auto dir = orlib::Converted(
      SUITE_SHARED_DIR, std::filesystem::temp_directory_path() / "locavant-orlib-bench", Names());
  return dir;
}

void Genetic_Run(benchmark::State& state, const std::string& name) {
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
  // The instance is loaded once, and each iteration starts from a copy of it.
  const Problem loaded = orlib::Load(*Data(), inst);
  double value = 0, generations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Setup happens with the clock paused; only Median_Genetic is timed.
    auto p = std::make_unique<Problem>(loaded);
    p->MODEL_CODE = 'M';
    p->MEDIAN_ALG = 'T';
    suite::RecordingDialogs dialogs;
    suite::RecordingProgress progress;
    suite::FixedClock clock;
    RunContext ctx{dialogs, progress, clock};
    state.ResumeTiming();
    Median_Genetic(*p, ctx, inst.p);
    state.PauseTiming();
    // The objective and generation count are read untimed, and the counters keep those of the last
    // iteration. The gap is 100 × (value − optimum) / optimum, so 5900 against 5819 gives about
    // 1.39.
    value = static_cast<double>(Median_Objective(*p));
    generations = p->GA_iteration;
    state.ResumeTiming();
  }
  state.counters["objective"] = value;
  state.counters["optimum"] = static_cast<double>(inst.expected);
  state.counters["gap_pct"] = 100.0 * (value - inst.expected) / static_cast<double>(inst.expected);
  state.counters["generations"] = generations;
}

// Registration runs during static initialisation, before the benchmark library parses its
// arguments. Each instance runs exactly once, as genetic/<name>.
const bool kRegistered = [] {
  for (const auto& name : Names())
    benchmark::RegisterBenchmark(("genetic/" + name).c_str(), Genetic_Run, name)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  return true;
}();

}  // namespace
