/*
 * Runs Run_Model end to end through a ScriptedRun, whose dialogs, progress lines and clock
 * readings are recorded for the checks. Each heuristic of each model must finish with one
 * completion message. Its open set must agree with NUMB_OPEN, the weighted distance, the
 * assignments and per-node cover counts. Failure, abort, algorithm-switch and clock-wrap paths are
 * checked next. Public OR-Library p-median and capacitated instances are then compared against
 * their known optima within a percentage.
 */
#include "locavant/shell/solve.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "locavant/heuristics/fixed_charge.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/loading.h"
#include "locavant/problem/status_file.h"
#include "tests/locavant/heuristics/run_support.h"
#include "tests/locavant/lagrangian/orlib_instances.h"

namespace locavant {
namespace {

namespace fs = std::filesystem;
using testing::Open_Set;
using testing::ScriptedRun;
using testing::Weighted_Distance;

Problem Small_Problem() {
  Problem p = testing::Random_Problem(20, 16, 4242);
  fixture::Set_Coverage(p, 3);
  return p;
}

TEST(Execute, HeuristicRunsOfEachModelEndWithAConsistentSolution) {
  struct Case {
    char model;
    char alg;
    int number;
  };
  for (const Case c :
       {Case{'C', 'G', 4}, Case{'M', 'M', 4}, Case{'M', 'E', 4}, Case{'M', 'N', 4},
        Case{'F', 'A', -1}, Case{'F', 'D', 3}, Case{'F', 'E', -1}, Case{'F', 'N', -1}}) {
    SCOPED_TRACE(std::string(1, c.model) + c.alg);
    Problem p = Small_Problem();
    p.MODEL_CODE = c.model;
    p.RUN_ALG_CLASS = 0;
    p.MEDIAN_ALG = c.alg;
    p.FIXED_ALG = c.alg;
    // NUMB_TO_LOCATE gets 0 for the -1 cases. Only the signed NUMB_FIXED_TO_LOCATE carries -1,
    // which leaves the count to the fixed-charge heuristic.
    p.NUMB_TO_LOCATE = static_cast<Word>(c.number > 0 ? c.number : 0);
    p.NUMB_FIXED_TO_LOCATE = c.number;
    ScriptedRun run;
    const RunResult out = Run_Model(p, run.ctx);
    EXPECT_FALSE(out.Failed());
    EXPECT_TRUE(out.results_enabled);
    EXPECT_TRUE(out.exchange_enabled);
    // A clean run shows only the information dialog kExecutionCompleted.
    ASSERT_EQ(run.dialogs.log.size(), 1u);
    EXPECT_EQ(run.dialogs.log[0].text, kExecutionCompleted);
    EXPECT_EQ(run.dialogs.log[0].kind, suite::MessageKind::Information);
    EXPECT_EQ(p.SOLVED_MODEL, c.model);
    EXPECT_FALSE(p.STOP_RUN);
    const auto open = Open_Set(p);
    ASSERT_FALSE(open.empty());
    EXPECT_EQ(p.NUMB_OPEN, open.size());
    if (c.model != 'F') {
      EXPECT_EQ(open.size(), static_cast<std::size_t>(c.number));
    }
    // A fixed-charge run chooses its own count and writes it back into NUMB_TO_LOCATE.
    if (c.model == 'F') {
      EXPECT_EQ(p.NUMB_TO_LOCATE, open.size());
    }
    EXPECT_NEAR(static_cast<double>(p.WEIGHTED_DISTANCE),
                static_cast<double>(Weighted_Distance(p, open)), 1e-6);
    EXPECT_TRUE(testing::Assignments_Consistent(p));
    EXPECT_FALSE(p.FAR_CONSTANT_IN_USE);
    // Cover counts match the open set.
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
      int covers = 0;
      // Within_Coverage is added as 0 or 1, so NTIMES must equal how many open sites lie within
      // the coverage distance of demand i.
      for (int j : open) covers += Within_Coverage(p.COVERAGE_DISTANCE, p.DIST[i][j]);
      EXPECT_EQ(p.NODE[i].NTIMES, covers) << i;
    }
    EXPECT_FALSE(run.progress.lines.empty());
  }
}

// Setting DIST_WEIGHT to 5 turns the far constant on for a median run, and the following
// fixed-charge run on the same problem must turn it off again.
TEST(Execute, FarConstantFollowsTheMedianWeight) {
  Problem p = Small_Problem();
  p.MODEL_CODE = 'M';
  p.MEDIAN_ALG = 'M';
  p.NUMB_TO_LOCATE = 2;
  p.DIST_WEIGHT = 5;
  ScriptedRun run;
  Run_Model(p, run.ctx);
  EXPECT_TRUE(p.FAR_CONSTANT_IN_USE);
  p.MODEL_CODE = 'F';
  p.FIXED_ALG = 'A';
  Run_Model(p, run.ctx);
  EXPECT_FALSE(p.FAR_CONSTANT_IN_USE);
}

// The exact class has no solver for 'D'. The run must show kNotAvailable then kFatalError with one
// beep, and leave node statuses and RUN_ALG_CLASS as they were.
TEST(Execute, MissingExactSolverIsAFatalErrorThatKeepsTheStatuses) {
  Problem p = Small_Problem();
  p.MODEL_CODE = 'D';  // the covering-median tradeoff's code: no exact solver of its own
  p.RUN_ALG_CLASS = 2;
  p.NODE[3].STATUS = 1;
  p.NODE[4].STATUS = -1;
  ScriptedRun run;
  const RunResult out = Run_Model(p, run.ctx);
  EXPECT_TRUE(out.Failed());
  EXPECT_FALSE(out.results_enabled);
  EXPECT_TRUE(p.STOP_RUN);
  const std::vector<std::string> expected = {kNotAvailable, kFatalError};
  EXPECT_EQ(run.dialogs.Texts(), expected);
  EXPECT_EQ(run.dialogs.beeps, 1);
  EXPECT_EQ(p.NODE[3].STATUS, 1);
  EXPECT_EQ(p.NODE[4].STATUS, -1);
  EXPECT_EQ(p.RUN_ALG_CLASS, 2);
}

// An aborted center search keeps its answer as a heuristic one; a finished one stays exact.
TEST(Execute, AbortedCenterSearchLeavesAHeuristicSolution) {
  bool saw_abort = false;
  // Sweeping the abort point over 0..40 polls covers both finished and aborted searches. An
  // aborted one is demoted to class 0, and saw_abort proves at least one abort happened.
  for (int polls = 0; polls <= 40; ++polls) {
    SCOPED_TRACE(polls);
    Problem p = Small_Problem();
    p.MODEL_CODE = 'P';
    p.RUN_ALG_CLASS = 2;
    p.NUMB_TO_LOCATE = 3;
    ScriptedRun run;
    run.progress.abort_after_polls = polls;
    const RunResult out = Run_Model(p, run.ctx);
    const bool aborted = out.Stopped_By_User();
    saw_abort = saw_abort || aborted;
    EXPECT_EQ(p.RUN_ALG_CLASS, aborted ? 0 : 2);
    // A finished search proved its distance and hands back its sites.
    EXPECT_EQ(out.status, aborted ? RunStatus::StoppedByUser : RunStatus::Proved);
    if (!aborted) {
      EXPECT_EQ(out.located.size(), 3u);
    }
  }
  EXPECT_TRUE(saw_abort);
}

TEST(Execute, FailedCenterRunStillNotesTheChangedCoverageDistance) {
  Problem p = Small_Problem();
  p.MODEL_CODE = 'P';
  p.RUN_ALG_CLASS = 2;
  // One facility more than there are nodes makes the center run fail.
  p.NUMB_TO_LOCATE = static_cast<Word>(p.Numbnodes + 1);  // refused: a fatal run
  ScriptedRun run;
  EXPECT_TRUE(Run_Model(p, run.ctx).Failed());
  const auto& log = run.dialogs.log;
  ASSERT_GE(log.size(), 2u);
  // On this failure the fatal error is second to last, followed by the warning about the changed
  // coverage distance.
  EXPECT_EQ(log[log.size() - 2].text, kFatalError);
  const suite::LoggedMessage note{suite::MessageKind::Warning,
                                  "Note that the COVERAGE DISTANCE is likely to have changed.\rBe "
                                  "sure to change it back before running other models."};
  EXPECT_EQ(log.back(), note);
}

TEST(Execute, GeneticWithOneFacilitySwitchesToMyopic) {
  Problem p = Small_Problem();
  p.MODEL_CODE = 'M';
  // Algorithm 'T' with one facility is switched to 'M', and the switch is announced as the first
  // dialog.
  p.MEDIAN_ALG = 'T';
  p.NUMB_TO_LOCATE = 1;
  ScriptedRun run;
  EXPECT_FALSE(Run_Model(p, run.ctx).Failed());
  EXPECT_EQ(run.dialogs.log[0].text,
            "Switching from Genetic Algorithm\rto Myopic Algorithm since you\rare only locating "
            "one facility");
  EXPECT_EQ(p.MEDIAN_ALG, 'M');
  EXPECT_EQ(Open_Set(p).size(), 1u);
}

TEST(Execute, RunTimeCrossesMidnight) {
  Problem p = Small_Problem();
  p.MODEL_CODE = 'M';
  p.MEDIAN_ALG = 'M';
  p.NUMB_TO_LOCATE = 2;
  ScriptedRun run;
  run.clock.now = 86399.0;
  // Readings of 86399 then 1.0 give 1 + 86400 - 86399 = 2 seconds, so the run time must wrap past
  // midnight rather than go negative.
  run.clock.step = -86398.0;  // the second reading is 1.0, just after midnight
  Run_Model(p, run.ctx);
  EXPECT_DOUBLE_EQ(Run_Seconds(p), 2.0);
}

// --- Public benchmark instances with known optima (tests/data/orlib) ---

std::optional<orlib::Instance> Converted(const std::string& name, fs::path& dir) {
  // Converts the nine benchmark files into a test directory and returns it through dir. It returns
  // nullopt when conversion fails or when name has no expected-optimum row.
  const auto converted = orlib::Test_Instances(
      "orlib", {"pmed1", "pmed2", "pmed3", "pmed4", "pmed5", "cap71", "cap72", "cap73", "cap74"});
  if (!converted) return std::nullopt;
  dir = *converted;
  const auto rows = orlib::Expected(dir);
  if (!rows.contains(name)) return std::nullopt;
  return rows.at(name);
}

// Picks each file's role by suffix. "-sites.net" must be tested before ".net", since such names
// also end in ".net". Files with other suffixes are skipped, and any refused selection or failed
// load returns false.
bool Load(Problem& p, const fs::path& dir, const orlib::Instance& inst, suite::Dialogs& dialogs) {
  LoadChoices c;
  Choose_Metric(c, 'N');
  for (const std::string& f : inst.files) {
    const std::string path = (dir / f).string();
    if (f.ends_with("-sites.net")) {
      if (Select_Extra_File(c, path, dialogs) != SelectStatus::Accepted) return false;
    } else if (f.ends_with(".net")) {
      if (Select_Demand_File(c, path, dialogs) != SelectStatus::Accepted) return false;
    } else if (f.ends_with(".ned")) {
      if (Select_Distance_File(c, path, dialogs) != SelectStatus::Accepted) return false;
    }
  }
  return Load_Data(p, c, dialogs) == LoadStatus::Loaded;
}

TEST(OrLibrary, MyopicWithExchangeEveryIterationIsWithinTwoPercent) {
  for (const std::string name : {"pmed1", "pmed2", "pmed3", "pmed4", "pmed5"}) {
    SCOPED_TRACE(name);
    fs::path dir;
    const auto inst = Converted(name, dir);
    ASSERT_TRUE(inst) << "tests/data/orlib could not be converted";
    auto p = std::make_unique<Problem>();
    ScriptedRun run;
    ASSERT_TRUE(Load(*p, dir, *inst, run.dialogs));
    Prepare_Coverage(*p);
    p->MODEL_CODE = 'M';
    p->MEDIAN_ALG = 'E';
    p->EXCHANGE_WHEN = 'E';
    // p comes from the instance's expected row, so the open set must contain exactly that many
    // sites.
    p->NUMB_TO_LOCATE = static_cast<Word>(inst->p);
    ASSERT_FALSE(Run_Model(*p, run.ctx).Failed());
    const auto open = Open_Set(*p);
    ASSERT_EQ(open.size(), p->NUMB_TO_LOCATE);
    const long double value = Weighted_Distance(*p, open);
    EXPECT_EQ(p->WEIGHTED_DISTANCE, value);
    const auto optimum = static_cast<long double>(inst->expected);
    EXPECT_GE(value, optimum);
    // The result may not beat the proven optimum and may exceed it by at most 2 percent.
    EXPECT_LE(value, optimum * 1.02L) << "value " << static_cast<double>(value);
  }
}

TEST(OrLibrary, AddWithExchangeIsWithinOnePercent) {
  for (const std::string name : {"cap71", "cap72", "cap73", "cap74"}) {
    SCOPED_TRACE(name);
    fs::path dir;
    const auto inst = Converted(name, dir);
    ASSERT_TRUE(inst) << "tests/data/orlib could not be converted";
    auto p = std::make_unique<Problem>();
    ScriptedRun run;
    ASSERT_TRUE(Load(*p, dir, *inst, run.dialogs));
    // The ".FOR" status file marks which nodes may be opened before coverage is prepared.
    ASSERT_TRUE(Read_Node_File(*p, kStatusFile, (dir / (name + ".FOR")).string(), run.dialogs));
    Prepare_Coverage(*p);
    p->MODEL_CODE = 'F';
    p->FIXED_ALG = 'E';
    p->ADD_DROP_FIRST = 'A';
    p->NUMB_FIXED_TO_LOCATE = -1;
    ASSERT_FALSE(Run_Model(*p, run.ctx).Failed());
    const auto open = Open_Set(*p);
    // Candidate sites are numbered after the customers, so any open index at or below NUMB_DEMANDS
    // is a customer.
    for (int j : open) EXPECT_GT(j, p->NUMB_DEMANDS) << "a customer node was opened";
    const long double cost = testing::Fixed_Cost_Of(*p, open);
    // The solver's total cost must match the cost recomputed from the open set, before the 1
    // percent bound is checked.
    EXPECT_EQ(fixed_total_cost(*p), cost);
    const auto optimum = static_cast<long double>(inst->expected);
    EXPECT_GE(cost, optimum);
    EXPECT_LE(cost, optimum * 1.01L) << "cost " << static_cast<double>(cost);
  }
}

}  // namespace
}  // namespace locavant
