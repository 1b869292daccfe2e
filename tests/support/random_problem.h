#pragma once
// Reproducible random problems for the engine tests (test_locavant: needs its fixture).
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "locavant/problem/problem.h"
#include "tests/locavant/fixture.h"

namespace test_support {

// How Random_Problem draws each node's x, y, demand and fixed cost, in that order.
enum class Draw {
  // The program's linear congruential sequence (seed * 134775813 + 1) on a grid x grid square,
  // so that equal distances are frequent; demands 0.1..5.0 in tenths, so that the order of
  // sums matters; fixed costs 0..39.
  Tied,
  // std::mt19937 on a 100 x 100 square; integer demands 1..9, fixed costs 50..500.
  Spread,
};

// `nodes` nodes, the first `demand_nodes` of them carrying demand; Euclidean distances.
inline locavant::Problem Random_Problem(int nodes, int demand_nodes, std::uint32_t seed,
                                        Draw draw = Draw::Tied, int grid = 12) {
  std::vector<std::pair<double, double>> points;
  std::vector<locavant::Extended> demands, costs;
  if (draw == Draw::Tied) {
    auto next = [&seed](int below) {
      seed = seed * 134775813u + 1u;
      return static_cast<int>((static_cast<std::uint64_t>(seed) * below) >> 32);
    };
    for (int i = 0; i < nodes; ++i) {
      points.emplace_back(next(grid), next(grid));
      demands.push_back(locavant::Extended(next(50) + 1) / 10);
      costs.push_back(next(40));
    }
  } else {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> coord(0, 100), demand(1, 9), fixed(50, 500);
    for (int i = 0; i < nodes; ++i) {
      points.emplace_back(coord(rng), coord(rng));
      demands.push_back(demand(rng));
      costs.push_back(fixed(rng));
    }
  }
  return locavant::fixture::Make_Euclidean_Problem(demand_nodes, points, demands, costs);
}

}  // namespace test_support
