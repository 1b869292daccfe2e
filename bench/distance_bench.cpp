// A full great-circle load: the 300 x 300 distance matrix, then every node's nearest-node list.
#include <benchmark/benchmark.h>

#include "common/distance.h"
#include "common/random.h"
#include "locavant/problem/distance_file.h"
#include "locavant/problem/problem.h"

namespace {

// Every loop and item count below is sized by this limit, and nodes run 1..kNodes.
constexpr int kNodes = suite::kMaxNodes;

// Seeding the generator with 7 gives every benchmark the same points. Each x is -125 + 58 × Real()
// and each y is 25 + 24 × Real(), so Real() = 0.5 places a node at (-96, 37). Node fields are
// reset by Clear_Node before the coordinates are set.
void Fill_Nodes(locavant::Problem& p) {
  suite::Random rng;
  rng.seed = 7;
  p.Numbnodes = kNodes;
  p.METRIC = 'G';
  for (int i = 1; i <= kNodes; ++i) {
    locavant::Clear_Node(p, i);
    p.NODE[i].X_COORD = -125.0 + 58.0 * rng.Real();  // longitudes of a continent
    p.NODE[i].Y_COORD = 25.0 + 24.0 * rng.Real();
  }
}

// The loader's matrix build: each pair once, mirrored, with the per-point terms computed once.
void Fill_Great_Circle_Matrix(locavant::Problem& p) {
  benchmark::DoNotOptimize(locavant::Compute_Distances(p));
}

// The same matrix pair by pair through the one-shot formula, for comparison.
void BM_GreatCirclePairByPair300(benchmark::State& state) {
  locavant::Problem p;
  Fill_Nodes(p);
  for (auto _ : state) {
    // Both (i, j) and (j, i) go through the formula, so n² − n calls per pass, and the diagonal is
    // written as 0 without a call.
    for (int i = 1; i <= kNodes; ++i)
      for (int j = 1; j <= kNodes; ++j)
        p.DIST[i][j] = i == j ? 0
                              : suite::Round_Distance(suite::Great_Circle(
                                    p.NODE[i].X_COORD, p.NODE[i].Y_COORD, p.NODE[j].X_COORD,
                                    p.NODE[j].Y_COORD, p.EARTH_DIAMETER));
    benchmark::DoNotOptimize(p.DIST[kNodes][1]);
  }
  // One item per matrix cell, so 300 × 300 = 90,000 items per iteration.
  state.SetItemsProcessed(state.iterations() * kNodes * kNodes);
}
BENCHMARK(BM_GreatCirclePairByPair300);

void BM_GreatCircleMatrix300(benchmark::State& state) {
  locavant::Problem p;
  Fill_Nodes(p);
  for (auto _ : state) {
    Fill_Great_Circle_Matrix(p);
    benchmark::DoNotOptimize(p.DIST[kNodes][1]);
  }
  state.SetItemsProcessed(state.iterations() * kNodes * kNodes);
}
BENCHMARK(BM_GreatCircleMatrix300);

void BM_NearestSites300(benchmark::State& state) {
  locavant::Problem p;
  Fill_Nodes(p);
  // The matrix is filled once outside the timed loop, so only the nearest-node lists are timed.
  Fill_Great_Circle_Matrix(p);
  for (auto _ : state) {
    locavant::Build_Nearest_Sites(p);
    benchmark::DoNotOptimize(p.NEAREST_SITES[kNodes][kNodes]);
  }
  state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_NearestSites300);

void BM_GreatCircleLoad300(benchmark::State& state) {
  locavant::Problem p;
  Fill_Nodes(p);
  // The matrix and the lists are timed together, and no item count is reported, only time.
  for (auto _ : state) {
    Fill_Great_Circle_Matrix(p);
    locavant::Build_Nearest_Sites(p);
    benchmark::DoNotOptimize(p.NEAREST_SITES[1][kNodes]);
  }
}
BENCHMARK(BM_GreatCircleLoad300);

}  // namespace
