/*
 * Each draw advances the seed once, then scales the new seed to the range.
 */
#include "common/random.h"

namespace suite {

std::uint32_t Random::Below(std::uint32_t n) {
  Next();
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed) * n) >> 32);
}

double Random::Real() {
  Next();
  return static_cast<double>(seed) / 4294967296.0;
}

}  // namespace suite
