// The strengthened exact search of the fixed-charge and P-median models: it proves the optima of
// small random problems (against exhaustive enumeration and the basic search) and the published
// optima of OR-Library and UflLib instances kept with the tests.
#include <gtest/gtest.h>

#include <random>

#include "locavant/lagrangian/lagrangian_plus.h"
#include "locavant/lagrangian/lagrangian_solve.h"
#include "tests/locavant/lagrangian/enumeration.h"
#include "tests/locavant/lagrangian/orlib_instances.h"
#include "tests/locavant/lagrangian/proved_optimum.h"

namespace locavant {
namespace {

using enumeration::Context;

std::vector<std::int8_t> Statuses(const Problem& p) {
  std::vector<std::int8_t> s;
  for (int j = 1; j <= p.Numbnodes; ++j) s.push_back(p.NODE[j].STATUS);
  return s;
}

// Which pairs of a problem may serve: all (Euclidean distances), or, as in the duality-gap
// benchmark classes, only a few per demand node or per site, the others at a prohibitive cost.
enum class Pairs { All, FewPerDemand, FewPerSite };

struct RandomCase {
  char model;  // 'M' or 'F'
  unsigned seed;
  int nodes, demands, P;  // P -1: the fixed-charge number optimised
  std::vector<int> forced_in, forced_out;
  test_support::Draw draw;  // Spread: whole-number costs; Tied: demands in tenths
  Pairs pairs = Pairs::All;
};

// Sparse data shaped like the duality-gap classes: demand nodes 1..demands apart from the sites
// (the other nodes), every site 20 to open, an allowed pair 0..4 to serve, any other 300 (more
// than opening a site for the node alone); three allowed pairs drawn per demand node or per site;
// unit demands.
Problem Sparse_Problem(int nodes, int demands, unsigned seed, Pairs pairs) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> serve(0, 4), pick_site(demands, nodes - 1),
      pick_demand(0, demands - 1);
  fixture::Matrix dist(nodes, std::vector<Int32>(nodes, 300));
  for (int i = 0; i < nodes; ++i) dist[i][i] = 0;
  if (pairs == Pairs::FewPerDemand) {
    for (int i = 0; i < demands; ++i)
      for (int t = 0; t < 3; ++t) dist[i][pick_site(rng)] = serve(rng);
  } else {
    for (int j = demands; j < nodes; ++j)
      for (int t = 0; t < 3; ++t) dist[pick_demand(rng)][j] = serve(rng);
  }
  Problem p = fixture::Make_Problem(demands, dist, {}, std::vector<Extended>(nodes, 20));
  for (int i = 1; i <= demands; ++i) p.NODE[i].STATUS = kForcedOut;
  return p;
}

TEST(LagrangianPlus, MatchesEnumerationAndTheBasicSearchOnRandomProblems) {
  using test_support::Draw;
  const RandomCase cases[] = {
      {'M', 51, 14, 14, 3, {}, {}, Draw::Spread},
      {'M', 52, 15, 12, 5, {2}, {1, 3}, Draw::Spread},
      {'M', 53, 14, 14, 4, {}, {}, Draw::Tied},
      {'M', 54, 12, 12, 1, {}, {}, Draw::Tied},
      {'M', 55, 10, 10, 2, {3, 7}, {}, Draw::Spread},  // every facility forced in
      {'F', 61, 14, 14, -1, {}, {}, Draw::Spread},
      {'F', 62, 15, 11, -1, {4}, {1, 2}, Draw::Spread},
      {'F', 63, 14, 14, 3, {}, {}, Draw::Spread},
      {'F', 64, 14, 14, -1, {}, {}, Draw::Tied},
      {'F', 65, 13, 13, -1, {}, {5}, Draw::Tied},
      {'F', 66, 36, 24, -1, {}, {}, Draw::Spread, Pairs::FewPerDemand},
      {'F', 67, 36, 24, -1, {}, {}, Draw::Spread, Pairs::FewPerSite},
      {'F', 68, 36, 24, -1, {27}, {25, 26}, Draw::Spread, Pairs::FewPerDemand},
      {'F', 69, 38, 24, -1, {}, {}, Draw::Spread, Pairs::FewPerSite},
      {'F', 70, 36, 24, -1, {}, {}, Draw::Spread, Pairs::FewPerDemand},
      {'F', 71, 36, 24, -1, {}, {}, Draw::Spread, Pairs::FewPerSite},
  };
  for (const RandomCase& c : cases) {
    SCOPED_TRACE(std::string(1, c.model) + " seed " + std::to_string(c.seed));
    Problem p = c.pairs == Pairs::All
                    ? test_support::Random_Problem(c.nodes, c.demands, c.seed, c.draw)
                    : Sparse_Problem(c.nodes, c.demands, c.seed, c.pairs);
    for (const int j : c.forced_in) p.NODE[j].STATUS = kForcedIn;
    for (const int j : c.forced_out) p.NODE[j].STATUS = kForcedOut;
    p.MODEL_CODE = c.model;
    p.RUN_ALG_CLASS = kExactClass;
    if (c.model == kPMedian)
      p.NUMB_TO_LOCATE = static_cast<Word>(c.P);
    else
      p.NUMB_FIXED_TO_LOCATE = c.P;
    const auto cost_of = [&](const Problem& q, const std::vector<int>& s) {
      return c.model == kPMedian ? test_support::Weighted_Distance(q, s)
                                 : test_support::Fixed_Cost_Of(q, s);
    };
    Extended optimum = 1e30L;
    for (int k = 1; k <= c.nodes; ++k)
      if (c.P < 0 || k == c.P)
        enumeration::For_Each_Subset(
            p, k, [&](const std::vector<int>& s) { optimum = std::min(optimum, cost_of(p, s)); });

    Problem basic = p;
    Context basic_run;
    ASSERT_FALSE(Solve_Lagrangian(basic, basic_run.ctx).Failed());
    const Extended basic_cost = cost_of(basic, enumeration::Best_Located(basic));

    const auto before = Statuses(p);
    Context run;
    const SearchResult r = Solve_Lagrangian_Plus(p, run.ctx);
    ASSERT_EQ(r.status, RunStatus::Proved);
    ASSERT_FALSE(p.STOP_RUN);
    EXPECT_EQ(Statuses(p), before);
    const auto sites = enumeration::Best_Located(p);
    EXPECT_EQ(r.located, sites);
    if (c.P > 0) {
      EXPECT_EQ(static_cast<int>(sites.size()), c.P);
    }
    for (const int j : c.forced_in) EXPECT_TRUE(p.BEST_LOCATED[j]) << j;
    for (const int j : c.forced_out) EXPECT_FALSE(p.BEST_LOCATED[j]) << j;
    const Extended cost = cost_of(p, sites);
    EXPECT_NEAR(static_cast<double>(cost), static_cast<double>(optimum),
                1e-9 * static_cast<double>(optimum));
    // Never worse than the basic search, which stops within its tolerance of the optimum.
    EXPECT_LE(static_cast<double>(cost), static_cast<double>(basic_cost) * (1 + 1e-12));
    const Extended ub = c.model == kPMedian ? p.BEST_UB_DD : p.BEST_UB;
    const Extended lb = c.model == kPMedian ? p.BEST_LB_DD : p.BEST_LB;
    EXPECT_NEAR(static_cast<double>(ub), static_cast<double>(cost), 1e-6);
    EXPECT_LE(lb, ub);
    EXPECT_GT(lb, c.draw == Draw::Spread ? ub - 1 : ub * (1 - 1e-8L));
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i)
      EXPECT_EQ(p.NODE[i].ASSIGNED_DIST, test_support::Nearest_Distance(p, i, sites)) << i;
  }
}

