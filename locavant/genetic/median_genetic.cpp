/*
 * Runs a genetic search for P sites that minimise each demand node's demand times its distance to
 * the nearest chosen site. A chromosome holds P distinct node numbers in genes[1..P], kept sorted
 * so that compatibility and crossover can compare two chromosomes position by position. GeneticRun
 * draws an initial population and keeps its best N as the first generation. Each later generation
 * keeps the best member unchanged, then fills with distinct children bred from selected fathers
 * and their compatible dates, and a few members are improved by a local search on the problem's
 * shared node state. The run stops at the generation limit, after too many generations without
 * improvement, or when the target is reached, and the best chromosome is written back as the
 * problem's solution.
 */
#include "locavant/genetic/median_genetic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/format.h"
#include "common/quick_sort.h"
#include "locavant/heuristics/median.h"
#include "locavant/problem/coverage.h"

namespace locavant {

using suite::Int32;

namespace {

// Slot 0 of each array is unused, since populations, order and tables are indexed from 1, so up to
// 300 members fit.
constexpr int kSlots = 301;  // slots 1..300 of each population array (population sizes)
// A member's date list holds at most this many partners, and GA_mother_size is compared against
// its count.
constexpr int kMostDates = 10;
// Date_Partners gives up on a father after this many incompatible partners.
constexpr int kMostFailures = 10;
// Fathers tried in a row without a child admitted before the generation is completed from the
// current one: a population that can no longer produce anything new would never fill.
constexpr int kStallLimit = 1000;

// partner is a population slot; c is the pair's compatibility sum, used both as the weight for
// picking a mother and as the crossover's cut range.
struct Date {
  Word partner = 0;
  Int32 c = 0;
};
struct DateList {
  int count = 0;
  std::array<Date, kMostDates> entry{};
  bool Holds(int slot) const {
    for (int k = 0; k < count; ++k)
      if (entry[k].partner == slot) return true;
    return false;
  }
};

void Append_Lines(suite::Progress& progress, const std::vector<std::string>& lines) {
  for (const auto& line : lines) progress.Add_Line(line);
  progress.Move_Selection(static_cast<int>(lines.size()));
}

// Looks only at the first P genes, so it also serves a chromosome still being filled; with P=0
// nothing is held.
bool Holds_Site(const Chromosome& c, int P, int site) {
  for (int k = 1; k <= P; ++k)
    if (c.genes[k] == site) return true;
  return false;
}

// Genes are 1-based, so index 0 stays out of the sort.
void Sort_Genes(Chromosome& c, int P) {
  std::sort(c.genes.begin() + 1, c.genes.begin() + P + 1);
}

// Because genes are kept sorted, two chromosomes with the same site set compare equal here.
bool Same(const Chromosome& a, const Chromosome& b, int P) {
  return a.fitness == b.fitness &&
         std::equal(a.genes.begin() + 1, a.genes.begin() + P + 1, b.genes.begin() + 1);
}

class GeneticRun {
 public:
  GeneticRun(Problem& p, RunContext& ctx, int P)
      : p_(p), ctx_(ctx), s_(p.SETTINGS), rng_(p.RANDOM), P_(P), N_(s_.GA_Pop_size) {}

  void Run();

 private:
  int Genes() const { return std::max(P_, kMaxNodes); }
  // Below gives values under its argument, so adding 1 yields node numbers from 1 to Numbnodes.
  int Draw_Site() { return static_cast<int>(rng_.Below(p_.Numbnodes)) + 1; }
  void Evaluate(Chromosome& c) { c.fitness = GA_Fitness(p_, c, P_); }
  void Initial_Population();
  void Sort_Population();
  void Build_Rank_Table();
  void Build_Fitness_Table();
  int Select(char rule);
  void Date_Partners(int t);
  void Mutate(Chromosome& c);
  bool Admit(const Chromosome& c);
  void Next_Generation();
  void Improve();
  void Make_Current(const Chromosome& c);
  // Every demand node to the first of c's sites, in ascending order, strictly nearer than its
  // ASSIGNED_DIST.
  void Assign_To_Sites(const Chromosome& c);
  void Write_Solution(const Chromosome& c);
  std::vector<std::string> Report() const {
    return GA_Generation_Report(p_.GA_iteration, population_[order_[1]], P_);
  }

