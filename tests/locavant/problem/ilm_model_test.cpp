// The integrated model's derived costs, transport cost and cost breakdown.
#include <gtest/gtest.h>

#include <cmath>

#include "locavant/problem/ilm_model.h"
#include "tests/locavant/fixture.h"

namespace locavant {
namespace {

// Four nodes on a line at 0, 10, 30 and 60; nodes 1..3 demand nodes (1000, 2000, 4000 people).
Problem Line_Problem() {
  // Node 4 is listed last in the matrix but gets no demand, because only the first three nodes are
  // demand nodes; the four values 100 to 400 are the fixed costs of sites 1 to 4, which the
  // idle-site test relies on (site 4 pays 400).
  const fixture::Matrix d = {{0, 10, 30, 60}, {10, 0, 20, 50}, {30, 20, 0, 30}, {60, 50, 30, 0}};
  Problem p = fixture::Make_Problem(3, d, {1000, 2000, 4000}, {100, 200, 300, 400});
  p.SETTINGS.SHIP_MILEAGE = 2;
  p.SETTINGS.UNIT_SHIP_MILEAGE = 0.5;
  return p;
}

TEST(IlmModel, ShippingCostsComeFromTheNearestPlantOrFromTheConstantsAlone) {
  struct Case {
    std::vector<int> plants;
    std::vector<Extended> distance;  // to the nearest plant, per site 1..4
  };
  // With no plant every distance is 0, so only the constants remain; with plant 1 the distances
  // are row 1; with plants 3 and 1 each site takes the smaller of rows 1 and 3, e.g. site 4 gets
  // min(60, 30) = 30.
  const Case cases[] = {{{}, {0, 0, 0, 0}}, {{1}, {0, 10, 30, 60}}, {{3, 1}, {0, 10, 0, 30}}};
  for (const Case& c : cases) {
    Problem p = Line_Problem();
    for (int k : c.plants) p.NODE[k].PLANT_SELECTED = true;
    ILM_Derive_Costs(p);
    const Settings& s = p.SETTINGS;
    for (int j = 1; j <= 4; ++j) {
      const Extended a = c.distance[j - 1];
      // Fixed cost is distance times SHIP_MILEAGE plus 10, and unit cost is distance times
      // UNIT_SHIP_MILEAGE plus 5; for site 4 with plant 1 that is 60*2+10 = 130 and 60*0.5+5 = 35.
      EXPECT_EQ(p.NODE[j].SHIP_FIXED, a * 2 + 10) << j;
      EXPECT_EQ(p.NODE[j].SHIP_UNIT, a * 0.5L + 5) << j;
      // The order term is compared within 1e-9 rather than exactly because the expected square
      // root is taken in double while ORDER_TERM is Extended.
      EXPECT_NEAR(static_cast<double>(p.NODE[j].ORDER_TERM),
                  std::sqrt(365.0 * 2 * 100 * (250 + static_cast<double>(a) * 2 + 10)), 1e-9);
    }
    EXPECT_EQ(p.SAFETY_FACTOR, s.INV_WEIGHT * s.HOLDING_COST * s.Z_ALPHA);
  }
}

TEST(IlmModel, ClosingTheCostFormTwiceScalesTheDemandsOnce) {
  Problem p = Line_Problem();
  p.SETTINGS.DEMAND_PER_POP = 0.001;
  ILM_Derive_Costs(p);
  // Deriving twice must not scale twice: node 2 ends at 2000*0.001 = 2, not 0.002.
  ILM_Derive_Costs(p);
  EXPECT_EQ(p.NODE[2].DEMAND, 2000 * static_cast<Extended>(0.001));
  EXPECT_EQ(p.NODE[4].DEMAND, 0);
  EXPECT_EQ(p.TOTAL_DEMAND, (1000 + 2000 + 4000) * static_cast<Extended>(0.001));
}

TEST(IlmModel, OnlyDistancesBeyondTheCoverageDistanceCarryTheWeight) {
  Problem p = Line_Problem();
  p.SETTINGS.DEMAND_PER_POP = 1;
  p.DIST_WEIGHT = 1000;
  // COVERAGE_DISTANCE is held in units of 1/10000, so 200000 is 20 and the 2 to 3 distance of 20
  // is within coverage and priced unweighted.
  p.COVERAGE_DISTANCE = 200000;  // 20
  ILM_Derive_Costs(p);
  // Expected cost for node 2 served by site 3: 365 times its demand times (0.01 per distance unit
  // plus 5).
  auto cost = [&](Extended d) { return 365 * 1 * p.NODE[2].DEMAND * (0.01L * d + 5); };
  EXPECT_NEAR(static_cast<double>(ILM_Transport_Cost(p, 2, 3)), static_cast<double>(cost(20)),
              1e-6);
  // At 19 the same distance of 20 is beyond coverage, so the whole DIST_WEIGHT of 1000 is added to
  // the distance, not just the one-unit excess.
  p.COVERAGE_DISTANCE = 190000;  // 19: one unit short
  EXPECT_NEAR(static_cast<double>(ILM_Transport_Cost(p, 2, 3)),
              static_cast<double>(cost(20 + 1000)), 1e-6);
}

TEST(IlmModel, BothBreakdownTotalsEqualTheObjectiveAndAnIdleSitePaysItsFixedCostOnly) {
  Problem p = Line_Problem();
  p.SETTINGS.DEMAND_PER_POP = 0.01;
  p.NODE[1].PLANT_SELECTED = true;
  ILM_Derive_Costs(p);
  ILM_Set_Safety_Term(p);
  p.NODE[2].LOCATED = p.NODE[4].LOCATED = true;
  // All three demand nodes go to site 2, so site 4 is open but serves nobody.
  for (int i = 1; i <= 3; ++i) p.NODE[i].ASSIGNED_TO = 2;

  const IlmCostBreakdown b = ILM_Cost_Breakdown(p);
  ASSERT_EQ(b.sites.size(), 2u);
  // Sites appear in ascending order, which puts the idle site 4 second.
  const IlmSiteCosts& idle = b.sites[1];
  EXPECT_EQ(idle.site, 4);
  EXPECT_EQ(idle.orders, 0);
  EXPECT_EQ(idle.Column_Total(), 400);
  EXPECT_EQ(idle.working_inventory + idle.order + idle.safety_stock + idle.variable_shipment, 0);
  const Extended objective = ILM_Objective(p);
  EXPECT_NEAR(static_cast<double>(b.total_by_category), static_cast<double>(objective), 1e-8);
  EXPECT_NEAR(static_cast<double>(b.total_by_term), static_cast<double>(objective), 1e-8);
  EXPECT_NEAR(static_cast<double>(b.sites[0].Column_Total() + idle.Column_Total()),
              static_cast<double>(b.total_by_category), 1e-8);
  EXPECT_EQ(b.totals.demand, p.TOTAL_DEMAND);
}

}  // namespace
}  // namespace locavant
