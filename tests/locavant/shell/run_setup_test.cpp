/*
 * Checks how the run setup turns a row of the algorithm table into run inputs on a Problem: the
 * median and fixed-charge letters, the run class and the substitution flags. The table itself is
 * checked for each model's run and tradeoff defaults, unique names, and which rows are exact.
 * Choosing for a tradeoff is checked for the facility counts it fixes. Choosing a row of another
 * model throws std::logic_error and leaves MEDIAN_ALG at its default. Reset_Run_Inputs restores
 * the run defaults, and ScopedValue puts a value back when its scope is left by an exception.
 */
#include "locavant/shell/run_setup.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/scoped_value.h"
#include "locavant/problem/algorithm_table.h"
#include "tests/locavant/fixture.h"

namespace locavant {
namespace {

// Every entry of the matrix, the diagonal included, is 1.
Problem Nodes(int n) {
  return fixture::Make_Problem(n, fixture::Matrix(n, std::vector<Int32>(n, 1)));
}

// What choosing each algorithm of the run form sets, by model and command-line name.
TEST(ChooseAlgorithm, SetsTheLetterClassAndSubstitution) {
  struct Case {
    char model;
    const char* name;
    char median_alg, fixed_alg;  // expected letters (the defaults 'M' and 'A' when untouched)
    std::uint8_t run_class;
    bool do_substitution, substitute;
  };
  const Case cases[] = {
      {kMaxCovering, "greedy", 'M', 'A', kHeuristicClass, false, false},
      {kMaxCovering, "substitution", 'M', 'A', kHeuristicClass, true, true},
      {kMaxCovering, "lagrangian", 'M', 'A', kExactClass, false, true},  // SUBSTITUTE_AT_END
      {kPMedian, "myopic", 'M', 'A', kHeuristicClass, false, false},
      {kPMedian, "exchange", 'E', 'A', kHeuristicClass, false, false},
      {kPMedian, "neighborhood", 'N', 'A', kHeuristicClass, false, false},
      {kPMedian, "lagrangian", 'L', 'A', kExactClass, false, false},
      {kPMedian, "lagrangian-plus", 'X', 'A', kExactClass, false, false},
      {kPMedian, "genetic", 'T', 'A', kHeuristicClass, false, false},
      {kFixedCharge, "add", 'M', 'A', kHeuristicClass, false, false},
      {kFixedCharge, "drop", 'M', 'D', kHeuristicClass, false, false},
      {kFixedCharge, "exchange", 'M', 'E', kHeuristicClass, false, false},
      {kFixedCharge, "neighborhood", 'M', 'N', kHeuristicClass, false, false},
      {kFixedCharge, "lagrangian", 'M', 'L', kExactClass, false, false},
      {kFixedCharge, "lagrangian-plus", 'M', 'X', kExactClass, false, false},
      {kSetCovering, "lagrangian", 'M', 'A', kExactClass, false, false},
      {kPCenter, "lagrangian", 'M', 'A', kExactClass, false, false},
      {kPartialSetCovering, "lagrangian", 'M', 'A', kExactClass, false, false},
      {kPartialPCenter, "lagrangian", 'M', 'A', kExactClass, false, false},
  };
  // Counted so that the check at the end ties these cases to the size of the table.
  std::size_t rows = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.model) + " " + c.name);
    Problem p = Nodes(4);
    // Set to true so that the covering Lagrangian row can be seen copying it into SUBSTITUTE,
    // while every other row leaves SUBSTITUTE false.
    p.SETTINGS.SUBSTITUTE_AT_END = true;
    p.MODEL_CODE = c.model;
    // Starting from the manual class shows that each row, and not a leftover value, sets the
    // class.
    p.RUN_ALG_CLASS = kManualClass;
    // false asks for the run form's list, not the tradeoff list.
    const AlgorithmInfo* a = Find_Algorithm(c.model, c.name, false);
    ASSERT_NE(a, nullptr);
    Choose_Algorithm(p, *a);
    EXPECT_EQ(p.MEDIAN_ALG, c.median_alg);
    EXPECT_EQ(p.FIXED_ALG, c.fixed_alg);
    EXPECT_EQ(p.RUN_ALG_CLASS, c.run_class);
    EXPECT_EQ(p.DO_SUBSTITUTION, c.do_substitution);
    EXPECT_EQ(p.SUBSTITUTE, c.substitute);
    ++rows;
  }
  // Every run-form row of these models is covered (the integrated model and the tradeoff row
  // are chosen with their model).
  std::size_t table_rows = 0;
  // A table row added for these models without a matching case here makes the two counts differ.
  for (const AlgorithmInfo& a : kAlgorithmTable)
    if (a.model != kIlm && a.model != kCoveringMedianTradeoff) ++table_rows;
  EXPECT_EQ(rows, table_rows);
}

