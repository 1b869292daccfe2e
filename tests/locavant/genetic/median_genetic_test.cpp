// The median genetic algorithm, by properties rather than pinned answers: reproducible from its
// seed, the seed sequence as the generator's rule gives it, every generation's best a feasible
// P-site set whose printed fitness is its objective and never worse than the generation before
// (one elite survives), near the published optima of OR-Library instances; the generation rules
// at their edges, and its settings as the table and the dispatcher see them.
#include "locavant/genetic/median_genetic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "locavant/problem/settings_table.h"
#include "locavant/shell/solve.h"
#include "tests/locavant/heuristics/run_support.h"
#include "tests/locavant/lagrangian/orlib_instances.h"

namespace locavant {
namespace {

using testing::Open_Set;
using testing::ScriptedRun;
using testing::Weighted_Distance;

// A random 40-node problem, called with 40, 40 and the data seed, set to the median model and the
// algorithm code these runs test; the default data seed keeps tests on one instance.
Problem Genetic_Problem(int P, std::uint32_t data_seed = 5) {
  Problem p = testing::Random_Problem(40, 40, data_seed);
  p.MODEL_CODE = 'M';
  p.MEDIAN_ALG = 'T';
  p.NUMB_TO_LOCATE = static_cast<Word>(P);
  return p;
}

// A snapshot of one run, since the same Problem is run again by some tests and its fields change.
struct Outcome {
  std::vector<std::string> lines;
  std::vector<int> open;
  Extended value = 0;
  Int32 generations = 0;
};

// A fatal result fails the test but still returns the snapshot, so later checks report too.
Outcome Run_GA(Problem& p) {
  ScriptedRun run;
  EXPECT_FALSE(Execute_Run(p, run.ctx).fatal);
  return {run.progress.lines, Open_Set(p), p.WEIGHTED_DISTANCE, p.GA_iteration};
}

// A generation's best as its three report lines give it.
struct Generation {
  int number = 0;
  Extended fitness = 0;
  std::vector<int> sites;
};

// Parses each "GA Iter: N Fitness: F" line with the "   Sites: ..." line after it, e.g. "GA Iter:
// 3 Fitness: 12,345.6" gives generation 3 and fitness 12345.6.
std::vector<Generation> Generations(const std::vector<std::string>& lines) {
  std::vector<Generation> generations;
  const std::string iter = "GA Iter: ", fitness = " Fitness: ", sites = "   Sites: ";
  // A header on the last line is skipped, since it has no sites line after it.
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    // rfind at position 0 is a prefix test.
    if (lines[k].rfind(iter, 0) != 0) continue;
    Generation g;
    const auto at = lines[k].find(fitness);
    g.number = std::stoi(lines[k].substr(iter.size(), at - iter.size()));
    std::string number = lines[k].substr(at + fitness.size());
    // Commas are removed because stold stops at the first one.
    std::erase(number, ',');
    g.fitness = std::stold(number);
    EXPECT_EQ(lines[k + 1].rfind(sites, 0), 0u) << lines[k + 1];
    std::istringstream list(lines[k + 1].substr(sites.size()));
    // Reads site numbers until extraction fails at the end of the line.
    for (int site; list >> site;) g.sites.push_back(site);
    generations.push_back(g);
  }
  return generations;
}

// The properties every run has: one report per generation 1..GA_iteration; each generation's
// best is P distinct nodes of the problem, its printed fitness (one decimal) is its objective
// recomputed from DIST, and it is never worse than the best of the generation before; the last
// one is the answer.
void Expect_Sound_Run(const Problem& p, const Outcome& out, int P) {
  const std::vector<Generation> generations = Generations(out.lines);
  // An ASSERT, since the per-generation checks below assume one report for each generation.
  ASSERT_EQ(static_cast<Int32>(generations.size()), out.generations);
  Extended previous = 0;
  for (std::size_t k = 0; k < generations.size(); ++k) {
    const Generation& g = generations[k];
    SCOPED_TRACE("generation " + std::to_string(g.number));
    EXPECT_EQ(g.number, static_cast<int>(k) + 1);
    ASSERT_EQ(static_cast<int>(g.sites.size()), P);
    // greater_equal finds the first pair whose earlier site is not below the later, e.g. {3,3} or
    // {5,2}; none means strictly ascending and so distinct.
    EXPECT_TRUE(std::adjacent_find(g.sites.begin(), g.sites.end(), std::greater_equal<>()) ==
                g.sites.end())
        << "sites not distinct and ascending";
    // With the sites ascending, bounding the first and the last bounds them all.
    EXPECT_GE(g.sites.front(), 1);
    EXPECT_LE(g.sites.back(), p.Numbnodes);
    const Extended value = Weighted_Distance(p, g.sites);
    // The tolerance 0.05 covers rounding to one printed decimal, plus a little floating slack.
    EXPECT_NEAR(static_cast<double>(g.fitness), static_cast<double>(value), 0.05 + 1e-9);
    if (k > 0) {
      // Relies on one elite surviving each generation.
      EXPECT_LE(value, previous) << "the best got worse";
    }
    previous = value;
  }
  // The last generation's best must be the final open set and carry its objective.
  EXPECT_EQ(generations.back().sites, out.open);
  EXPECT_EQ(previous, Weighted_Distance(p, out.open));
}

// Both improvement types; two problems from the same data seed must give identical lines, open
// sets and values.
TEST(MedianGenetic, SameSeedGivesTheSameHistoryAndAnswer) {
  for (const char imp : {'N', 'E'}) {
    Problem a = Genetic_Problem(5), b = Genetic_Problem(5);
    for (Problem* p : {&a, &b}) {
      p->SETTINGS.GA_no_2_improve = 3;
      p->SETTINGS.GA_imp_type = imp;
      p->SETTINGS.max_GA_Iteration = 30;
    }
    const Outcome first = Run_GA(a), second = Run_GA(b);
    EXPECT_EQ(first.lines, second.lines);
    EXPECT_EQ(first.open, second.open);
    EXPECT_EQ(first.value, second.value);
    // A run on the same problem after another one starts from the seed again.
    EXPECT_EQ(Run_GA(a).lines, first.lines);
  }
}

TEST(MedianGenetic, EveryGenerationsBestIsFeasibleAndNeverWorseThanTheOneBefore) {
  struct Case {
    int P;
    char father, date, imp;
    int improve;
    Extended mutation;
    Int32 seed;
  };
  // Cases cover both father and date rules, both improvement types, zero mutation, a negative seed
  // and the default seed; the last two differ only in seed.
  const Case cases[] = {{2, 'F', 'F', 'N', 0, 0.25L, 9873573}, {7, 'R', 'R', 'E', 5, 0.25L, 1},
                        {12, 'R', 'F', 'N', 20, 0.5L, -77},    {3, 'F', 'R', 'N', 0, 0, 12345},
                        {4, 'F', 'F', 'N', 0, 0.25L, 9873573}, {4, 'F', 'F', 'N', 0, 0.25L, 12345}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P " << c.P << " seed " << c.seed);
    Problem p = Genetic_Problem(c.P);
    p.SETTINGS.GA_randseed = c.seed;
    p.SETTINGS.GA_father_rule = c.father;
    p.SETTINGS.GA_date_rule = c.date;
    p.SETTINGS.GA_imp_type = c.imp;
    p.SETTINGS.GA_no_2_improve = c.improve;
    p.SETTINGS.GA_mutation_prob = c.mutation;
    p.SETTINGS.max_GA_Iteration = 40;
    const Outcome out = Run_GA(p);
    ASSERT_EQ(out.open.size(), static_cast<std::size_t>(c.P));
    EXPECT_TRUE(testing::Assignments_Consistent(p));
    // The stored WEIGHTED_DISTANCE must equal the objective recomputed for the open set.
    EXPECT_DOUBLE_EQ(static_cast<double>(out.value),
                     static_cast<double>(Weighted_Distance(p, out.open)));
    Expect_Sound_Run(p, out, c.P);
  }
}

// The initial population draws one site per call and nothing else, so the seed printed after it
// is GA_randseed stepped `Calls` times by seed := seed * 134775813 + 1 (mod 2^32).
TEST(MedianGenetic, TheSeedAfterTheInitialPopulationFollowsTheGeneratorsRule) {
  // Casting to uint32 makes -77 wrap to 4294967219, and unsigned arithmetic keeps each step mod
  // 2^32; seed 0 becomes 1, then 134775814.
  for (const Int32 seed : {9873573, 12345, -77, 0}) {
    SCOPED_TRACE(seed);
    Problem p = Genetic_Problem(4);
    p.SETTINGS.GA_randseed = seed;
    p.SETTINGS.max_GA_Iteration = 1;
    const Outcome out = Run_GA(p);
    ASSERT_GE(out.lines.size(), 3u);
    EXPECT_EQ(out.lines[0], "RandSeed: " + std::to_string(seed));
    ASSERT_EQ(out.lines[1].rfind("Calls:  ", 0), 0u);
    const long long calls = std::stoll(out.lines[1].substr(8));
    // At least P = 4 calls for each chromosome of the initial population.
    EXPECT_GE(calls, static_cast<long long>(p.SETTINGS.GA_init_pop_size) * 4);
    auto state = static_cast<std::uint32_t>(seed);
    for (long long k = 0; k < calls; ++k) state = state * 134775813u + 1u;
    // Cast back to Int32 to match the signed form the run prints.
    EXPECT_EQ(out.lines[2], "RandSeed: " + std::to_string(static_cast<Int32>(state)));
  }
}

TEST(MedianGenetic, GenerationLimitsAndTargetEndTheRunWhereTheyShould) {
  Problem p = Genetic_Problem(4);
  p.SETTINGS.max_GA_Iteration = 1;
  Outcome out = Run_GA(p);
  EXPECT_EQ(out.generations, 1);
  EXPECT_EQ(out.open.size(), 4u);
  EXPECT_EQ(out.lines.front(), "RandSeed: 9873573");
  EXPECT_EQ(out.lines[1].rfind("Calls:  ", 0), 0u);

  p.SETTINGS.max_GA_Iteration = 200;
  p.SETTINGS.GA_gen_no_improvement = 0;
  // With GA_gen_no_improvement 0 the run ends at generation 2 though the limit is 200.
  EXPECT_EQ(Run_GA(p).generations, 2);

  p.SETTINGS.GA_gen_no_improvement = 50;
  p.SETTINGS.GA_use_target = true;
  // The no-improvement limit is raised so only the target ends the run; a target of 1e30 stops it
  // at generation 2.
  p.SETTINGS.GA_target_value = 1e30L;
  EXPECT_EQ(Run_GA(p).generations, 2);
}

// With P = 1, Execute_Run shows a dialog, sets MEDIAN_ALG to 'M' and still opens one site.
TEST(MedianGenetic, OneFacilitySwitchesToMyopic) {
  Problem p = Genetic_Problem(1);
  ScriptedRun run;
  ASSERT_FALSE(Execute_Run(p, run.ctx).fatal);
  ASSERT_FALSE(run.dialogs.Texts().empty());
  EXPECT_EQ(run.dialogs.Texts().front(),
            "Switching from Genetic Algorithm\rto Myopic Algorithm since you\rare only locating "
            "one facility");
  EXPECT_EQ(p.MEDIAN_ALG, 'M');
  EXPECT_EQ(Open_Set(p).size(), 1u);
}

// Genes are filled from position 1 in list order; position 0 is left as constructed.
Chromosome Sites(std::initializer_list<int> sites) {
  Chromosome c;
  int k = 0;
  for (int s : sites) c.genes[++k] = static_cast<Word>(s);
  return c;
}

TEST(MedianGenetic, CompatibilityAndCrossoverFollowTheStretchesInStep) {
  const Chromosome a = Sites({2, 5, 9, 14}), b = Sites({3, 7, 8, 20});
  // Gaps: min(5,7)-max(2,3) = 2, min(9,8)-max(5,7) = 1, min(14,20)-max(9,8) = 5.
  const Compatibility cp = GA_Compatibility(a, b, 4);
  // c is the sum of the gaps above, 2 + 1 + 5 = 8; for a with itself they are 3 + 4 + 5 = 12.
  EXPECT_EQ(cp.c, 8);
  EXPECT_EQ(cp.ratio, Extended(8) / 11);
  EXPECT_EQ(GA_Compatibility(a, Sites({15, 16, 17, 18}), 4).ratio, Extended(0) / -1);
  EXPECT_EQ(GA_Compatibility(Sites({4, 5}), Sites({5, 6}), 2).ratio, Extended(-0.1L));

  const Compatibility same = GA_Compatibility(a, a, 4);
  EXPECT_EQ(same.c, 12);
  EXPECT_EQ(same.ratio, 1);
  suite::Random rng;
  for (std::uint32_t seed = 1; seed < 40; ++seed) {
    rng.seed = seed;
    Chromosome x, y;
    // Crossing a with itself must give a back as the first child for every seed.
    GA_Crossover(rng, a, a, same.c, 4, x, y);
    EXPECT_TRUE(std::equal(x.genes.begin() + 1, x.genes.begin() + 5, a.genes.begin() + 1));
    rng.seed = seed;
    // Reseeded so this crossover starts from the same generator state as the one above; both
    // children must stay strictly ascending.
    GA_Crossover(rng, a, b, cp.c, 4, x, y);
    for (int k = 2; k <= 4; ++k) {
      EXPECT_LT(x.genes[k - 1], x.genes[k]);
      EXPECT_LT(y.genes[k - 1], y.genes[k]);
    }
    // The cut always happens: the last position comes from the other parent.
    EXPECT_EQ(x.genes[4], 20);
    EXPECT_EQ(y.genes[4], 14);
  }
}

TEST(MedianGenetic, SettingsComeFromTheTableAndFollowThePopulationSize) {
  Problem p;
  EXPECT_EQ(p.SETTINGS.GA_Pop_size, 50);
  EXPECT_EQ(p.SETTINGS.GA_randseed, 9873573);
  EXPECT_EQ(p.SETTINGS.GA_father_rule, 'F');
  std::string error;
  ASSERT_TRUE(Set_Setting_From_Text(p, "GA_no_2_improve", "40", error));
  ASSERT_TRUE(Set_Setting_From_Text(p, "GA_Pop_size", "20", error));
  // Population size 20 gives mother size 4 (default 50 gives 10) and brings GA_no_2_improve down
  // from 40 to 20.
  EXPECT_EQ(p.SETTINGS.GA_mother_size, 4);
  EXPECT_EQ(p.SETTINGS.GA_no_2_improve, 20);
  EXPECT_EQ(p.SETTINGS.GA_init_pop_size, 150);
  ASSERT_TRUE(Set_Setting_From_Text(p, "GA_init_pop_size", "20", error));
  // A rejected value leaves the setting at 20 and puts the range in the error text.
  EXPECT_FALSE(Set_Setting_From_Text(p, "GA_init_pop_size", "19", error));
  EXPECT_EQ(error, "Invalid Parameter Value.  Must have 20 <= X <= 300");
  EXPECT_EQ(p.SETTINGS.GA_init_pop_size, 20);
  EXPECT_FALSE(Set_Setting_From_Text(p, "GA_mutation_prob", "0.75", error));
  EXPECT_EQ(error, "Invalid Parameter Value.  Must have 0.00 <= X <= 0.50");
  ASSERT_TRUE(Set_Setting_From_Text(p, "GA_Pop_size", "100", error));
  // Raising the population size to 100 raised GA_init_pop_size from 20 to 100.
  EXPECT_EQ(p.SETTINGS.GA_init_pop_size, 100);
  EXPECT_FALSE(Set_Setting_From_Text(p, "GA_date_rule", "X", error));
  // Resetting restores the derived defaults as well.
  Reset_All_Settings(p);
  EXPECT_EQ(p.SETTINGS.GA_init_pop_size, 150);
  EXPECT_EQ(p.SETTINGS.GA_mother_size, 10);
}

// Settings changed through the table apply to the next Execute_Run on the same problem.
TEST(MedianGenetic, ChangedSettingsChangeTheNextRun) {
  Problem p = Genetic_Problem(5);
  const Outcome before = Run_GA(p);
  std::string error;
  ASSERT_TRUE(Set_Setting_From_Text(p, "max_GA_Iteration", "1", error));
  EXPECT_EQ(Run_GA(p).generations, 1);
  ASSERT_TRUE(Set_Setting_From_Text(p, "max_GA_Iteration", "200", error));
  ASSERT_TRUE(Set_Setting_From_Text(p, "GA_randseed", "-77", error));
  const Outcome other = Run_GA(p);
  EXPECT_EQ(other.lines.front(), "RandSeed: -77");
  EXPECT_NE(other.lines, before.lines);
}

// Near the published optimum (README of tests/data/orlib) and never below it: within 5% with the
// default settings, within 1% when three chromosomes a generation are improved by the exchange
// search.
TEST(MedianGenetic, OrLibraryInstancesEndNearTheirPublishedOptima) {
  struct Case {
    const char* name;
    int improve;
    // The allowed ratio to the optimum: with 1.05 an optimum of 1000 allows at most 1050.
    Extended within;
  };
  const Case cases[] = {{"pmed1", 0, 1.05L}, {"pmed2", 0, 1.05L}, {"pmed4", 0, 1.05L},
                        {"pmed1", 3, 1.01L}, {"pmed2", 3, 1.01L}, {"pmed3", 3, 1.01L},
                        {"pmed4", 3, 1.01L}, {"pmed5", 3, 1.01L}};
  const auto dir =
      orlib::Test_Instances("orlib-genetic", {"pmed1", "pmed2", "pmed3", "pmed4", "pmed5"});
  // Test_Instances gives an empty result when the conversion fails, which ends the test here.
  ASSERT_TRUE(dir) << "tests/data/orlib could not be converted";
  const auto expected = orlib::Expected(*dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.name << " improving " << c.improve);
    ASSERT_TRUE(expected.contains(c.name));
    const orlib::Instance& inst = expected.at(c.name);
    auto p = std::make_unique<Problem>(orlib::Load(*dir, inst));
    p->MODEL_CODE = 'M';
    p->MEDIAN_ALG = 'T';
    p->NUMB_TO_LOCATE = static_cast<Word>(inst.p);
    if (c.improve > 0) {
      p->SETTINGS.GA_imp_type = 'E';
      p->SETTINGS.GA_no_2_improve = c.improve;
    }
    const Outcome out = Run_GA(*p);
    ASSERT_EQ(out.open.size(), static_cast<std::size_t>(inst.p));
    Expect_Sound_Run(*p, out, inst.p);
    EXPECT_EQ(out.value, Weighted_Distance(*p, out.open));
    // A value below the optimum would mean a wrong objective.
    EXPECT_GE(out.value, inst.expected);
    EXPECT_LE(out.value, inst.expected * c.within) << static_cast<double>(out.value);
  }
}

}  // namespace
}  // namespace locavant