  Problem& p_;
  RunContext& ctx_;
  const Settings& s_;
  suite::Random& rng_;
  const int P_;
  const int N_;
  std::vector<Chromosome> offspring_ = std::vector<Chromosome>(kSlots, Chromosome(Genes()));
  std::vector<Chromosome> population_ = std::vector<Chromosome>(kSlots, Chromosome(Genes()));
  std::array<Word, kSlots> order_{};
  std::array<DateList, kSlots> dates_{};
  std::array<Extended, kSlots> rank_table_{}, fitness_table_{};
  int admitted_ = 0;
};

// Uses offspring_ as scratch. Each gene is redrawn until it is not among those already accepted,
// so every chromosome gets P distinct sites. The number of draws this took is reported; for
// example, P=3 with two repeats takes 5 draws.
void GeneticRun::Initial_Population() {
  long long calls = 0;
  for (int slot = 1; slot <= s_.GA_init_pop_size; ++slot) {
    Chromosome& c = offspring_[slot];
    int accepted = 0;
    while (accepted < P_) {
      const int site = Draw_Site();
      ++calls;
      if (!Holds_Site(c, accepted, site)) c.genes[++accepted] = static_cast<Word>(site);
    }
    Sort_Genes(c, P_);
    Evaluate(c);
  }
  Append_Lines(ctx_.progress, {"Calls:  " + std::to_string(calls)});
}

// order_ receives the slots by ascending fitness, so order_[1] is the best (lowest) member; the
// order check in Run relies on this.
void GeneticRun::Sort_Population() {
  std::array<Extended, kSlots> keys{};
  for (int s = 1; s <= N_; ++s) keys[s] = population_[s].fitness;
  suite::Quick_Sort_Extended(1, N_, keys, order_);
}

// Builds cumulative rank weights in which rank m weighs N+1-m out of N(N+1)/2. With N=3 the total
// is 6 and the table reads 3/6, 5/6, 1, so the top-ranked member is picked half the time.
void GeneticRun::Build_Rank_Table() {
  const Extended total = static_cast<Extended>(N_) * (N_ + 1) / 2;
  Extended sum = 0;
  for (int m = 1; m <= N_; ++m) {
    sum += static_cast<Extended>(N_ + 1 - m) / total;
    rank_table_[m] = sum;
  }
}

// Builds cumulative weights by slot rather than by rank. Each member weighs base minus its
// fitness, where base is the worst fitness plus the best-to-worst gap. With fitness 10, 15 and 20
// the base is 30, the weights are 20, 15 and 10, and the table reads 20/45, 35/45, 1.
void GeneticRun::Build_Fitness_Table() {
  const Extended best = population_[order_[1]].fitness;
  const Extended worst = population_[order_[N_]].fitness;
  const Extended base = 2 * worst - best;
  Extended total = 0;
  for (int s = 1; s <= N_; ++s) total += base - population_[s].fitness;
  Extended sum = 0;
  for (int s = 1; s <= N_; ++s) {
    sum += base - population_[s].fitness;
    // A generation of equal fitness has no weights: every slot is then equally likely.
    fitness_table_[s] = total > 0 ? sum / total : static_cast<Extended>(s) / N_;
  }
}

// Binary search for the first entry not below x; the search always ends within 1..N. The fitness
// table is indexed by slot, so its result is returned as is, while the rank table is indexed by
// position and is mapped through order_.
int GeneticRun::Select(char rule) {
  const double x = rng_.Real();
  const auto& table = rule == 'F' ? fitness_table_ : rank_table_;
  int lo = 1, hi = N_;
  while (lo != hi) {
    const int mid = (lo + hi) / 2;
    if (x <= table[mid])
      hi = mid;
    else
      lo = mid + 1;
  }
  return rule == 'F' ? lo : order_[lo];
}

// Dates are recorded on both sides, but on u only while u has room. Lists are cleared once per
// generation, so a later father may already find dates made by earlier ones.
void GeneticRun::Date_Partners(int t) {
  int failures = 0;
  while (dates_[t].count < s_.GA_mother_size && failures < kMostFailures) {
    int u;
    do {
      u = Select(s_.GA_date_rule);
    } while (u == t || dates_[t].Holds(u));
    const Compatibility cp = GA_Compatibility(population_[t], population_[u], P_);
    // A pair counts as compatible only when its ratio strictly exceeds min_GA_Compatibility.
    if (cp.ratio > s_.min_GA_Compatibility) {
      dates_[t].entry[dates_[t].count++] = {static_cast<Word>(u), cp.c};
      if (dates_[u].count < s_.GA_mother_size)
        dates_[u].entry[dates_[u].count++] = {static_cast<Word>(t), cp.c};
    } else {
      ++failures;
    }
  }
}

// With probability GA_mutation_prob, one gene chosen among 1..P is replaced by a site the child
// lacks, and the genes are then re-sorted.
void GeneticRun::Mutate(Chromosome& c) {
  if (rng_.Real() >= s_.GA_mutation_prob) return;
  const int k = static_cast<int>(rng_.Below(static_cast<std::uint32_t>(P_))) + 1;
  // With every node in the child there is no other site to put in: the child stays as it is.
  if (P_ >= p_.Numbnodes) return;
  int site;
  do {
    site = Draw_Site();
  } while (Holds_Site(c, P_, site));
  c.genes[k] = static_cast<Word>(site);
  Sort_Genes(c, P_);
}

// Children admitted here are distinct from each other and from the best member carried into slot
// 1.
bool GeneticRun::Admit(const Chromosome& c) {
  if (admitted_ >= N_) return false;
  for (int m = 1; m <= admitted_; ++m)
    if (Same(offspring_[m], c, P_)) return false;
  offspring_[++admitted_] = c;
  return true;
}

void GeneticRun::Next_Generation() {
  Build_Fitness_Table();
  for (int s = 1; s <= N_; ++s) dates_[s].count = 0;
  // The best parent is copied unchanged into slot 1 before any child is admitted.
  offspring_[1] = population_[order_[1]];
  admitted_ = 1;
  int stalled = 0;
  Chromosome x(Genes()), y(Genes());
  while (admitted_ < N_ && stalled < kStallLimit) {
    const int t = Select(s_.GA_father_rule);
    Date_Partners(t);
    // Every father tried counts toward the stall limit, and only an admitted child resets the
    // count.
    ++stalled;
    const DateList& list = dates_[t];
    if (list.count == 0) continue;
    Int32 total = 0;
    for (int k = 0; k < list.count; ++k) total += list.entry[k].c;
    // Picks a mother with probability in proportion to her c: with dates of c=3 and c=5 the total
    // is 8, draws 1..3 pick the first and draws 4..8 pick the second.
    const Int32 y_draw = static_cast<Int32>(rng_.Below(static_cast<std::uint32_t>(total))) + 1;
    Int32 sum = 0;
    int pick = 0;
    while (sum + list.entry[pick].c < y_draw) sum += list.entry[pick++].c;
    const Date mother = list.entry[pick];
    GA_Crossover(rng_, population_[t], population_[mother.partner], mother.c, P_, x, y);
    Mutate(x);
    Mutate(y);
    Evaluate(x);
    Evaluate(y);
    const bool got_x = Admit(x);
    const bool got_y = Admit(y);
    if (got_x || got_y) stalled = 0;
  }
  // A stalled generation is completed with the current one in fitness order.
  for (int k = 2; admitted_ < N_; k = k % N_ + 1) offspring_[++admitted_] = population_[order_[k]];
  // The old generation is replaced only now, because selection and dating read population_
  // throughout the loop.
  for (int s = 1; s <= N_; ++s) population_[s] = offspring_[s];
  Improve();
}

// The caller must first set ASSIGNED_DIST high, as Make_Current and Write_Solution both do.
void GeneticRun::Assign_To_Sites(const Chromosome& c) {
  for (int k = 1; k <= P_; ++k) {
    const int site = c.genes[k];
    for (int i = 1; i <= p_.NUMB_DEMANDS; ++i) {
      if (p_.DIST[i][site] < p_.NODE[i].ASSIGNED_DIST) {
        p_.NODE[i].ASSIGNED_TO = static_cast<Word>(site);
        p_.NODE[i].ASSIGNED_DIST = p_.DIST[i][site];
      }
    }
  }
}

// Loads c into the problem's node state so that the local searches start from it; cover counts are
// rebuilt site by site.
void GeneticRun::Make_Current(const Chromosome& c) {
  for (int j = 1; j <= p_.Numbnodes; ++j) {
    p_.NODE[j].LOCATED = false;
    p_.NODE[j].NTIMES = 0;
  }
  for (int k = 1; k <= P_; ++k) {
    p_.NODE[c.genes[k]].LOCATED = true;
    Update_Cover_Times(p_, '+', c.genes[k], ctx_.dialogs);
  }
  for (int j = 1; j <= p_.Numbnodes; ++j) {
    p_.NODE[j].ASSIGNED_TO = 1;
    // This is the largest Int32, so any real distance replaces it.
    p_.NODE[j].ASSIGNED_DIST = 2147483647;
  }
  Assign_To_Sites(c);
  p_.SECOND_VALID = false;
}

// Improves GA_no_2_improve members drawn at random, and the same member may be drawn twice.
void GeneticRun::Improve() {
  for (int n = 1; n <= s_.GA_no_2_improve; ++n) {
    const int s = static_cast<int>(rng_.Below(static_cast<std::uint32_t>(N_))) + 1;
    Append_Lines(ctx_.progress, {"Improving solution " + std::to_string(s)});
    Chromosome& c = population_[s];
    Make_Current(c);
    if (s_.GA_imp_type == 'N')
      Neighborhood_Search(p_, ctx_, P_, true);
    else
      Exchange_Search(p_, ctx_, P_);
    int k = 0;
    // Reading located nodes in ascending order writes the genes already sorted, and at most P of
    // them are read back.
    for (int j = 1; j <= p_.Numbnodes && k < P_; ++j)
      if (p_.NODE[j].LOCATED) c.genes[++k] = static_cast<Word>(j);
    Evaluate(c);
  }
}

// Unlike Make_Current, this resets assignments only for demand nodes and recounts cover times in
// one call.
void GeneticRun::Write_Solution(const Chromosome& c) {
  for (int j = 1; j <= p_.Numbnodes; ++j) p_.NODE[j].LOCATED = false;
  for (int k = 1; k <= P_; ++k) p_.NODE[c.genes[k]].LOCATED = true;
  for (int i = 1; i <= p_.NUMB_DEMANDS; ++i) p_.NODE[i].ASSIGNED_DIST = 2147483647;
  Assign_To_Sites(c);
  Recount_Cover_Times(p_, ctx_.dialogs);
  p_.SECOND_VALID = false;
  p_.SOLUTION_READY = true;
}

void GeneticRun::Run() {
  p_.GA_start_time = ctx_.clock.Seconds();
  if (ctx_.genetic != nullptr) ctx_.genetic->Start();
  // Reseeding from the setting means the same seed and settings give the same run.
  rng_.seed = static_cast<std::uint32_t>(s_.GA_randseed);
  auto seed_line = [&] { return "RandSeed: " + std::to_string(static_cast<Int32>(rng_.seed)); };
  Append_Lines(ctx_.progress, {seed_line()});
  Initial_Population();
  Append_Lines(ctx_.progress, {seed_line()});

  // Sorts the initial draws by fitness and copies the N best, in order, into population_; because
  // that copy is sorted, order_ starts as the identity.
  const int initial = s_.GA_init_pop_size;
  std::vector<Extended> keys(static_cast<std::size_t>(initial) + 1);
  std::vector<Word> index(keys.size());
  for (int s = 1; s <= initial; ++s) keys[s] = offspring_[s].fitness;
  suite::Quick_Sort_Extended(1, initial, keys, index);
  for (int k = 1; k <= N_; ++k) {
    population_[k] = offspring_[index[k]];
    order_[k] = static_cast<Word>(k);
  }
  p_.GA_iteration = 1;
  Append_Lines(ctx_.progress, Report());

  std::string ended;  // why the run stopped before its generation limit
  // With a generation limit of 1, the initial generation is the result and nothing is bred.
  if (p_.GA_iteration < s_.max_GA_Iteration) {
    Extended best = population_[order_[1]].fitness;
    int no_improvement = 0;
    // Rank weights depend only on N, so the table is built once for the whole run.
    Build_Rank_Table();
    for (;;) {
      Next_Generation();
      ++p_.GA_iteration;
      Sort_Population();
      const Extended top = population_[order_[1]].fitness;
      // Fitness is a cost, and only a strict drop resets the no-improvement count.
      if (top < best) {
        best = top;
        no_improvement = 0;
      } else {
        ++no_improvement;
      }
      // Fitness must not fall along order_; the break keeps the warning to one per generation.
      for (int k = 2; k <= N_; ++k) {
        if (population_[order_[k]].fitness < population_[order_[k - 1]].fitness) {
          ctx_.dialogs.Warning("Serious Sorting Error");
          break;
        }
      }
      const auto lines = Report();
      Append_Lines(ctx_.progress, lines);
      if (ctx_.genetic != nullptr) {
        // Percent of the generation limit: generation 7 of 20 gives 35.
        const double percent = p_.GA_iteration * 100.0 / s_.max_GA_Iteration;
        ctx_.genetic->Generation(lines, static_cast<int>(std::nearbyint(percent)),
                                 suite::Format_Number(top, 10, 3));
      }
      ctx_.progress.Pause(0, 150);
      if (p_.GA_iteration >= s_.max_GA_Iteration) break;
      if (no_improvement >= s_.GA_gen_no_improvement) {
        ended = "no improvement in " + std::to_string(no_improvement) + " generations";
        break;
      }
      if (s_.GA_use_target && top <= s_.GA_target_value) {
        ended = "target value reached";
        break;
      }
    }
  }
  // Whichever test ended the loop, the best member of the last sorted generation becomes the
  // solution.
  Write_Solution(population_[order_[1]]);
  p_.GA_end_time = ctx_.clock.Seconds();
  if (ctx_.genetic != nullptr)
    ctx_.genetic->Finish("Run ended at generation " + std::to_string(p_.GA_iteration) + " of " +
                         std::to_string(s_.max_GA_Iteration) +
                         (ended.empty() ? std::string() : ": " + ended));
}

}  // namespace

Extended GA_Fitness(const Problem& p, const Chromosome& c, int P) {
  Extended total = 0;
  const int n = p.Numbnodes;
  // Walking a node's nearest-site row to the first chosen site finds the same smallest
  // distance; it is shorter than looking at every site once P is large against the node count.
  const bool walk = p.NEAREST_SITES.size() > p.NUMB_DEMANDS && (n + 1) < P * (P + 1);
  if (walk) {
    std::vector<char> chosen(static_cast<std::size_t>(n) + 1, 0);
    for (int k = 1; k <= P; ++k) chosen[c.genes[k]] = true;
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
      const auto& row = p.NEAREST_SITES[i];
      int k = 1;
      while (!chosen[row[k]]) ++k;
      total += p.NODE[i].DEMAND * static_cast<Extended>(p.DIST[i][row[k]]);
    }
    return total;
  }
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    const auto& row = p.DIST[i];
    Int32 best = row[c.genes[1]];
    for (int k = 2; k <= P; ++k) best = std::min(best, row[c.genes[k]]);
    total += p.NODE[i].DEMAND * static_cast<Extended>(best);
  }
  return total;
}

