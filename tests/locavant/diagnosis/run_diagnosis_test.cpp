/*
 * Tests the diagnoses that explain why a location run has no answer or a poor one: set cover,
 * number to locate, center radius, network components, ILM sites, and the run-level entry point.
 * Most cases use Line_Problem, a fixed five-node line whose distances are easy to check by hand.
 * Set_Statuses writes a 0-based status list into the nodes, and Statuses reads it back in the
 * 1-based form that the Diagnose_ functions take. Each diagnosis is a list of entries with a kind,
 * a node list and an optional value, which Find and Uncovered pick out. The last two tests run a
 * model first and check that Diagnose_Run works from the state the run leaves in the Problem.
 */
#include "locavant/diagnosis/run_diagnosis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "locavant/diagnosis/coverage_diagnosis.h"
#include "locavant/problem/model_table.h"
#include "locavant/shell/run_setup.h"
#include "locavant/shell/solve.h"
#include "tests/locavant/fixture.h"
#include "tests/locavant/heuristics/run_support.h"

namespace locavant {
namespace {

// Demand nodes 1..4 on a line at 0, 2, 4 and 30 with demands 10, 20, 30, 40; node 5 an extra
// site at 3. Node 4 lies far from everything else.
Problem Line_Problem() {
  // Positions on the line: A 0, B 2, C 4, Far 30, Depot 3. The depot is 1 from both B and C, and
  // Far is 26 from C, its nearest node.
  const std::vector<int> x{0, 2, 4, 30, 3};
  fixture::Matrix d(5, std::vector<Int32>(5));
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) d[i][j] = std::abs(x[i] - x[j]);
  return fixture::Make_Problem(4, d, {10, 20, 30, 40}, {}, {"A", "B", "C", "Far", "Depot"});
}

void Set_Statuses(Problem& p, const std::vector<int>& status) {
  // The status list is 0-based while nodes are 1-based, so status[j - 1] goes to node j.
  for (int j = 1; j <= p.Numbnodes; ++j) p.NODE[j].STATUS = static_cast<std::int8_t>(status[j - 1]);
}

std::vector<int> Statuses(const Problem& p) {
  std::vector<int> s(p.Numbnodes + 1);
  for (int j = 1; j <= p.Numbnodes; ++j) s[j] = p.NODE[j].STATUS;
  return s;
}

// Returns the first entry of that kind, or nullptr. The pointer points into d, so it is valid only
// while d lives.
const suite::DiagnosisEntry* Find(const suite::Diagnosis& d, const std::string& kind) {
  for (const auto& e : d)
    if (e.kind == kind) return &e;
  return nullptr;
}

std::vector<std::vector<int>> Uncovered(const suite::Diagnosis& d) {
  std::vector<std::vector<int>> u;
  for (const auto& e : d)
    if (e.kind == "uncovered") u.push_back({e.nodes[0], e.nodes[1], static_cast<int>(*e.value)});
  return u;
}

TEST(SetCoverDiagnosis, NamesUncoveredNodesTheirNearestSiteAndTheDistanceThatWouldDo) {
  struct Case {
    const char* name;
    std::vector<int> status;
    double coverage;
    std::vector<std::vector<int>> uncovered;  // node, nearest allowed site, distance
    double smallest;
  };
  for (const Case& c : {
           // With Far excluded and coverage 5, only Far is uncovered; its nearest allowed site is
           // C, 26 away. In each case the smallest covering distance is the largest distance
           // listed.
           Case{"far node forced out", {0, 0, 0, -1, 0}, 5, {{4, 3, 26}}, 26},
           Case{"only C and the depot", {-1, -1, 0, -1, 0}, 1, {{1, 5, 3}, {4, 3, 26}}, 26},
           Case{"only the depot", {-1, -1, -1, -1, 0}, 2, {{1, 5, 3}, {4, 5, 27}}, 27},
           Case{"ties go to the lower site", {0, -1, 0, -1, -1}, 1, {{2, 1, 2}, {4, 3, 26}}, 26},
       }) {
    SCOPED_TRACE(c.name);
    Problem p = Line_Problem();
    Set_Statuses(p, c.status);
    fixture::Set_Coverage(p, c.coverage);
    const auto d = Diagnose_Set_Cover(p, Statuses(p), false);
    EXPECT_EQ(Uncovered(d), c.uncovered);
    const auto* smallest = Find(d, "smallest-coverage");
    ASSERT_NE(smallest, nullptr);
    EXPECT_EQ(*smallest->value, c.smallest);
  }
}

// Excluding Far leaves A, B and C covered: demand 60 of 100 (share 0.6), or 3 of 4 nodes (0.75). A
// requirement of 70, or of 4 nodes, needs Far at 26, while 50, or 3 nodes, is already met at 0.
TEST(SetCoverDiagnosis, PartialCoverGivesTheLargestShareAndTheDistanceForTheRequirement) {
  struct Case {
    char type;
    double fraction;
    int nodes;
    double share;
    double smallest;
  };
  for (const Case& c : {Case{'F', 0.7, 0, 0.6, 26}, Case{'F', 0.5, 0, 0.6, 0},
                        Case{'N', 1, 4, 0.75, 26}, Case{'N', 1, 3, 0.75, 0}}) {
    SCOPED_TRACE(std::string(1, c.type) + std::to_string(c.fraction) + "/" +
                 std::to_string(c.nodes));
    Problem p = Line_Problem();
    Set_Statuses(p, {0, 0, 0, -1, 0});
    fixture::Set_Coverage(p, 5);
    p.COVER_TYPE = c.type;
    p.COVER_FRACTION = c.fraction;
    p.NODES_TO_COVER = c.nodes;
    const auto d = Diagnose_Set_Cover(p, Statuses(p), true);
    ASSERT_NE(Find(d, "largest-share"), nullptr);
    EXPECT_DOUBLE_EQ(*Find(d, "largest-share")->value, c.share);
    EXPECT_EQ(*Find(d, "smallest-coverage")->value, c.smallest);
  }
}

TEST(NumberDiagnosis, ForcedAndExcludedSitesAgainstTheNumberToLocate) {
  struct Case {
    std::vector<int> status;
    int P;
    std::vector<std::string> kinds;
    std::vector<int> nodes;  // of the first entry
    double value;            // of the first entry
  };
  for (const Case& c : {
           // Three forced sites against P = 2 are reported with their count. With P = 3 and only A
           // and C allowed, the entry lists the excluded nodes and has value 2, the number of
           // allowed sites. P = -1, and P = 2 with room left, give no entries.
           Case{{1, 1, 1, 0, 0}, 2, {"forced-above-number"}, {1, 2, 3}, 3},
           Case{{0, -1, 0, -1, -1}, 3, {"number-above-allowed"}, {2, 4, 5}, 2},
           Case{{1, 1, 1, -1, -1}, 4, {"number-above-allowed"}, {4, 5}, 3},
           Case{{1, 1, -1, -1, -1}, 1, {"forced-above-number"}, {1, 2}, 2},
           Case{{-1, -1, -1, -1, -1}, 2, {"all-excluded"}, {1, 2, 3, 4, 5}, 0},
           Case{{1, 0, 0, 0, -1}, -1, {}, {}, 0},
           Case{{1, 0, 0, 0, -1}, 2, {}, {}, 0},
       }) {
    SCOPED_TRACE(c.P);
    Problem p = Line_Problem();
    Set_Statuses(p, c.status);
    const auto d = Diagnose_Number(p, Statuses(p), c.P, true);
    std::vector<std::string> kinds;
    for (const auto& e : d) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, c.kinds);
    if (d.empty()) continue;
    EXPECT_EQ(d[0].nodes, c.nodes);
    EXPECT_EQ(*d[0].value, c.value);
  }
}