TEST(AlgorithmTable, DefaultsNamesAndTheExactRowOfEveryModel) {
  struct Case {
    char model;
    const char* run_default;
    const char* tradeoff_default;  // nullptr: no tradeoff
  };
  const Case cases[] = {
      {kMaxCovering, "greedy", "greedy"},
      {kPMedian, "myopic", "myopic"},
      {kFixedCharge, "add", "add"},
      {kSetCovering, "lagrangian", nullptr},
      {kPCenter, "lagrangian", nullptr},
      {kPartialSetCovering, "lagrangian", nullptr},
      {kPartialPCenter, "lagrangian", nullptr},
      {kIlm, "lagrangian", nullptr},
      {kCoveringMedianTradeoff, "lagrangian", "lagrangian"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.model));
    // The false and true lookups give the run-form and tradeoff defaults; for a model with no
    // tradeoff list, the second lookup gives nullptr.
    ASSERT_NE(Default_Algorithm(c.model, false), nullptr);
    EXPECT_STREQ(Default_Algorithm(c.model, false)->option_name, c.run_default);
    const AlgorithmInfo* t = Default_Algorithm(c.model, true);
    if (c.tradeoff_default)
      EXPECT_STREQ(t->option_name, c.tradeoff_default);
    else
      EXPECT_EQ(t, nullptr);
    // Names are unique within a model, the Lagrangian rows are the exact ones, and only the
    // basic one shows the Lagrangian options (the stronger search has none).
    std::set<std::string> names;
    for (const AlgorithmInfo& a : Algorithms_Of(c.model)) {
      EXPECT_TRUE(names.insert(a.option_name).second) << a.option_name;
      // A row is exact exactly when its letter is kAlgLagrangian or kAlgLagrangianPlus, and only
      // the first of these sets kShowsLagOptions.
      EXPECT_EQ(a.alg_class == kExactClass,
                a.letter == kAlgLagrangian || a.letter == kAlgLagrangianPlus)
          << a.option_name;
      EXPECT_EQ((a.shows & kShowsLagOptions) != 0, a.letter == kAlgLagrangian) << a.option_name;
    }
    EXPECT_NE(Find_Algorithm(c.model, "lagrangian", false), nullptr);
  }
  // The tradeoff lists hold heuristics only, apart from the covering-median tradeoff.
  EXPECT_EQ(Find_Algorithm(kMaxCovering, "lagrangian", true), nullptr);
  EXPECT_EQ(Find_Algorithm(kPMedian, "genetic", true), nullptr);
  EXPECT_EQ(Find_Algorithm(kFixedCharge, "exchange", true), nullptr);
  // The p-median tradeoff list holds three rows. An unknown model has no rows, and a name from
  // another model is not found.
  EXPECT_EQ(Tradeoff_Algorithms(kPMedian).size(), 3u);
  EXPECT_TRUE(Algorithms_Of('?').empty());
  EXPECT_EQ(Find_Algorithm(kPMedian, "greedy", false), nullptr);
}

