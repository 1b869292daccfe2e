// The integrated inventory/location model on random problems of up to 300 nodes: the site
// subproblems of one Lagrangian iteration (a sort and a walk per site, so n^2 log n in all) and
// a whole run with the number of DCs optimised.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

#include "common/recording.h"
#include "locavant/lagrangian/ilm_lagrangian.h"
#include "locavant/lagrangian/lagrangian_solve.h"
#include "locavant/problem/ilm_model.h"

namespace {

using namespace locavant;

// n demand nodes on a 1000 x 1000 square, populations 1000..100000, fixed costs 5000..50000,
// one plant; the cost form closed with a demand of 0.001 a day per person.
std::unique_ptr<Problem> Random_Problem(int n) {
  auto p = std::make_unique<Problem>();
  std::mt19937 rng(static_cast<unsigned>(n));
  std::uniform_real_distribution<double> coord(0, 1000);
  std::uniform_int_distribution<int> people(1000, 100000), fixed(5000, 50000);
  p->Numbnodes = p->NUMB_DEMANDS = static_cast<Word>(n);
  for (int i = 1; i <= n; ++i) {
    Clear_Node(*p, i);
    p->NODE[i].X_COORD = coord(rng);
    p->NODE[i].Y_COORD = coord(rng);
    p->NODE[i].ORIG_DEMAND = people(rng);
    p->NODE[i].FIXED_COST = fixed(rng);
  }
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      p->DIST[i][j] = static_cast<Int32>(std::lround(std::hypot(
          p->NODE[i].X_COORD - p->NODE[j].X_COORD, p->NODE[i].Y_COORD - p->NODE[j].Y_COORD)));
  Restore_Demands(*p);
  Build_Nearest_Sites(*p);
  p->SETTINGS.DEMAND_PER_POP = 0.001;
  p->NODE[1].PLANT_SELECTED = true;
  ILM_Derive_Costs(*p);
  ILM_Set_Safety_Term(*p);
  p->MODEL_CODE = kIlm;
  p->RUN_ALG_CLASS = kExactClass;
  p->NUMB_FIXED_TO_LOCATE = -1;
  return p;
}

void BM_IlmSiteValues(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto p = Random_Problem(n);
  auto s = std::make_unique<LagState>();
  IlmWork w;
  ILM_Build_Rows(*p, *s, w);
  std::mt19937 rng(7);
  for (int i = 1; i <= n; ++i)
    p->NODE[i].LAMBDA = std::uniform_real_distribution<double>(0, 400000)(rng);
  for (auto _ : state) {
    ILM_Site_Values(*p, *s, w);
    benchmark::DoNotOptimize(s->SITE_VALUE[1]);
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_IlmSiteValues)->Arg(50)->Arg(100)->Arg(200)->Arg(300)->Complexity();

// One exact run at 300 nodes, root pass only or the whole tree; reports iterations and nodes.
void BM_IlmRun(benchmark::State& state) {
  const auto loaded = Random_Problem(300);
  const bool branch = state.range(0) != 0;
  double iterations = 0, nodes = 0, open = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto p = std::make_unique<Problem>(*loaded);
    p->SETTINGS.DO_BRANCH = branch;
    suite::RecordingDialogs dialogs;
    suite::RecordingProgress progress;
    suite::FixedClock clock;
    RunContext ctx{dialogs, progress, clock};
    state.ResumeTiming();
    Solve_Lagrangian(*p, ctx);
    iterations = p->LAG_ITER;
    nodes = p->BB_NODES;
    open = p->NUMB_OPEN;
  }
  state.counters["iterations"] = iterations;
  state.counters["tree_nodes"] = nodes;
  state.counters["dcs"] = open;
}
BENCHMARK(BM_IlmRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