TEST(CenterDiagnosis, TheSmallestRadiusForTheNumberToLocate) {
  struct Case {
    std::vector<int> status;
    int P;
    bool partial;
    double fraction;
    std::string kind;
    double value;
  };
  for (const Case& c : {
           // For P = 1, C is the best single site: its farthest node is Far at 26, while the depot
           // gives 27 and B gives 28. With C and the depot excluded, B's 28 is the best left.
           Case{{0, 0, 0, 0, 0}, 1, false, 1, "smallest-radius", 26},  // C at 4 reaches 30
           Case{{0, 0, 0, 0, 0}, 2, false, 1, "smallest-radius", 2},   // B and Far
           Case{{0, 0, 0, 1, 0}, 2, false, 1, "smallest-radius", 2},   // Far forced in
           Case{{0, 0, -1, 0, -1}, 1, false, 1, "smallest-radius", 28},
           Case{{0, 0, 0, 0, 0}, 1, true, 0.5, "smallest-radius", 1},   // the depot: B and C
           Case{{0, 0, 0, 0, 0}, 1, true, 0.25, "smallest-radius", 0},  // Far alone
           Case{{1, 1, 0, 0, 0}, 1, false, 1, "forced-above-number", 2},
           Case{{-1, -1, -1, -1, -1}, 1, false, 1, "all-excluded", 0},
       }) {
    SCOPED_TRACE(std::to_string(c.P) + (c.partial ? " partial " : " ") + c.kind);
    Problem p = Line_Problem();
    Set_Statuses(p, c.status);
    p.NUMB_TO_LOCATE = static_cast<Word>(c.P);
    p.COVER_TYPE = 'F';
    p.COVER_FRACTION = c.fraction;
    const auto d = Diagnose_Center(p, Statuses(p), c.partial);
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d[0].kind, c.kind);
    EXPECT_EQ(*d[0].value, c.value);
  }
}

