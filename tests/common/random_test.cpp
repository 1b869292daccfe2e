#include "common/random.h"

#include <gtest/gtest.h>

namespace suite {
namespace {

// Values worked out by hand from seed := seed * 134775813 + 1 (mod 2^32).
TEST(Random, SequenceFromKnownSeeds) {
  Random r;
  r.seed = 0;
  r.Next();
  EXPECT_EQ(r.seed, 1u);
  r.Next();
  EXPECT_EQ(r.seed, 134775814u);
  r.Next();
  EXPECT_EQ(r.seed, 3698175007u);  // 134775814 * 134775813 + 1 mod 2^32

  r.seed = 1;
  EXPECT_EQ(r.Below(100), 3u);  // new seed 134775814; 134775814 * 100 / 2^32 = 3.14
  EXPECT_EQ(r.seed, 134775814u);
  EXPECT_EQ(r.Below(1000), 861u);  // 3698175007 * 1000 / 2^32 = 861.05
  EXPECT_EQ(r.seed, 3698175007u);

  r.seed = 0;
  EXPECT_EQ(r.Real(), 1.0 / 4294967296.0);
  EXPECT_EQ(r.Real(), 134775814.0 / 4294967296.0);
}

TEST(Random, DrawsStayInRange) {
  Random r;
  r.seed = 0xFFFFFFFFu;
  r.Next();
  EXPECT_EQ(r.seed, 4160191484u);  // (2^32 - 1) * 134775813 + 1 wraps
  r.seed = 0;
  EXPECT_EQ(r.Below(0), 0u);
  for (int k = 0; k < 1000; ++k) {
    EXPECT_LT(r.Below(7), 7u);
    const double x = r.Real();
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
  }
  // A seed set twice reproduces the same draws.
  Random a, b;
  a.seed = b.seed = 2024;
  for (int k = 0; k < 10; ++k) EXPECT_EQ(a.Below(300), b.Below(300));
}

}  // namespace
}  // namespace suite
