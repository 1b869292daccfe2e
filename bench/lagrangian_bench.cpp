// Exact P-median (pmed1-40) and fixed-charge (the twelve cap instances) runs on converted
// OR-Library data; each run reports its iterations, tree nodes, whether it reached the published
// optimum and the process's peak memory so far. The large instances (pmed16-40, 400 to 900 nodes)
// are converted on their first run only: `--benchmark_filter=exact/` leaves them out and
// `--benchmark_filter=exact_large/pmed16` runs one. Skipped when the shared data folder is absent.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <climits>
#include <filesystem>

#include "common/recording.h"
#include "locavant/lagrangian/lagrangian_solve.h"
#include "tests/locavant/lagrangian/orlib_instances.h"

namespace {

using namespace locavant;

// This list holds the 15 small P-median instances and the 12 cap instances, all converted together
// into one folder.
std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (int i = 1; i <= 15; ++i) names.push_back("pmed" + std::to_string(i));
  for (const char* c : {"cap71", "cap72", "cap73", "cap74", "cap101", "cap102", "cap103", "cap104",
                        "cap131", "cap132", "cap133", "cap134"})
    names.emplace_back(c);
  return names;
}

// The large instances have their own list and folder, so converting the small set never touches
// them.
std::vector<std::string> Large_Names() {
  std::vector<std::string> names;
  for (int i = 16; i <= 40; ++i) names.push_back("pmed" + std::to_string(i));
  return names;
}

// Each folder's static is initialised on the first call, that is, the first Exact_Run that needs
// it. This is why a filter that runs no large benchmark never converts the large set.
const std::optional<std::filesystem::path>& Data() {
  static const auto dir = orlib::Converted(
      SUITE_SHARED_DIR, std::filesystem::temp_directory_path() / "locavant-orlib-bench", Names());
  return dir;
}

const std::optional<std::filesystem::path>& Large_Data() {
  static const auto dir = orlib::Converted(
      SUITE_SHARED_DIR, std::filesystem::temp_directory_path() / "locavant-orlib-bench-large",
      Large_Names());
  return dir;
}

// On Linux ru_maxrss is in kilobytes, so this is megabytes. It is the peak of the whole process so
// far, including earlier benchmarks.
double Peak_Memory_MB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Exact_Run(benchmark::State& state, const std::string& name, bool large) {
  const auto& data = large ? Large_Data() : Data();
  if (!data) {
    state.SkipWithError("OR-Library data not available");
    return;
  }
  const auto expected = orlib::Expected(*data);
  const auto it = expected.find(name);
  if (it == expected.end()) {
    state.SkipWithError("instance not converted");
    return;
  }
  const orlib::Instance& inst = it->second;
  const Problem loaded = orlib::Load(*data, inst);
  // Any model other than "p-median" is treated as fixed-charge.
  const bool median = inst.model == "p-median";
  double iterations = 0, nodes = 0, optimal = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto p = std::make_unique<Problem>(loaded);
    // For a P-median run, P goes to NUMB_TO_LOCATE and NUMB_FIXED_TO_LOCATE is 1. For a
    // fixed-charge run the roles swap: NUMB_TO_LOCATE is 1 and inst.p goes to
    // NUMB_FIXED_TO_LOCATE.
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
    // P-median runs are judged by BEST_UB_DD and fixed-charge runs by BEST_UB. Optimal means exact
    // equality with the published value.
    const Extended value = median ? p->BEST_UB_DD : p->BEST_UB;
    iterations = p->LAG_ITER;
    nodes = p->BB_NODES;
    optimal = value == static_cast<Extended>(inst.expected) ? 1 : 0;
    state.ResumeTiming();
  }
  state.counters["iterations"] = iterations;
  state.counters["tree_nodes"] = nodes;
  state.counters["optimal"] = optimal;
  // Peak memory is read after the timed loop, so it includes the solve.
  state.counters["peak_MB"] = Peak_Memory_MB();
}

// All small instances are registered as exact/<name>, then the large ones as exact_large/<name>.
// The filter "exact/" does not match the "exact_large/" names, and each benchmark runs once.
const bool kRegistered = [] {
  for (const bool large : {false, true})
    for (const auto& name : large ? Large_Names() : Names())
      benchmark::RegisterBenchmark((std::string(large ? "exact_large/" : "exact/") + name).c_str(),
                                   Exact_Run, name, large)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
  return true;
}();

}  // namespace
