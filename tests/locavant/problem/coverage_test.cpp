#include "locavant/problem/coverage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "common/recording.h"
#include "tests/locavant/fixture.h"

namespace locavant {
namespace {

using fixture::Make_Problem;
using fixture::Matrix;

// A distance matrix in which site j covers demand node i (distance 5) exactly when i is in
// sets[j-1]; every other distance is 100 (coverage distance 10 in the tests).
Matrix From_Cover_Sets(int n, const std::vector<std::vector<int>>& sets) {
  Matrix d(n, std::vector<Int32>(n, 100));
  for (int j = 1; j <= n; ++j)
    for (const int i : sets[j - 1]) d[i - 1][j - 1] = 5;
  return d;
}

std::vector<int> Excluded(const Problem& p) {
  std::vector<int> out;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].EXCLUDED) out.push_back(j);
  return out;
}

TEST(CoverLists, CoverTestUsesTheFixedPointDistance) {
  // Node 1 is the site; demand nodes 2..5 lie at 12, 13, 12, 2000000000.
  Problem p = Make_Problem(5, {{0, 12, 13, 12, 2000000000},
                               {12, 0, 1, 1, 1},
                               {13, 1, 0, 1, 1},
                               {12, 1, 1, 0, 1},
                               {2000000000, 1, 1, 1, 0}});
  auto column_one = [&] {
    std::vector<int> covered;
    for (int i = 1; i <= 5; ++i)
      if (Site_Covers_Node(p, 1, i)) covered.push_back(i);
    return covered;
  };
  fixture::Set_Coverage(p, 12.5);
  EXPECT_EQ(p.COVERAGE_DISTANCE, 125000);
  EXPECT_EQ(column_one(), (std::vector<int>{1, 2, 4}));
  fixture::Set_Coverage(p, 13);  // equal to the distance: covered
  EXPECT_EQ(column_one(), (std::vector<int>{1, 2, 3, 4}));
  fixture::Set_Coverage(p, 2000000000);  // needs the 64-bit product
  EXPECT_EQ(column_one(), (std::vector<int>{1, 2, 3, 4, 5}));
  p.COVERAGE_DISTANCE = kCoverageUnset;
  Prepare_Coverage(p);
  EXPECT_EQ(p.NUMB_COVER_PAIRS, 0);
  for (int j = 1; j <= 5; ++j) {
    EXPECT_TRUE(p.NODE[j].COVER_LIST.empty());
    EXPECT_TRUE(p.NODE[j].COVERERS.empty());
    EXPECT_EQ(p.NODE[j].NCOVER, 0);
  }
}

TEST(CoverLists, ListsAreAscendingAndCandidateSitesAreNeverMembers) {
  // Demand nodes 1..3, candidate-only sites 4 and 5.
  Problem p = Make_Problem(
      3, {{0, 20, 5, 3, 50}, {20, 0, 8, 9, 4}, {5, 8, 0, 1, 2}, {3, 9, 1, 0, 7}, {50, 4, 2, 7, 0}},
      {2.5L, 4, 8});
  fixture::Set_Coverage(p, 8);
  // COVER_LIST of site j: demand nodes i with DIST[i][j] <= 8.
  const std::vector<std::vector<Word>> lists = {{1, 3}, {2, 3}, {1, 2, 3}, {1, 3}, {2, 3}};
  const std::vector<std::vector<Word>> coverers = {{1, 3, 4}, {2, 3, 5}, {1, 2, 3, 4, 5}, {}, {}};
  const std::vector<Extended> weights = {10.5L, 12, 14.5L, 10.5L, 12};
  for (int j = 1; j <= 5; ++j) {
    EXPECT_EQ(p.NODE[j].COVER_LIST, lists[j - 1]) << "site " << j;
    EXPECT_EQ(p.NODE[j].NCOVER, lists[j - 1].size());
    EXPECT_EQ(p.NODE[j].COVERERS, coverers[j - 1]) << "node " << j;
    EXPECT_EQ(p.NODE[j].COVER_WEIGHT, weights[j - 1]);
  }
  EXPECT_EQ(p.NUMB_COVER_PAIRS, 11);
  EXPECT_TRUE(p.COVER_LISTS_BUILT);
  EXPECT_TRUE(p.DOMINATION_STALE);

  // A stop request leaves the build unfinished and the flags alone.
  Problem q = p;
  q.COVER_LISTS_BUILT = false;
  q.STOP_RUN = true;
  Prepare_Coverage(q);
  EXPECT_EQ(q.NUMB_COVER_PAIRS, 0);
  EXPECT_FALSE(q.COVER_LISTS_BUILT);
}

