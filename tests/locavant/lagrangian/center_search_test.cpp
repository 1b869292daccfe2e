// P-center and partial P-center by coverage-distance search, checked against enumeration, and
// the search's bracket handling and messages.
#include <gtest/gtest.h>

#include "locavant/lagrangian/center_search.h"
#include "locavant/lagrangian/lagrangian_solve.h"
#include "tests/locavant/lagrangian/enumeration.h"

namespace locavant {
namespace {

using enumeration::Context;

// The distance within which the sites meet the requirement: every demand node ('P'), a share of
// the demand ('F') or a number of nodes ('N'); distances times demand when weighted.
Extended Distance_Needed(const Problem& p, const std::vector<int>& sites, char type,
                         double fraction, int nodes, bool weighted) {
  // The demand to reach for 'F' is rounded up: a total demand of 37 with fraction 0.7 needs
  // ceil(25.9) = 26.
  const Extended required = std::ceil(p.TOTAL_DEMAND * static_cast<Extended>(fraction));
  std::vector<std::pair<Extended, Extended>> reach;  // (distance, demand)
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i)
    reach.emplace_back(test_support::Nearest_Distance(p, i, sites, weighted ? p.NODE[i].DEMAND : 1),
                       p.NODE[i].DEMAND);
  // Sorting by distance adds nodes nearest first, so the distance of the node that meets the
  // requirement is the smallest one that suffices.
  std::sort(reach.begin(), reach.end());
  Extended covered = 0, need = 0;
  int count = 0;
  for (const auto& [d, h] : reach) {
    covered += h;
    ++count;
    need = d;
    // 'P' stops only at the last node, giving the largest distance. 'N' stops at the nodes-th
    // nearest node, and 'F' stops once cumulative demand reaches required. If the requirement is
    // never met, the largest distance is returned.
    if (type == 'P' ? count == p.NUMB_DEMANDS
                    : (type == 'N' ? count >= nodes : covered >= required))
      break;
  }
  return need;
}

// The P-center (or partial P-center) objective by enumeration.
Extended Enumerated_Center(const Problem& p, int P, char type, double fraction, int nodes,
                           bool weighted) {
  // The start value is above any distance, so the first subset always sets best.
  Extended best = 1e30L;
  // The minimum over each P-site subset the enumeration yields is the exact optimum the solver
  // must match.
  enumeration::For_Each_Subset(p, P, [&](const std::vector<int>& s) {
    best = std::min(best, Distance_Needed(p, s, type, fraction, nodes, weighted));
  });
  return best;
}

TEST(CenterSearch, FindsTheSmallestCoveringDistance) {
  struct Case {
    unsigned seed;
    char model, type;
    double fraction;
    int nodes;
    bool weighted;
    int P;
    Int64 upper, lower;  // estimates in whole units
  };
  const Case cases[] = {
      {51, 'P', ' ', 1, 0, false, 2, 10, 0},  {52, 'P', ' ', 1, 0, false, 3, 200, 0},
      {53, 'P', ' ', 1, 0, false, 4, 30, 25}, {54, '%', 'F', 0.7, 0, false, 2, 10, 0},
      {55, '%', 'N', 1, 8, false, 3, 40, 5},  {56, '%', 'F', 0.8, 0, true, 2, 50, 0},
      {57, '%', 'N', 1, 9, true, 2, 100, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    Problem p = test_support::Random_Problem(11, 11, c.seed, test_support::Draw::Spread);
    fixture::Set_Coverage(p, 1);
    p.MODEL_CODE = c.model;
    p.NUMB_TO_LOCATE = static_cast<Word>(c.P);
    p.COVER_TYPE = c.type;
    p.COVER_FRACTION = c.fraction;
    p.NODES_TO_COVER = c.nodes;
    p.DO_WEIGHTED = c.weighted;
    // Estimates and the coverage distance are held in units of 1/10000, so the whole-unit values
    // are scaled by 10000.
    p.UPPER_ESTIMATE = c.upper * 10000;
    p.LOWER_ESTIMATE = c.lower * 10000;
    const Extended expected =
        Enumerated_Center(p, c.P, c.model == 'P' ? 'P' : c.type, c.fraction, c.nodes, c.weighted);
    std::vector<Extended> demands;
    // Demands are saved so the loop at the end can check that the search leaves them unchanged.
    for (int i = 0; i <= p.NUMB_DEMANDS; ++i) demands.push_back(p.NODE[i].DEMAND);

    Context run;
    ASSERT_FALSE(Solve_Lagrangian(p, run.ctx).Failed());
    ASSERT_FALSE(p.STOP_RUN);
    EXPECT_EQ(p.COVERAGE_DISTANCE, static_cast<Int64>(expected) * 10000);
    // After the search, the upper bracket sits at the answer.
    EXPECT_EQ(p.UPPER_ESTIMATE, p.COVERAGE_DISTANCE);
    EXPECT_EQ(p.SOLVED_MODEL, c.model);
    EXPECT_EQ(p.RUN_ALG_CLASS, 2);
    const auto sites = enumeration::Located(p);
    EXPECT_EQ(static_cast<int>(sites.size()), c.P);
    // The sites found meet the requirement at the distance reported.
    EXPECT_EQ(
        Distance_Needed(p, sites, c.model == 'P' ? 'P' : c.type, c.fraction, c.nodes, c.weighted),
        expected);
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i) EXPECT_EQ(p.NODE[i].DEMAND, demands[i]) << i;
  }
}

TEST(CenterSearch, DoublesATooSmallUpperAndHalvesAFeasibleLowerEstimate) {
  // Four nodes on a line at 0, 10, 20, 30: one center covers all within 15 (at node 2 or 3).
  Problem p = fixture::Make_Problem(
      4, {{0, 10, 20, 30}, {10, 0, 10, 20}, {20, 10, 0, 10}, {30, 20, 10, 0}});
  p.MODEL_CODE = 'P';
  p.NUMB_TO_LOCATE = 1;
  // 5 fails, so the upper estimate doubles to 10 and the lower becomes 5. 10 fails, so the upper
  // doubles to 20 and the lower becomes 10. At 20, node 2 reaches every node (10, 0, 10, 20 away).
  p.UPPER_ESTIMATE = 5 * 10000;
  p.LOWER_ESTIMATE = 0;
  Context run;
  ASSERT_FALSE(Solve_Lagrangian(p, run.ctx).Failed());
  EXPECT_EQ(p.COVERAGE_DISTANCE, 20 * 10000);
  const std::vector<std::string> lines = {
      "UPPER Estimate of 5 too small to cover all demands.  It will be doubled.",
      "      LOWER Estimate will be set to 5",
      "UPPER Estimate of 10 too small to cover all demands.  It will be doubled.",
      "      LOWER Estimate will be set to 10"};
  EXPECT_EQ(run.progress.lines, lines);

  // A lower estimate of 24 already covers everything, so it is halved to 12 and 24 becomes the
  // upper estimate.
  p.UPPER_ESTIMATE = 40 * 10000;
  p.LOWER_ESTIMATE = 24 * 10000;
  Context again;
  ASSERT_FALSE(Solve_Lagrangian(p, again.ctx).Failed());
  EXPECT_EQ(p.COVERAGE_DISTANCE, 20 * 10000);
  const std::vector<std::string> halved = {"LOWER Estimate of 24 too big.  It will be halved.",
                                           "      UPPER Etimate will be set to 24"};
  EXPECT_EQ(again.progress.lines, halved);
}

TEST(CenterSearch, CoversWithZeroDistanceWhenEveryNodeIsACenter) {
  Problem p = fixture::Make_Problem(3, {{0, 10, 20}, {10, 0, 10}, {20, 10, 0}});
  p.MODEL_CODE = 'P';
  // With as many centers as nodes, each node serves itself at distance 0.
  p.NUMB_TO_LOCATE = 3;
  p.UPPER_ESTIMATE = 10 * 10000;
  p.LOWER_ESTIMATE = 2 * 10000;
  Context run;
  ASSERT_FALSE(Solve_Lagrangian(p, run.ctx).Failed());
  EXPECT_EQ(p.COVERAGE_DISTANCE, 0);
  EXPECT_TRUE(run.dialogs.Saw("Able to cover all demands with zero distance"));
  EXPECT_EQ(enumeration::Located(p).size(), 3u);
}

TEST(CenterSearch, StopsWithAMessageWhenNoAllowedSiteCanCoverTheDemand) {
  Problem p = fixture::Make_Problem(3, {{0, 10, 20}, {10, 0, 10}, {20, 10, 0}});
  for (int j = 1; j <= 3; ++j) p.NODE[j].STATUS = -1;
  p.MODEL_CODE = 'P';
  p.NUMB_TO_LOCATE = 1;
  Context run;
  // Every site forced out: the number to locate is refused before any search.
  EXPECT_EQ(Solve_Lagrangian(p, run.ctx).status, RunStatus::Failed);
  EXPECT_TRUE(p.STOP_RUN);
  // The statuses are as they were on entry after the refusal.
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(p.NODE[j].STATUS, -1);
}

}  // namespace
}  // namespace locavant
