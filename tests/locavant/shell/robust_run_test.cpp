// Runs on data the models do not describe well (negative, zero and equal demands, every node at
// one point, all distances 0): every model and algorithm ends, and a run reports success only
// with open facilities serving every demand node.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "locavant/heuristics/cycle_guard.h"
#include "locavant/heuristics/median.h"
#include "locavant/shell/parameter_checks.h"
#include "locavant/shell/solution_check.h"
#include "locavant/shell/solve.h"
#include "tests/locavant/heuristics/run_support.h"

namespace locavant {
namespace {

using testing::Open_Set;
using testing::ScriptedRun;

struct Data {
  const char* name;
  std::vector<Extended> demands;
  bool one_point;  // every distance 0
};

// Eight nodes on a line 10 apart (or all at one point), six of them demand nodes.
Problem Make(const Data& d) {
  fixture::Matrix m(8, std::vector<Int32>(8, 0));
  if (!d.one_point)
    for (int i = 0; i < 8; ++i)
      for (int j = 0; j < 8; ++j) m[i][j] = 10 * std::abs(i - j);
  Problem p = fixture::Make_Problem(6, m, d.demands, {5, 4, 3, 2, 1, 9, 8, 7});
  fixture::Set_Coverage(p, 10);
  return p;
}

const std::vector<Data> kData = {
    {"negative", {-5, 3, -2, 7, -1, 4}, false}, {"all negative", {-1, -2, -3, -4, -5, -6}, false},
    {"zero", {0, 0, 0, 0, 0, 0}, false},        {"equal", {1, 1, 1, 1, 1, 1}, false},
    {"one point", {3, 1, 4, 1, 5, 9}, true},    {"zero at one point", {0, 0, 0, 0, 0, 0}, true},
};

struct RunCase {
  char model;
  char alg;  // MEDIAN_ALG / FIXED_ALG; 'L' for the exact runs
  char when = 'E';
};

const std::vector<RunCase> kRuns = {
    {'C', 'G'},      {'C', 'S'}, {'C', 'L'}, {'M', 'M'}, {'M', 'E'}, {'M', 'E', 'L'}, {'M', 'N'},
    {'M', 'N', 'L'}, {'M', 'L'}, {'F', 'A'}, {'F', 'D'}, {'F', 'E'}, {'F', 'N'},      {'F', 'L'},
    {'S', 'L'},      {'P', 'L'}, {'&', 'L'}, {'%', 'L'}, {'V', 'L'},
};

void Choose(Problem& p, const RunCase& r, int number) {
  p.MODEL_CODE = p.SOLVED_MODEL = r.model;
  p.RUN_ALG_CLASS = r.alg == 'L' ? 2 : 0;
  p.MEDIAN_ALG = p.FIXED_ALG = r.alg == 'L' ? 'L' : r.alg;
  p.KOVEX_ALG = 'L';
  p.EXCHANGE_WHEN = r.when;
  p.DO_SUBSTITUTION = p.SUBSTITUTE = r.alg == 'S';
  p.NUMB_TO_LOCATE = static_cast<Word>(number);
  p.NUMB_FIXED_TO_LOCATE = number;
  p.COVER_TYPE = 'F';
  p.COVER_FRACTION = 0.5;
  p.UPPER_ESTIMATE = 1000000;
  p.LOWER_ESTIMATE = 0;
  p.SETTINGS.MAX_ITER = p.SETTINGS.ROOT_ITER = 30;
  p.SETTINGS.MAX_DEPTH = 3;
}

TEST(RobustRun, EveryModelAndAlgorithmEndsAndSuccessMeansASolution) {
  for (const Data& d : kData) {
    for (const RunCase& r : kRuns) {
      SCOPED_TRACE(std::string(d.name) + " " + r.model + r.alg + r.when);
      Problem p = Make(d);
      Choose(p, r, 3);
      ScriptedRun run;
      const RunResult out = Run_Model(p, run.ctx);
      ASSERT_FALSE(run.dialogs.log.empty());
      if (out.Failed()) {
        EXPECT_EQ(run.dialogs.log.back().text, kFatalError);
        continue;
      }
      EXPECT_EQ(Solution_Fault(p), "");
      if (r.model == 'M') {
        EXPECT_EQ(Open_Set(p).size(), 3u);
      }
    }
  }
}

TEST(RobustRun, ZeroDemandsCompleteTheMedianByTheLowestFreeSites) {
  for (const char alg : {'M', 'E', 'N'}) {
    SCOPED_TRACE(alg);
    Problem p = Make({"zero", {0, 0, 0, 0, 0, 0}, false});
    p.NODE[1].STATUS = -1;  // the tie rule passes over a site forced out
    Choose(p, {'M', alg}, 3);
    ScriptedRun run;
    EXPECT_FALSE(Run_Model(p, run.ctx).Failed());
    EXPECT_EQ(Open_Set(p), (std::vector<int>{2, 3, 4}));
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i) EXPECT_TRUE(p.NODE[p.NODE[i].ASSIGNED_TO].LOCATED);
  }
}

TEST(RobustRun, CoveringWithoutAnyCoverOpensTheLowestSitesAndAFullCoverStaysShort) {
  // Without demand the greedy adds nothing; its tie rule takes the lowest sites it may take,
  // and node 1 is a dominated site it passes over.
  Problem p = Make({"zero", {0, 0, 0, 0, 0, 0}, false});
  Choose(p, {'C', 'G'}, 3);
  ScriptedRun run;
  EXPECT_FALSE(Run_Model(p, run.ctx).Failed());
  EXPECT_TRUE(p.NODE[1].EXCLUDED);
  EXPECT_EQ(Open_Set(p), (std::vector<int>{2, 3, 4}));

  // Every demand covered by two sites: the greedy's own answer, two facilities for P = 5.
  Problem q = Make({"equal", {1, 1, 1, 1, 1, 1}, false});
  fixture::Set_Coverage(q, 20);
  Choose(q, {'C', 'G'}, 5);
  ScriptedRun run2;
  EXPECT_FALSE(Run_Model(q, run2.ctx).Failed());
  EXPECT_EQ(Open_Set(q).size(), 2u);
}

TEST(RobustRun, ZeroDemandGivesZeroBoundsAndAFailedRunSaysWhy) {
  Problem p = Make({"zero", {0, 0, 0, 0, 0, 0}, false});
  Choose(p, {'M', 'L'}, 3);
  ScriptedRun run;
  EXPECT_FALSE(Run_Model(p, run.ctx).Failed());
  EXPECT_EQ(p.BEST_UB, 0);
  EXPECT_EQ(p.BEST_LB, 0);

  Problem q = Make({"zero", {0, 0, 0, 0, 0, 0}, false});
  Choose(q, {'S', 'L'}, 1);
  ScriptedRun run2;
  ASSERT_TRUE(Run_Model(q, run2.ctx).Failed());
  ASSERT_GE(run2.dialogs.log.size(), 2u);
  EXPECT_EQ(run2.dialogs.log[run2.dialogs.log.size() - 2].text, kNoDemand);
}

TEST(RobustRun, SolutionFaults) {
  Problem p = Make({"equal", {1, 1, 1, 1, 1, 1}, false});
  p.SOLVED_MODEL = 'M';
  p.NUMB_TO_LOCATE = 2;
  EXPECT_EQ(Solution_Fault(p), "The run located no facility: there is no solution to report.");
  fixture::Open_Sites(p, {2});
  Median_Objective(p);
  EXPECT_EQ(Solution_Fault(p),
            "The run located 1 of the 2 facilities asked for: there is no complete solution to "
            "report.");
  fixture::Open_Sites(p, {2, 5});
  Median_Objective(p);
  EXPECT_EQ(Solution_Fault(p), "");
  // An exact run whose lower bound lies above its best solution has proven nothing.
  p.RUN_ALG_CLASS = kExactClass;
  p.BEST_UB = -1390;
  p.BEST_LB = 0;
  EXPECT_EQ(Solution_Fault(p),
            "The lower bound 0.00 is above the best solution found, -1,390.00: there is no proven "
            "solution to report.");
  p.BEST_LB = -1390;  // equal bounds: a proof
  EXPECT_EQ(Solution_Fault(p), "");
  p.NODE[4].ASSIGNED_TO = 1;  // closed
  EXPECT_EQ(Solution_Fault(p),
            "Demand node 4 is not assigned to an open facility: there is no solution to report.");
}

TEST(RobustRun, NeighborhoodSearchEndsWhenNegativeDemandsMakeItCycle) {
  // Negative demands price moving away as a saving and the reassignment undoes it: without the
  // guard these searches came back to an earlier state for ever. They stop there, with every
  // demand node at an open site, and the driver's P facilities.
  const std::vector<std::pair<double, double>> points = {{29, 59}, {12, 57}, {57, 49}, {37, 58},
                                                         {59, 1},  {1, 46},  {32, 33}, {2, 12}};
  for (const char when : {'E', 'L'}) {
    SCOPED_TRACE(when);
    Problem p = fixture::Make_Euclidean_Problem(8, points, {6, 8, 8, -5, -2, -5, -8, -5});
    Choose(p, {'M', 'N', when}, 4);
    ScriptedRun run;
    EXPECT_FALSE(Run_Model(p, run.ctx).Failed());
    EXPECT_EQ(Open_Set(p).size(), 4u);
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i) EXPECT_TRUE(p.NODE[p.NODE[i].ASSIGNED_TO].LOCATED);
  }
}

