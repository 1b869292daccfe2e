// Maximum covering, set covering and partial set covering solved exactly on small random
// problems, checked against exhaustive enumeration.
#include <gtest/gtest.h>

#include "locavant/lagrangian/lagrangian_solve.h"
#include "tests/locavant/lagrangian/enumeration.h"

namespace locavant {
namespace {

using enumeration::Context;

// One exact-covering scenario: instance size and seed, coverage radius, P, sites fixed in or out,
// and the Lagrangian iteration limit used at the root and at every other tree node.
struct CoverCase {
  unsigned seed;
  int nodes, demands;
  double coverage;
  int P;
  std::vector<int> forced_in, forced_out;
  int iterations;  // per tree node; small values force deep trees
};

// STATUS 1 forces a site open and -1 forces it closed. The lists are applied after the random
// instance is drawn.
void Apply_Statuses(Problem& p, const CoverCase& c) {
  for (const int j : c.forced_in) p.NODE[j].STATUS = 1;
  for (const int j : c.forced_out) p.NODE[j].STATUS = -1;
}

TEST(ExactMaximumCovering, MatchesEnumerationAndRespectsStatuses) {
  // Iteration limits of 2 per tree node (and no substitution or root forcing) leave weak bounds,
  // so that the trees branch deeply.
  const CoverCase cases[] = {
      {1, 12, 12, 25, 2, {}, {}, 1200},
      {2, 14, 14, 45, 3, {}, {}, 2},
      {3, 13, 10, 50, 2, {}, {}, 2},
      {4, 14, 14, 40, 4, {5}, {1, 2}, 2},
      {5, 10, 10, 40, 1, {}, {3}, 2},
      {6, 14, 14, 35, 3, {}, {}, 2},
      {7, 10, 10, 35, 7, {}, {1, 2}, 2},  // P = allowed sites - 1
      {8, 12, 12, 30, 3, {4}, {}, 1200},
      {9, 15, 15, 38, 3, {}, {}, 1},
      {10, 15, 12, 42, 2, {}, {6}, 1},
      {16, 10, 10, 30, 2, {2, 9}, {}, 10},  // every facility forced in
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    Problem p =
        test_support::Random_Problem(c.nodes, c.demands, c.seed, test_support::Draw::Spread);
    fixture::Set_Coverage(p, c.coverage);
    Apply_Statuses(p, c);
    p.MODEL_CODE = 'C';
    p.RUN_ALG_CLASS = 2;
    p.NUMB_TO_LOCATE = static_cast<Word>(c.P);
    p.SETTINGS.ROOT_ITER = p.SETTINGS.MAX_ITER = c.iterations;
    // Below 10 iterations, substitution and root forcing are off, so neither step helps close the
    // gap.
    if (c.iterations < 10) p.SETTINGS.SUBSTITUTE_AT_END = p.SETTINGS.ROOT_FORCING = false;
    std::vector<std::int8_t> statuses;
    // Statuses, node 0 included, are saved so the final loop can check that the solve leaves them
    // unchanged.
    for (int j = 0; j <= p.Numbnodes; ++j) statuses.push_back(p.NODE[j].STATUS);

    Extended optimum = -1;
    // The exact optimum is the largest demand covered within the radius by any enumerated P-site
    // subset.
    enumeration::For_Each_Subset(p, c.P, [&](const std::vector<int>& s) {
      optimum = std::max(optimum, test_support::Covered_Within(p, s, c.coverage));
    });

    Context run;
    ASSERT_FALSE(Solve_Lagrangian(p, run.ctx).Failed());
    ASSERT_FALSE(p.STOP_RUN);
    const auto sites = enumeration::Best_Located(p);
    // The check allows fewer than P sites, only never more.
    EXPECT_LE(static_cast<int>(sites.size()), c.P);
    for (const int j : c.forced_in) EXPECT_TRUE(p.BEST_LOCATED[j]) << j;
    for (const int j : c.forced_out) EXPECT_FALSE(p.BEST_LOCATED[j]) << j;
    EXPECT_EQ(test_support::Covered_Within(p, sites, c.coverage), optimum);
    // The lower bound holds the best cover found, so it must equal the optimum. The upper bound
    // only has to be no smaller.
    EXPECT_EQ(p.BEST_LB, optimum);
    EXPECT_GE(p.BEST_UB, p.BEST_LB);
    for (int j = 1; j <= p.Numbnodes; ++j) EXPECT_EQ(p.NODE[j].STATUS, statuses[j]) << j;
  }
}

// The smallest number of allowed sites whose cover meets `enough`.
int Fewest_Sites(const Problem& p, const std::function<bool(const std::vector<int>&)>& enough) {
  for (int k = 1; k <= p.Numbnodes; ++k) {
    bool hit = false;
    // Once one subset suffices, hit stays true and enough is no longer called.
    enumeration::For_Each_Subset(p, k, [&](const std::vector<int>& s) { hit = hit || enough(s); });
    if (hit) return k;
  }
  // No subset size up to the node count meets the requirement.
  return -1;
}

TEST(ExactSetCovering, UsesTheFewestSitesThatCoverEveryNode) {
  const CoverCase cases[] = {
      {11, 12, 12, 30, 0, {}, {}, 1200}, {12, 14, 14, 35, 0, {}, {}, 1},
      {13, 11, 9, 35, 0, {}, {}, 1},     {14, 12, 12, 30, 0, {3}, {5}, 1200},
      {15, 15, 15, 40, 0, {}, {2}, 1},
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    Problem p =
        test_support::Random_Problem(c.nodes, c.demands, c.seed, test_support::Draw::Spread);
    fixture::Set_Coverage(p, c.coverage);
    Apply_Statuses(p, c);
    p.MODEL_CODE = 'S';
    p.RUN_ALG_CLASS = 2;
    p.SETTINGS.ROOT_ITER = p.SETTINGS.MAX_ITER = c.iterations;
    if (c.iterations < 10) p.SETTINGS.ROOT_FORCING = false;
    const Extended total = p.TOTAL_DEMAND;
    const int fewest = Fewest_Sites(p, [&](const std::vector<int>& s) {
      return test_support::Covered_Within(p, s, c.coverage) == total;
    });
    // fewest is -1 when no subset covers all demand, which would make the count check below
    // meaningless.
    ASSERT_GT(fewest, 0);

    Context run;
    ASSERT_FALSE(Solve_Lagrangian(p, run.ctx).Failed());
    EXPECT_FALSE(p.STOP_RUN);
    const auto sites = enumeration::Located(p);
    // Forced-in sites open even when fewer sites would cover everything, so the count is the
    // larger of the two.
    EXPECT_EQ(static_cast<int>(sites.size()), std::max<int>(fewest, c.forced_in.size()));
    EXPECT_EQ(test_support::Covered_Within(p, sites, c.coverage), total);
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i) EXPECT_GT(p.NODE[i].NTIMES, 0) << i;
  }
}

TEST(ExactSetCovering, ReportsANodeThatNoAllowedSiteCovers) {
  // Node 4 lies far from the others and is itself excluded.
  Problem p =
      fixture::Make_Problem(4, {{0, 5, 5, 90}, {5, 0, 5, 90}, {5, 5, 0, 90}, {90, 90, 90, 0}});
  fixture::Set_Coverage(p, 10);
  p.NODE[4].STATUS = -1;
  p.MODEL_CODE = 'S';
  Context run;
  // Node 4 is 90 from every other site and the radius is 10, so with node 4 excluded nothing can
  // cover it.
  EXPECT_EQ(Solve_Lagrangian(p, run.ctx).status, RunStatus::Infeasible);
  EXPECT_TRUE(p.STOP_RUN);
  EXPECT_TRUE(
      run.dialogs.Saw("<<< IMPOSSIBLE TO COVER ALL DEMAND WITH ALLOWABLE CANDIDATE SITES >>>"));
  EXPECT_EQ(p.NODE[4].STATUS, -1);
}

TEST(ExactPartialSetCovering, MeetsTheFractionOrNodeCountWithTheFewestSites) {
  struct Case {
    unsigned seed;
    char type;
    double fraction;
    int nodes_to_cover;
    int iterations;
  };
  // enough counts covered nodes for every type other than 'F', so the lowercase 'n' of seed 24 is
  // checked by node count. Seed 25 requires the full demand.
  const Case cases[] = {{21, 'F', 0.6, 0, 1200}, {22, 'F', 0.85, 0, 1}, {23, 'N', 0, 7, 1200},
                        {24, 'n', 0, 10, 1},     {25, 'F', 1.0, 0, 1},  {26, 'N', 0, 11, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    Problem p = test_support::Random_Problem(14, 14, c.seed, test_support::Draw::Spread);
    const double coverage = 30;
    fixture::Set_Coverage(p, coverage);
    p.MODEL_CODE = '&';
    p.SETTINGS.ROOT_ITER = p.SETTINGS.MAX_ITER = c.iterations;
    p.COVER_TYPE = c.type;
    p.COVER_FRACTION = c.fraction;
    p.NODES_TO_COVER = c.nodes_to_cover;
    // For the node-count types the fraction is 0, so required is 0 and unused.
    const Extended required = std::ceil(p.TOTAL_DEMAND * static_cast<Extended>(c.fraction));
    auto enough = [&](const std::vector<int>& s) {
      if (c.type == 'F') return test_support::Covered_Within(p, s, coverage) >= required;
      int count = 0;
      for (int i = 1; i <= p.NUMB_DEMANDS; ++i)
        if (test_support::Nearest_Distance(p, i, s) <= coverage) ++count;
      return count >= c.nodes_to_cover;
    };
    const int fewest = Fewest_Sites(p, enough);
    std::vector<Extended> demands;
    for (int i = 0; i <= p.NUMB_DEMANDS; ++i) demands.push_back(p.NODE[i].DEMAND);

    Context run;
    ASSERT_FALSE(Solve_Lagrangian(p, run.ctx).Failed());
    EXPECT_FALSE(p.STOP_RUN);
    const auto sites = enumeration::Located(p);
    // Partial covering must use exactly the fewest sites that meet the requirement.
    EXPECT_EQ(static_cast<int>(sites.size()), fewest);
    EXPECT_TRUE(enough(sites));
    // Demands are compared with the saved copy to check that the solve leaves them unchanged.
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i) EXPECT_EQ(p.NODE[i].DEMAND, demands[i]) << i;
  }
}

}  // namespace
}  // namespace locavant