// Two places joined by roads, three more joined among themselves, no road between: the
// distance file marks the missing paths with 99999.
Problem Split_Network(Int32 marker) {
  // Every entry starts as the marker. Pairs in the same part get 3 + i + j on 0-based indices, so
  // distances within a part are at most 11.
  fixture::Matrix d(5, std::vector<Int32>(5, marker));
  const std::vector<int> part{0, 0, 1, 1, 1};
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j)
      if (part[i] == part[j]) d[i][j] = i == j ? 0 : 3 + i + j;
  Problem p = fixture::Make_Problem(5, d);
  p.METRIC = 'N';
  p.COMPUTE_DISTANCES = false;
  return p;
}

TEST(ComponentDiagnosis, PartsOfANetworkWithTheirNodesAndAllowedSites) {
  // Part {1,2} has no allowed site (value 0); part {3,4,5} has two allowed sites, 3 and 4.
  Problem p = Split_Network(99999);
  Set_Statuses(p, {-1, -1, 0, 0, -1});
  const auto d = Diagnose_Components(p, Statuses(p));
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].nodes, (std::vector<int>{1, 2}));
  EXPECT_EQ(*d[0].value, 0);
  EXPECT_EQ(d[1].nodes, (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(*d[1].value, 2);

  // Not parts: computed distances, a largest distance that could be a real one, classes that
  // are not consistent.
  Problem computed = Split_Network(99999);
  computed.COMPUTE_DISTANCES = true;
  EXPECT_TRUE(Network_Components(computed).empty());
  // With marker 20 the largest distance could be a real road. The odd network gives node 1 a road
  // to 3 but not to 4 or 5, while 3 reaches both, so the parts no longer form consistent classes.
  EXPECT_TRUE(Network_Components(Split_Network(20)).empty());
  Problem odd = Split_Network(99999);
  odd.DIST[1][3] = odd.DIST[3][1] = 5;
  EXPECT_TRUE(Network_Components(odd).empty());
}

TEST(IlmDiagnosis, PlantsOffTheDemandNodesAndSitesNoSolutionCanPay) {
  const Extended inf = std::numeric_limits<Extended>::infinity();
  Problem p = Line_Problem();
  // Node 5 is not among the four demand nodes, so only it is listed as a plant off the demand
  // nodes; node 2 is a demand node and is not listed.
  p.NODE[5].PLANT_SELECTED = true;
  p.NODE[2].PLANT_SELECTED = true;
  p.NODE[3].FIXED_COST = inf;
  auto d = Diagnose_Ilm(p, Statuses(p));
  ASSERT_NE(Find(d, "plant-not-demand"), nullptr);
  EXPECT_EQ(Find(d, "plant-not-demand")->nodes, std::vector<int>{5});
  ASSERT_NE(Find(d, "unpriced-sites"), nullptr);
  EXPECT_EQ(Find(d, "unpriced-sites")->nodes, std::vector<int>{3});
  EXPECT_EQ(Find(d, "worthless-sites"), nullptr);

  // Now only nodes 2, 3 and 4 are allowed. Node 2 has a NaN order term, node 3 an infinite fixed
  // cost, and node 4 a ship unit of 1e31, and the entry lists all three.
  Set_Statuses(p, {-1, 0, 0, 0, -1});
  p.NODE[2].ORDER_TERM = std::nanl("");
  p.NODE[4].SHIP_UNIT = 1e31L;
  d = Diagnose_Ilm(p, Statuses(p));
  ASSERT_NE(Find(d, "worthless-sites"), nullptr);
  EXPECT_EQ(Find(d, "worthless-sites")->nodes, (std::vector<int>{2, 3, 4}));
}

TEST(RunDiagnosis, AFailedSetCoveringRunIsDiagnosedFromTheStateItLeaves) {
  Problem p = Line_Problem();
  First_Run_Form_Show(p);
  Set_Statuses(p, {0, 0, 0, -1, 0});
  fixture::Set_Coverage(p, 5);
  // With Far excluded and coverage 5, set covering cannot cover Far, so the run fails.
  // Diagnose_Run reads only p afterwards.
  Choose_Model_Settings(p, kSetCovering);
  testing::ScriptedRun run;
  const RunResult out = Run_Model(p, run.ctx);
  ASSERT_TRUE(out.Failed());
  const auto d = Diagnose_Run(p);
  EXPECT_EQ(Uncovered(d), (std::vector<std::vector<int>>{{4, 3, 26}}));
  EXPECT_EQ(*Find(d, "smallest-coverage")->value, 26);
  EXPECT_EQ(suite::Diagnosis_Lines(d).front(), "Diagnosis:");
}

TEST(RunDiagnosis, APartialCoverThatFallsShortIsDiagnosedThoughTheRunSucceeds) {
  Problem p = Line_Problem();
  First_Run_Form_Show(p);
  Set_Statuses(p, {0, 0, 0, -1, 0});
  fixture::Set_Coverage(p, 5);
  // At 0.9 the cover needs 90 of the 100 demand, but at most 60 is coverable, so the run succeeds
  // yet falls short. At 0.5 the same sites are enough.
  Choose_Model_Settings(p, kPartialSetCovering);
  p.COVER_TYPE = 'F';
  p.COVER_FRACTION = 0.9;
  testing::ScriptedRun run;
  Run_Model(p, run.ctx);
  ASSERT_TRUE(Partial_Cover_Short(p));
  const auto d = Diagnose_Run(p);
  EXPECT_DOUBLE_EQ(*Find(d, "largest-share")->value, 0.6);
  EXPECT_EQ(Uncovered(d), (std::vector<std::vector<int>>{{4, 3, 26}}));

  p.COVER_FRACTION = 0.5;
  Run_Model(p, run.ctx);
  EXPECT_FALSE(Partial_Cover_Short(p));
}

}  // namespace
}  // namespace locavant