TEST(CoverLists, WeightedListsScaleEachDemandNodesDistance) {
  Problem p = Make_Problem(2, {{0, 6}, {6, 0}});
  p.COVERAGE_DISTANCE = 120000;  // 12
  const std::vector<Extended> factor = {0, 2, 2.5L};
  Build_Weighted_Cover_Lists(p, factor);
  // Node 1: 6 * 2 = 12 covered; node 2: 6 * 2.5 = 15 not.
  EXPECT_EQ(p.NODE[1].COVER_LIST, std::vector<Word>{1});
  EXPECT_EQ(p.NODE[2].COVER_LIST, (std::vector<Word>{1, 2}));
  EXPECT_EQ(p.NUMB_COVER_PAIRS, 3);
}

TEST(CoverTimes, CountsFollowOpeningAndClosing) {
  Problem p = Make_Problem(3, From_Cover_Sets(3, {{1, 2}, {2, 3}, {3}}), {1, 2, 4});
  fixture::Set_Coverage(p, 10);
  suite::RecordingDialogs dialogs;
  Update_Cover_Times(p, '+', 1, dialogs);
  Update_Cover_Times(p, '+', 2, dialogs);
  EXPECT_EQ(p.NODE[1].NTIMES, 1);
  EXPECT_EQ(p.NODE[2].NTIMES, 2);
  EXPECT_EQ(p.NODE[3].NTIMES, 1);
  EXPECT_EQ(Covered_Demand(p), 7);
  Compute_New_Cover(p);
  EXPECT_EQ(p.NODE[3].NEW_COVER, 0);
  p.NODE[1].NTIMES = 0;  // node 1 uncovered again
  Compute_New_Cover(p);
  EXPECT_EQ(p.NODE[1].NEW_COVER, 1);
  EXPECT_EQ(p.NODE[2].NEW_COVER, 0);
  p.NODE[1].STATUS = -1;
  p.NODE[2].EXCLUDED = true;
  p.NODE[2].NTIMES = 0;
  Compute_New_Cover(p);
  EXPECT_EQ(p.NODE[1].NEW_COVER, 0);
  EXPECT_EQ(p.NODE[2].NEW_COVER, 0);
  Update_Cover_Times(p, '-', 2, dialogs);
  EXPECT_EQ(p.NODE[3].NTIMES, 0);
  // Node 2 was set to 0 above: warned twice; node 3 was fine.
  EXPECT_EQ(dialogs.Texts(),
            (std::vector<std::string>{
                "About to decrement a node with 0 cover times ... WARNING!!!\rBestlocation = 2",
                "NTIMES Seems to be wrong for node 2\rBestlocation = 2"}));
  EXPECT_EQ(dialogs.log[0].kind, suite::MessageKind::Warning);
  EXPECT_EQ(p.NODE[2].NTIMES, -1);
}

TEST(CoverTimes, OutOfRangeMembersAreWarnedAboutAndSkipped) {
  Problem p = Make_Problem(2, From_Cover_Sets(2, {{1, 2}, {2}}));
  fixture::Set_Coverage(p, 10);
  p.NODE[1].COVER_LIST = {1, 0, 7, 2};
  suite::RecordingDialogs dialogs;
  Update_Cover_Times(p, '+', 1, dialogs);
  Update_Cover_Times(p, '+', 9, dialogs);  // no such site
  EXPECT_EQ(p.NODE[1].NTIMES, 1);
  EXPECT_EQ(p.NODE[2].NTIMES, 1);
  EXPECT_EQ(dialogs.Texts(),
            (std::vector<std::string>{"I value is out of range\rBestlocation = 1",
                                      "I value is out of range\rBestlocation = 1",
                                      "I value is out of range\rBestlocation = 9"}));
}