// For each k, c adds the part both chromosomes share of the interval from gene k-1 to gene k, and
// ratio divides c by their shared span. Example with a=2,5,9 and b=3,6,8: the gaps are 5-3=2 and
// 8-6=2, so c=4; the span is 8-3=5, so ratio is 0.8. A zero span gives ratio -0.1.
Compatibility GA_Compatibility(const Chromosome& a, const Chromosome& b, int P) {
  Compatibility r;
  for (int k = 2; k <= P; ++k) {
    const int gap = std::min(a.genes[k], b.genes[k]) - std::max(a.genes[k - 1], b.genes[k - 1]);
    if (gap > 0) r.c += gap;
  }
  const int span = std::min(a.genes[P], b.genes[P]) - std::max(a.genes[1], b.genes[1]);
  r.ratio = span == 0 ? static_cast<Extended>(-0.1L) : static_cast<Extended>(r.c) / span;
  return r;
}

// Copies a into x and b into y until the running gap sum, measured against the children's previous
// genes, reaches h; from then on the sources swap. With a=2,5,9, b=3,6,8 and h=3, the sum reaches
// 4 at k=3, giving x=2,5,8 and y=3,6,9.
void GA_Crossover(suite::Random& rng, const Chromosome& a, const Chromosome& b, Int32 c, int P,
                  Chromosome& x, Chromosome& y) {
  const Int32 h = static_cast<Int32>(rng.Below(static_cast<std::uint32_t>(c))) + 1;
  x.genes[1] = a.genes[1];
  y.genes[1] = b.genes[1];
  Int32 sum = 0;
  bool cut = false;
  for (int k = 2; k <= P; ++k) {
    const int gap = std::min(a.genes[k], b.genes[k]) - std::max(x.genes[k - 1], y.genes[k - 1]);
    if (gap > 0) sum += gap;
    if (sum >= h) cut = true;
    x.genes[k] = cut ? b.genes[k] : a.genes[k];
    y.genes[k] = cut ? a.genes[k] : b.genes[k];
  }
}

std::vector<std::string> GA_Generation_Report(int generation, const Chromosome& best, int P) {
  std::string sites = "   Sites: ";
  for (int k = 1; k <= P; ++k) sites += std::to_string(best.genes[k]) + " ";
  return {"GA Iter: " + std::to_string(generation) +
              " Fitness: " + suite::Format_Number(best.fitness, 15, 1),
          sites, "--------------------------"};
}

void Median_Genetic(Problem& p, RunContext& ctx, int P) {
  // A P outside 1..Numbnodes returns without touching the problem.
  if (P < 1 || P > p.Numbnodes) return;
  GeneticRun(p, ctx, P).Run();
}

}  // namespace locavant
