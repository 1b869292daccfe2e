// The distance equations of matrifix on a full 700-node matrix: one transformation (both passes,
// scaling and rounding) per iteration.
#include <benchmark/benchmark.h>

#include <cmath>

#include "common/recording.h"
#include "matrifix/equations.h"

namespace {

// Distances between points on a 35 x 20 grid with 7 units between neighbours.
matrifix::MatrixState Grid_Matrix() {
  matrifix::MatrixState s;
  const int n = matrifix::kMaxMatrixNodes;
  Resize_Matrix(s, n);
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c)
      s.DIST[r][c] = static_cast<suite::Int32>(
          std::lround(7 * std::hypot((r - 1) % 35 - (c - 1) % 35, (r - 1) / 35 - (c - 1) / 35)));
  return s;
}

void BM_TransformSevenHundredNodes(benchmark::State& bench) {
  const matrifix::MatrixState original = Grid_Matrix();
  matrifix::MatrixState s = original;
  Equation_Form_Show(s);
  s.COVERAGE_DISTANCE = 50;
  s.EQUATIONS = {{{0, 1, 1}, {5, 2, 0.5}, {0, 1, 1}, {100, 0.5, 1.5}}};
  suite::RecordingDialogs dialogs;
  for (auto _ : bench) {
    bench.PauseTiming();
    s.DIST = original.DIST;
    dialogs.log.clear();
    bench.ResumeTiming();
    benchmark::DoNotOptimize(Transform_Matrix(s, dialogs));
  }
  bench.SetItemsProcessed(bench.iterations() * original.Numbnodes * original.Numbnodes);
}
BENCHMARK(BM_TransformSevenHundredNodes)->Unit(benchmark::kMillisecond);

}  // namespace