TEST(RobustRun, CycleGuardFiresOnlyOnARepeatedState) {
  Problem p = Make({"equal", {1, 1, 1, 1, 1, 1}, false});
  fixture::Open_Sites(p, {2, 5});
  Median_Objective(p);
  Cycle_Guard guard;
  for (int turn = 0; turn < 5; ++turn) {
    // A run of distinct states never repeats ...
    p.NODE[1].ASSIGNED_DIST = turn;
    EXPECT_FALSE(guard.Repeats(p));
  }
  // ... a cycle of two states is met again within a few turns.
  bool fired = false;
  for (int turn = 0; turn < 16 && !fired; ++turn) {
    p.NODE[1].ASSIGNED_DIST = 100 + turn % 2;
    fired = guard.Repeats(p);
  }
  EXPECT_TRUE(fired);
}

TEST(ParameterChecks, RangesOfTheFormsValues) {
  struct Case {
    const char* text;
    ParameterStatus coverage, cost;
  };
  using S = ParameterStatus;
  for (const Case& c :
       {Case{"12.5", S::Valid, S::Valid}, Case{"0", S::Valid, S::Valid},
        Case{"-1", S::OutOfRange, S::OutOfRange}, Case{"-1e308", S::OutOfRange, S::OutOfRange},
        Case{"1e4000", S::OutOfRange, S::OutOfRange}, Case{"5e14", S::OutOfRange, S::Valid},
        Case{"nan", S::NotNumber, S::NotNumber}, Case{"", S::NotNumber, S::NotNumber},
        Case{"1.2.3", S::NotNumber, S::NotNumber}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Check_Coverage_Distance(c.text).status, c.coverage);
    EXPECT_EQ(Check_Cost_Per_Mile(c.text).status, c.cost);
  }
  EXPECT_EQ(Check_Coverage_Distance("12.5").value, 125000);
  EXPECT_EQ(Check_Coverage_Distance("0.00005").value, 0);  // half to even
  EXPECT_EQ(Check_Cost_Per_Mile("-1").message,
            "Invalid Parameter Value.  Must have 0.00 <= X <= 1000000000000000.00");
  for (double w : {0.0, 0.25, 1.0}) EXPECT_EQ(Demand_Weight_Fault(w), "");
  for (double w : {-0.1, 1.5, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(Demand_Weight_Fault(w), "Invalid Parameter Value.  Must have 0.00 <= X <= 1.00");
}

}  // namespace
}  // namespace locavant
