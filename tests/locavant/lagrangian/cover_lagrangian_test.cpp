// The steps of the covering Lagrangian pass: multiplier bounds, the zero subgradient, the site
// choice under statuses and root forcing.
#include <gtest/gtest.h>

#include "locavant/lagrangian/cover_lagrangian.h"
#include "tests/locavant/lagrangian/enumeration.h"

namespace locavant {
namespace {

using enumeration::Context;

// Four nodes in a row 10 apart, coverage 10: node i covers its neighbours.
Problem Row_Of_Four() {
  Problem p = fixture::Make_Problem(
      4, {{0, 10, 20, 30}, {10, 0, 10, 20}, {20, 10, 0, 10}, {30, 20, 10, 0}}, {3, 1, 4, 2});
  fixture::Set_Coverage(p, 10);
  return p;
}

TEST(SubgradientStep, AZeroSubgradientChangesNothingAndStops) {
  Problem p = Row_Of_Four();
  auto s = std::make_unique<LagState>();
  for (int i = 1; i <= 4; ++i) {
    p.NODE[i].LAMBDA = i;
    p.NODE[i].NTIMES = p.NODE[i].Y_COVER = 1;
  }
  s->STEP = 7;
  EXPECT_TRUE(Subgradient_Step(p, *s, 20));
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(p.NODE[i].LAMBDA, i);
  EXPECT_EQ(s->STEP, 7);
}

TEST(SubgradientStep, MultipliersStayWithinZeroAndTheirDemandWhenBounded) {
  for (const bool bounded : {true, false}) {
    Problem p = Row_Of_Four();
    p.SETTINGS.BOUND_MULTIPLIERS = bounded;
    auto s = std::make_unique<LagState>();
    // Uncovered nodes wanting cover push their multipliers up, covered ones down.
    for (int i = 1; i <= 4; ++i) {
      p.NODE[i].LAMBDA = 0.5L;
      p.NODE[i].NTIMES = i <= 2 ? 0 : 3;
      p.NODE[i].Y_COVER = 1;
    }
    s->LAG_LB = 0;
    EXPECT_FALSE(Subgradient_Step(p, *s, 100));
    for (int i = 1; i <= 4; ++i) {
      EXPECT_GE(p.NODE[i].LAMBDA, 0) << i;
      if (bounded) {
        EXPECT_LE(p.NODE[i].LAMBDA, p.NODE[i].DEMAND) << i;
      }
    }
    EXPECT_EQ(p.NODE[1].LAMBDA, bounded ? 3 : 0.5L + s->STEP);
    EXPECT_EQ(p.NODE[3].LAMBDA, 0);
    // The site values follow the new multipliers through the COVERERS lists.
    EXPECT_EQ(s->SITE_VALUE[1], p.NODE[1].LAMBDA + p.NODE[2].LAMBDA);
  }
}

TEST(SubgradientStep, RepeatedFailuresHalveTheStepMultiplier) {
  Problem p = Row_Of_Four();
  p.SETTINGS.MAX_FAIL = 3;
  auto s = std::make_unique<LagState>();
  s->FAIL_COUNT = 3;
  for (int i = 1; i <= 4; ++i) p.NODE[i].NTIMES = p.NODE[i].Y_COVER = 1;
  Subgradient_Step(p, *s, 1);
  EXPECT_EQ(s->ALPHA, 1);
  EXPECT_EQ(s->FAIL_COUNT, 0);
}

TEST(CoverLagrangian, BoundedMultipliersNeverExceedDemandOverAWholePass) {
  Problem p = test_support::Random_Problem(14, 14, 61, test_support::Draw::Spread);
  fixture::Set_Coverage(p, 40);
  auto s = std::make_unique<LagState>();
  s->AT_ROOT = true;
  p.SETTINGS.ROOT_FORCING = false;
  Context run;
  Cover_Lagrangian(p, *s, run.ctx, 3, 0, -1, 1);
  ASSERT_GT(p.LAG_ITER, 1);
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    EXPECT_GE(p.NODE[i].LAMBDA, 0);
    EXPECT_LE(p.NODE[i].LAMBDA, p.NODE[i].DEMAND);
  }
  EXPECT_LE(p.BEST_LB, p.BEST_UB);
  EXPECT_EQ(test_support::Covered_Within(p, enumeration::Located(p), 40), p.BEST_LB);
}

TEST(ChooseLagSites, ForcedOutSitesAreNeverChosenAndForcedInSitesCountTowardsP) {
  Problem p = Row_Of_Four();
  auto s = std::make_unique<LagState>();
  for (int j = 1; j <= 4; ++j) s->SITE_VALUE[j] = 10 * j;
  p.NODE[4].STATUS = -1;
  p.NODE[1].STATUS = 1;
  Choose_Lag_Sites(p, *s, 2);
  EXPECT_EQ(p.NODE[1].SOLN_MARK, 1);
  EXPECT_EQ(p.NODE[3].SOLN_MARK, 1);
  EXPECT_EQ(p.NODE[2].SOLN_MARK, 0);
  EXPECT_EQ(p.NODE[4].SOLN_MARK, 0);
  // With P beyond the allowed sites every allowed site is chosen, and no more.
  Choose_Lag_Sites(p, *s, 4);
  EXPECT_EQ(p.NUMB_OPEN, 3);
  EXPECT_EQ(p.NODE[4].SOLN_MARK, 0);
}

TEST(RootForcing, FixesSitesThatCannotBeatTheIncumbentAndSolvesAFullNode) {
  Problem p = Row_Of_Four();
  auto s = std::make_unique<LagState>();
  s->ROOT_X = {0, 1, 1, 0, 0};
  const LagState::SiteValues values = {0, 10, 6, 5, 1};
  p.BEST_LB = 18;
  p.BEST_UB = 20;
  // Opening site 4 instead of the weakest chosen site bounds the cover by 20 - 6 + 1 = 15 < 18;
  // closing site 1 for the best unchosen one bounds it by 20 - 10 + 5 = 15 < 18.
  Root_Forcing(p, *s, values, 20, true, true, 2);
  EXPECT_EQ(p.NODE[1].STATUS, 1);
  EXPECT_EQ(p.NODE[2].STATUS, 0);
  EXPECT_EQ(p.NODE[3].STATUS, 0);
  EXPECT_EQ(p.NODE[4].STATUS, -1);
  EXPECT_EQ(p.BEST_UB, 20);

  // When no more free sites remain than P, the node is solved.
  Problem q = Row_Of_Four();
  q.NODE[4].STATUS = -1;
  q.BEST_LB = 8;
  q.BEST_UB = 10;
  s->ROOT_X = {0, 1, 1, 1, 0};
  Root_Forcing(q, *s, {0, 1, 1, 1, 0}, 10, false, false, 3);
  EXPECT_EQ(q.BEST_UB, q.BEST_LB);
}

}  // namespace
}  // namespace locavant
