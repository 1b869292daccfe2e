// Quick sort of a full range of extended keys, the sort behind every nearest-node list.
#include <benchmark/benchmark.h>

#include <array>

#include "common/quick_sort.h"
#include "common/random.h"
#include "common/types.h"

namespace {

void BM_QuickSortExtended300(benchmark::State& state) {
  constexpr int kItems = suite::kMaxNodes;
  std::array<suite::Extended, kItems + 1> keys{};
  suite::Random rng;
  rng.seed = 20240601;
  // Integer distances as extended keys, with the ties a real distance row has.
  for (int k = 1; k <= kItems; ++k) keys[k] = rng.Below(5000);
  std::array<suite::Word, kItems + 1> index{};
  for (auto _ : state) {
    suite::Quick_Sort_Extended(1, kItems, keys, index);
    benchmark::DoNotOptimize(index.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_QuickSortExtended300);

}  // namespace
