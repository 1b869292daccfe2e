#pragma once
// The median genetic algorithm: chromosomes are the ascending site lists of P facilities, parents
// pair by dating, one-point crossover along the stretches where both lists run in step, one
// elite survives, no duplicate enters a generation, and a few chromosomes may be improved by the
// median neighborhood or exchange search each generation. Every draw comes from p.RANDOM, seeded
// with GA_randseed at the start of the run, so a run is reproducible.
#include <string>
#include <vector>

#include "locavant/problem/problem.h"
#include "locavant/problem/run_context.h"

namespace locavant {

struct Chromosome {
  explicit Chromosome(int P = kMaxNodes) : genes(static_cast<std::size_t>(P) + 1) {}
  std::vector<Word> genes;  // genes[1..P], strictly ascending
  Extended fitness = 0;
};

// The P-median objective of sites[1..P]: each demand node, in node order, at its nearest site.
Extended GA_Fitness(const Problem& p, const Chromosome& c, int P);

struct Compatibility {
  suite::Int32 c = 0;  // total length of the stretches where both lists hold k - 1 sites
  Extended ratio = 0;  // c over the common span, -0.1 when the span is empty
};
Compatibility GA_Compatibility(const Chromosome& a, const Chromosome& b, int P);

// Crossover of father a and mother b with compatibility c (at least 1): x starts with a's
// sites, y with b's; both cut at the position where the running gap sum reaches a drawn
// threshold.
void GA_Crossover(suite::Random& rng, const Chromosome& a, const Chromosome& b, suite::Int32 c,
                  int P, Chromosome& x, Chromosome& y);

// The three lines reporting a generation.
std::vector<std::string> GA_Generation_Report(int generation, const Chromosome& best, int P);

// The run: leaves the best chromosome found as the solution (LOCATED, the assignment, NTIMES)
// and GA_iteration, GA_start_time, GA_end_time. Needs P >= 1 and the nearest-site lists.
void Median_Genetic(Problem& p, RunContext& ctx, int P);

}  // namespace locavant
