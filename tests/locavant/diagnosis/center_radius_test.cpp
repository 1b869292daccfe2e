/*
 * Checks the smallest-radius and smallest-coverage-distance routines against brute-force answers
 * on 300 seeded random instances. Draw, a small linear congruential generator, drives
 * Random_Instance, which picks the node and demand counts, symmetric distances, site statuses, P
 * and the cover settings. The radius test turns each instance into a RadiusQuestion through
 * Center_Question, once full and once partial, and compares Smallest_Radius with Brute_Radius,
 * which tries every allowed subset of sites. The distance test scans whole distances 0..60 and
 * compares the first one that meets the requirement with Smallest_Coverage_Distance fed by
 * Nearest_Allowed.
 */
#include "locavant/diagnosis/center_radius.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "locavant/diagnosis/coverage_diagnosis.h"
#include "tests/locavant/fixture.h"

namespace locavant {
namespace {

class Draw {
 public:
  explicit Draw(std::uint32_t seed) : seed_(seed) {}
  // Steps the 32-bit state (unsigned arithmetic wraps mod 2^32) and maps it to [0, n) by taking
  // the high 32 bits of state * n. For example, a state of 2^31 with n = 10 gives 5. The same seed
  // always gives the same instance, so a failing seed can be replayed.
  int Below(int n) {
    seed_ = seed_ * 134775813u + 1u;
    return static_cast<int>((static_cast<std::uint64_t>(seed_) * n) >> 32);
  }

 private:
  std::uint32_t seed_;
};

struct Instance {
  Problem p;
  std::vector<int> status;
  int P = 1;
};

// 5 to 8 nodes, the first 3 to 6 of them demand nodes, symmetric random distances, a few sites
// forced in or out, demands 0..9.
Instance Random_Instance(std::uint32_t seed) {
  Draw draw(seed);
  // n is 5..8 and demands is 3 + Below(n - 4). For n = 5 that is Below(1) = 0, giving 3; for n = 8
  // it is 3..6. Demands is therefore never more than n - 2, so at least two nodes are sites only.
  const int n = 5 + draw.Below(4);
  const int demands = 3 + draw.Below(n - 4);
  fixture::Matrix d(n, std::vector<Int32>(n, 0));
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) d[i][j] = d[j][i] = 1 + draw.Below(60);
  std::vector<Extended> weights;
  for (int i = 0; i < demands; ++i) weights.push_back(draw.Below(10));
  // status is indexed 1..n with slot 0 unused; the P of 0 here is replaced below.
  Instance inst{fixture::Make_Problem(demands, d, weights), std::vector<int>(n + 1, 0), 0};
  for (int j = 1; j <= n; ++j) {
    const int r = draw.Below(10);
    // One draw in ten forces a site in (1), two in ten exclude it (-1), and the rest leave it free
    // (0).
    inst.status[j] = r == 0 ? 1 : r <= 2 ? -1 : 0;
  }
  inst.P = 1 + draw.Below(3);
  inst.p.COVER_TYPE = draw.Below(2) ? 'N' : 'F';
  inst.p.COVER_FRACTION = 0.1 * (1 + draw.Below(10));
  inst.p.NODES_TO_COVER = 1 + draw.Below(demands);
  inst.p.DO_WEIGHTED = draw.Below(2) == 1;
  return inst;
}

// The smallest whole radius by trying every set of P allowed sites that holds the forced ones;
// -1 when none meets the requirement.
long long Brute_Radius(const RadiusQuestion& q) {
  // The subset mask needs m below 32; instances here have at most 8 sites.
  const int m = static_cast<int>(q.sites.size());
  long long best = -1;
  for (unsigned mask = 0; mask < (1u << m); ++mask) {
    // A subset qualifies only if it holds at most P sites and includes every fixed one; the empty
    // set is skipped below.
    bool ok = __builtin_popcount(mask) <= q.P;
    for (int s = 0; s < m; ++s)
      if (q.fixed[s] && !(mask & (1u << s))) ok = false;
    if (!ok || mask == 0) continue;
    std::vector<std::pair<long long, Extended>> nodes;  // radius reaching the node, weight
    for (std::size_t i = 0; i < q.weights.size(); ++i) {
      // Nodes with zero or negative weight add nothing to coverage and are left out of the tally.
      if (q.weights[i] <= 0) continue;
      long long r = -1;
      for (int s = 0; s < m; ++s)
        if (mask & (1u << s)) {
          // reach can be fractional, so its ceiling is the smallest whole radius that reaches the
          // node. The node's radius is the minimum of these over the chosen sites.
          const auto c = static_cast<long long>(std::ceil(q.reach[i][s]));
          if (r < 0 || c < r) r = c;
        }
      nodes.push_back({r, q.weights[i]});
    }
    // Sorting by radius lets weight build up in order, and the radius of the node that first
    // brings the total to required is this subset's radius. For example, (2,5), (4,3), (7,1) with
    // required 8 gives radius 4.
    std::sort(nodes.begin(), nodes.end());
    Extended covered = 0;
    // A requirement of zero or less is met at radius 0 before any node is counted.
    long long radius = covered >= q.required ? 0 : -1;
    for (const auto& [r, w] : nodes) {
      if (radius >= 0) break;
      covered += w;
      if (covered >= q.required) radius = r;
    }
    if (radius >= 0 && (best < 0 || radius < best)) best = radius;
  }
  return best;
}

TEST(SmallestRadius, MatchesATrialOfEverySetOfSitesOnRandomInstances) {
  int feasible = 0;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    Instance inst = Random_Instance(seed);
    for (const bool partial : {false, true}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + (partial ? " partial" : ""));
      const RadiusQuestion q = Center_Question(inst.p, inst.status, inst.P, partial);
      const RadiusAnswer a = Smallest_Radius(q);
      // Every question from these small instances is expected to be decided.
      ASSERT_TRUE(a.decided);
      const long long expected = Brute_Radius(q);
      EXPECT_EQ(a.exists, expected >= 0);
      if (a.exists) {
        EXPECT_EQ(a.radius, expected);
      }
      feasible += a.exists;
    }
  }
  // There are 600 questions in all (300 seeds, full and partial), so more than 300 means most of
  // them have an answer.
  EXPECT_GT(feasible, 300);  // most instances have an answer, some have none
}