TEST(Open_Sites, ListedAscending) {
  Problem p = Make_Problem(4, From_Cover_Sets(4, {{1}, {2}, {3}, {4}}));
  p.NODE[4].LOCATED = p.NODE[2].LOCATED = true;
  List_Open_Sites(p);
  EXPECT_EQ(p.NUMB_OPEN, 2);
  EXPECT_EQ(p.OPEN_SITES[1], 2);
  EXPECT_EQ(p.OPEN_SITES[2], 4);
}

// Demand nodes 1..4 and a candidate-only site 5 that covers nothing.
// Sets: site 1 {1,2}, site 2 {1,2,3}, site 3 {3,4}, site 4 {4}, site 5 {}.
TEST(Domination, SubsetsForcedInAndForcedOut) {
  const Matrix d = From_Cover_Sets(5, {{1, 2}, {1, 2, 3}, {3, 4}, {4}, {}});
  struct Case {
    const char* name;
    std::vector<std::int8_t> status;
    std::vector<int> excluded;
  };
  const std::vector<Case> cases = {
      {"plain subsets, empty site through the pairwise test", {0, 0, 0, 0, 0}, {1, 4, 5}},
      // Nodes 1 and 2 are covered by the forced site: site 2 leaves only {3} within {3,4}.
      {"forced in", {1, 0, 0, 0, 0}, {1, 2, 4, 5}},
      // Site 3 is skipped, so site 4 survives; site 3 itself is never excluded.
      {"forced out", {0, 0, -1, 0, 0}, {1, 5}},
  };
  for (const Case& c : cases) {
    Problem p = Make_Problem(4, d);
    fixture::Set_Coverage(p, 10);
    for (int j = 1; j <= 5; ++j) p.NODE[j].STATUS = c.status[j - 1];
    Find_Dominated_Sites(p);
    EXPECT_EQ(Excluded(p), c.excluded) << c.name;
    EXPECT_FALSE(p.DOMINATION_STALE);
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(p.NODE[j].DOMINATED, p.NODE[j].EXCLUDED);
  }
}

TEST(Domination, EqualSetsKeepTheLargerDemand) {
  // Two sites covering both nodes; on equal demand the later one in key order (site 1, as the
  // sort leaves equal keys 2, 1) is excluded.
  const Matrix d = {{0, 5}, {5, 0}};
  struct Case {
    Extended d1, d2;
    int excluded;
  };
  for (const Case& c : {Case{5, 3, 2}, Case{3, 5, 1}, Case{4, 4, 1}}) {
    Problem p = Make_Problem(2, d, {c.d1, c.d2});
    fixture::Set_Coverage(p, 10);
    Find_Dominated_Sites(p);
    EXPECT_EQ(Excluded(p), std::vector<int>{c.excluded}) << c.d1 << " " << c.d2;
  }
}

TEST(Domination, SurvivorsAreMaximalOnRandomInstances) {
  std::mt19937 gen(7);
  for (int trial = 0; trial < 40; ++trial) {
    const int n = 6 + trial % 15;
    const int m = n - trial % 3;
    Matrix d(n, std::vector<Int32>(n));
    for (auto& row : d)
      for (auto& x : row) x = static_cast<Int32>(gen() % 30);
    std::vector<Extended> demands(m);
    for (auto& x : demands) x = gen() % 4;
    Problem p = Make_Problem(m, d, demands);
    fixture::Set_Coverage(p, 9);
    Find_Dominated_Sites(p);
    auto set_of = [&](int j) { return p.NODE[j].COVER_LIST; };
    auto subset = [](const std::vector<Word>& a, const std::vector<Word>& b) {
      return std::includes(b.begin(), b.end(), a.begin(), a.end());
    };
    for (int x = 1; x <= n; ++x) {
      if (p.NODE[x].EXCLUDED) {
        // Some surviving site covers at least as much.
        bool covered = false;
        for (int y = 1; y <= n && !covered; ++y)
          covered = y != x && !p.NODE[y].EXCLUDED && subset(set_of(x), set_of(y));
        EXPECT_TRUE(covered) << "trial " << trial << " site " << x;
        continue;
      }
      for (int y = 1; y <= n; ++y) {
        if (y == x || p.NODE[y].EXCLUDED) continue;
        EXPECT_FALSE(subset(set_of(x), set_of(y))) << "trial " << trial << ": " << x << " in " << y;
      }
    }
  }
}

}  // namespace
}  // namespace locavant