TEST(ChooseTradeoffAlgorithm, HeuristicsTraceEveryNumberTheExactTradeoffDoesNot) {
  Problem p = Nodes(6);
  p.MODEL_CODE = kMaxCovering;
  // Worked case on six nodes: the heuristic substitution row sets both facility counts to 6 and
  // turns on all three substitution flags.
  Choose_Tradeoff_Algorithm(p, *Find_Algorithm(kMaxCovering, "substitution", true));
  EXPECT_EQ(p.NUMB_TO_LOCATE, 6);
  EXPECT_EQ(p.NUMB_FIXED_TO_LOCATE, 6);
  EXPECT_TRUE(p.DO_SUBSTITUTION && p.SUBSTITUTE && p.SUBSTITUTE_EVERY_ITER);
  EXPECT_EQ(p.RUN_ALG_CLASS, kHeuristicClass);

  p.MODEL_CODE = kPMedian;
  // 'L' is set first to show that the neighborhood row puts EXCHANGE_WHEN back to 'E'.
  p.EXCHANGE_WHEN = 'L';
  Choose_Tradeoff_Algorithm(p, *Find_Algorithm(kPMedian, "neighborhood", true));
  EXPECT_EQ(p.MEDIAN_ALG, kAlgNeighborhood);
  EXPECT_EQ(p.EXCHANGE_WHEN, 'E');

  Problem q = Nodes(6);
  q.MODEL_CODE = kCoveringMedianTradeoff;
  // The exact covering-median tradeoff leaves NUMB_TO_LOCATE at 0 instead of setting it to the
  // node count.
  q.NUMB_TO_LOCATE = 0;
  Choose_Tradeoff_Algorithm(q, *Default_Algorithm(kCoveringMedianTradeoff, true));
  EXPECT_EQ(q.RUN_ALG_CLASS, kExactClass);
  EXPECT_EQ(q.NUMB_TO_LOCATE, 0);
}

// Choosing an algorithm of another model, or one the tradeoff form does not list, is a
// programming error in every build.
TEST(ChooseAlgorithm, RefusesARowOfAnotherModel) {
  Problem p = Nodes(4);
  p.MODEL_CODE = kPMedian;
  // Both calls throw: a fixed-charge row on a p-median problem, and a run-form-only row handed to
  // the tradeoff chooser.
  EXPECT_THROW(Choose_Algorithm(p, *Find_Algorithm(kFixedCharge, "drop", false)), std::logic_error);
  EXPECT_THROW(Choose_Tradeoff_Algorithm(p, *Find_Algorithm(kPMedian, "lagrangian", false)),
               std::logic_error);
  // After both throws, MEDIAN_ALG still holds its default 'M'.
  EXPECT_EQ(p.MEDIAN_ALG, 'M');
}

TEST(ResetRunInputs, StartsEveryRunInputOver) {
  Problem p = Nodes(5);
  p.NUMB_TO_LOCATE = p.NUMB_FIXED_TO_LOCATE = 3;
  p.COVER_TYPE = 'N';
  p.COVER_FRACTION = 0.5;
  p.NODES_TO_COVER = 2;
  p.UPPER_ESTIMATE = 70000;
  p.LOWER_ESTIMATE = 20000;
  // Expected after the reset: one facility for each count, no cover type, the full fraction 1,
  // every demand node to cover, and estimates of 10000 and 0.
  Reset_Run_Inputs(p);
  EXPECT_EQ(p.NUMB_TO_LOCATE, 1);
  EXPECT_EQ(p.NUMB_FIXED_TO_LOCATE, 1);
  EXPECT_EQ(p.COVER_TYPE, ' ');
  EXPECT_EQ(p.COVER_FRACTION, 1);
  EXPECT_EQ(p.NODES_TO_COVER, p.NUMB_DEMANDS);
  EXPECT_EQ(p.UPPER_ESTIMATE, 10000);
  EXPECT_EQ(p.LOWER_ESTIMATE, 0);
}

TEST(ScopedValue, PutsTheOldValueBackOnEveryExit) {
  bool flag = false;
  try {
    // The guard sets the flag when it is built. The throw leaves its scope, so the flag must read
    // false again after the catch.
    const suite::ScopedValue<bool> on(flag, true);
    EXPECT_TRUE(flag);
    throw std::runtime_error("leaving early");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(flag);
}

}  // namespace
}  // namespace locavant
