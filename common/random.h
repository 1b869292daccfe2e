#pragma once
// The program-wide linear congruential generator: seed := seed * 134775813 + 1 (mod 2^32).
#include <cstdint>

namespace suite {

class Random {
 public:
  std::uint32_t seed = 0;
  // Advances the seed and returns the high 32 bits of seed * n: an integer in [0, n).
  std::uint32_t Below(std::uint32_t n);
  // Advances the seed and returns seed / 2^32, in [0, 1).
  double Real();
  void Next() { seed = seed * 134775813u + 1u; }
};

}  // namespace suite