TEST(SmallestCoverageDistance, MatchesATrialOfEveryDistanceOnRandomInstances) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    Instance inst = Random_Instance(seed);
    const Problem& p = inst.p;
    const bool every_node = inst.p.COVER_TYPE == 'N';
    Extended total = 0;
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i) total += every_node ? 1 : p.NODE[i].DEMAND;
    // In count mode the requirement is NODES_TO_COVER. Otherwise it is half the total demand
    // rounded up, whatever COVER_FRACTION says.
    const Extended required =
        every_node ? static_cast<Extended>(p.NODES_TO_COVER) : std::ceil(total * 0.5L);
    // The first distance at which every allowed site together covers the requirement.
    long long expected = -1;
    for (long long r = 0; r <= 60 && expected < 0; ++r) {
      Extended covered = 0;
      for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
        const Extended w = every_node ? 1 : p.NODE[i].DEMAND;
        // In count mode a zero-demand node still counts as one; in demand mode it is skipped.
        if (!every_node && w <= 0) continue;
        for (int j = 1; j <= p.Numbnodes; ++j)
          if (inst.status[j] >= 0 && p.DIST[i][j] <= r) {
            covered += w;
            break;
          }
      }
      if (covered >= required) expected = r;
    }
    const auto nearest = Nearest_Allowed(p, inst.status, every_node);
    EXPECT_EQ(Smallest_Coverage_Distance(nearest, p, every_node, required), expected);
  }
}

}  // namespace
}  // namespace locavant