TEST(LagrangianPlus, AnImpossibleNumberOfFacilitiesFailsWithTheRunFormsMessage) {
  Problem p = test_support::Random_Problem(8, 8, 71, test_support::Draw::Spread);
  p.MODEL_CODE = kPMedian;
  p.NUMB_TO_LOCATE = 3;
  for (int j = 1; j <= 6; ++j) p.NODE[j].STATUS = kForcedOut;
  Context run;
  EXPECT_EQ(Solve_Lagrangian_Plus(p, run.ctx).status, RunStatus::Failed);
  EXPECT_TRUE(p.STOP_RUN);
  EXPECT_EQ(run.dialogs.log.size(), 1u);
}

// Published optima of instances kept with the tests; UflLib's files hold no P-median.
struct Published {
  const char* name;
  bool ufllib;
};
constexpr Published kPublished[] = {
    {"pmed2", false}, {"pmed5", false}, {"cap71", false}, {"cap131", false}, {"MO1", true}};

// Each data set is converted once, all its instances together (one expected.txt).
std::vector<std::string> Names_Of(bool ufllib) {
  std::vector<std::string> names;
  for (const Published& p : kPublished)
    if (p.ufllib == ufllib) names.push_back(p.name);
  return names;
}

class PlusPublished : public ::testing::TestWithParam<Published> {};

TEST_P(PlusPublished, ProvesThePublishedOptimum) {
  const Published& which = GetParam();
  const auto dir = which.ufllib ? orlib::Test_Ufl_Instances("ufllib-plus", Names_Of(true))
                                : orlib::Test_Instances("orlib-plus", Names_Of(false));
  ASSERT_TRUE(dir) << "the instance could not be converted";
  const auto expected = orlib::Expected(*dir);
  ASSERT_TRUE(expected.contains(which.name));
  const orlib::Instance& inst = expected.at(which.name);
  Problem p = orlib::Load(*dir, inst);
  const bool median = inst.model == "p-median";
  p.MODEL_CODE = median ? kPMedian : kFixedCharge;
  p.RUN_ALG_CLASS = kExactClass;
  p.NUMB_TO_LOCATE = static_cast<Word>(median ? inst.p : 1);
  p.NUMB_FIXED_TO_LOCATE = median ? 1 : inst.p;
  Context run;
  const SearchResult r = Solve_Lagrangian_Plus(p, run.ctx);
  ASSERT_EQ(r.status, RunStatus::Proved) << ::testing::PrintToString(run.dialogs.Texts());
  orlib::Expect_Proved_Optimum(p, inst);
}

INSTANTIATE_TEST_SUITE_P(Instances, PlusPublished, ::testing::ValuesIn(kPublished),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace locavant
