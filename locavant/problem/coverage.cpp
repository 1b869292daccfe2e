#include "locavant/problem/coverage.h"

#include <array>
#include <cstdint>
#include <string>

#include "common/quick_sort.h"

namespace locavant {
namespace {

// Frees both lists of every node.
void Clear_Cover_Lists(Problem& p) {
  for (std::size_t i = 1; i < p.NODE.size(); ++i) {
    p.NODE[i].COVER_LIST.clear();
    p.NODE[i].COVERERS.clear();
    p.NODE[i].NCOVER = 0;
  }
}

// Builds COVER_LIST of every site with `covers(i, j)` as the cover test, then the COVERERS.
template <typename CoverTest>
void Build_Lists(Problem& p, CoverTest covers) {
  p.NUMB_COVER_PAIRS = 0;
  Clear_Cover_Lists(p);
  const int n = p.Numbnodes;
  const int m = p.NUMB_DEMANDS;
  for (int j = 1; j <= n; ++j) {
    if (p.STOP_RUN) return;
    // Demand nodes are collected in ascending order, which is already the order the word sort
    // of the collected numbers yields.
    auto& list = p.NODE[j].COVER_LIST;
    for (int i = 1; i <= m; ++i)
      if (covers(i, j)) list.push_back(static_cast<Word>(i));
    p.NUMB_COVER_PAIRS += static_cast<Int32>(list.size());
    p.NODE[j].NCOVER = static_cast<Word>(list.size());
  }
  // Sites from the highest down, each put at the front: every COVERERS list ends up ascending.
  for (int j = 1; j <= n; ++j)
    for (const Word i : p.NODE[j].COVER_LIST) p.NODE[i].COVERERS.push_back(static_cast<Word>(j));
}

// Sum of DEMAND over the members of a list that pass `take`, added into a double.
template <typename Take>
double Sum_Demands(const Problem& p, const std::vector<Word>& list, Take take) {
  double s = 0;
  for (const Word i : list)
    if (take(i)) s = static_cast<double>(s + p.NODE[i].DEMAND);
  return s;
}

// The not-yet-covered members of every site's cover list, as bit sets of 64-bit words: row j
// holds site j's set.
class UncoveredSets {
 public:
  explicit UncoveredSets(const Problem& p)
      : words_(static_cast<std::size_t>(p.Numbnodes) / 64 + 1),
        bits_((static_cast<std::size_t>(p.Numbnodes) + 1) * words_, 0) {
    for (int j = 1; j <= p.Numbnodes; ++j)
      for (const Word i : p.NODE[j].COVER_LIST)
        if (!p.NODE[i].DOMINATED) bits_[j * words_ + i / 64] |= std::uint64_t{1} << (i % 64);
  }
  // Site a's set lies within site b's.
  bool Within(int a, int b) const {
    const std::uint64_t* x = &bits_[a * words_];
    const std::uint64_t* y = &bits_[b * words_];
    for (std::size_t w = 0; w < words_; ++w)
      if (x[w] & ~y[w]) return false;
    return true;
  }

 private:
  std::size_t words_;
  std::vector<std::uint64_t> bits_;
};

}  // namespace

void Build_Cover_Lists(Problem& p) {
  const Int64 cover = p.COVERAGE_DISTANCE;
  Build_Lists(p, [&](int i, int j) { return Within_Coverage(cover, p.DIST[i][j]); });
}

void Build_Weighted_Cover_Lists(Problem& p, std::span<const Extended> factor) {
  const Extended cover = static_cast<Extended>(p.COVERAGE_DISTANCE);
  Build_Lists(p, [&](int i, int j) {
    const Extended f = static_cast<std::size_t>(i) < factor.size() ? factor[i] : 1.0L;
    return static_cast<Extended>(p.DIST[i][j]) * f * 10000.0L <= cover;
  });
}

void Sum_Cover_Weights(Problem& p) {
  for (int j = 1; j <= p.Numbnodes; ++j)
    p.NODE[j].COVER_WEIGHT = Sum_Demands(p, p.NODE[j].COVER_LIST, [](Word) { return true; });
}

void Prepare_Coverage(Problem& p) {
  Build_Cover_Lists(p);
  if (p.STOP_RUN) return;
  Sum_Cover_Weights(p);
  p.COVER_LISTS_BUILT = true;
  p.DOMINATION_STALE = true;
}

void Update_Cover_Times(Problem& p, char op, int site, suite::Dialogs& dialogs) {
  const std::string where = "Bestlocation = " + std::to_string(site);
  if (site < 1 || site > p.Numbnodes) {
    dialogs.Warning("I value is out of range\r" + where);
    return;
  }
  for (const Word i : p.NODE[site].COVER_LIST) {
    if (i < 1 || i > p.Numbnodes) {
      // A member that names no node is reported and skipped.
      dialogs.Warning("I value is out of range\r" + where);
      continue;
    }
    Int32& times = p.NODE[i].NTIMES;
    if (op == '+') {
      ++times;
      continue;
    }
    if (times == 0)
      dialogs.Warning("About to decrement a node with 0 cover times ... WARNING!!!\r" + where);
    --times;
    if (times < 0)
      dialogs.Warning("NTIMES Seems to be wrong for node " + std::to_string(i) + "\r" + where);
  }
}

void Compute_New_Cover(Problem& p) {
  for (int j = 1; j <= p.Numbnodes; ++j) {
    NODE_RECORD& site = p.NODE[j];
    if (site.EXCLUDED || site.STATUS < 0) {
      site.NEW_COVER = 0;
      continue;
    }
    site.NEW_COVER = Sum_Demands(p, site.COVER_LIST, [&](Word i) { return p.NODE[i].NTIMES == 0; });
  }
}

bool Site_Covers_Node(const Problem& p, int site, int node) {
  if (site < 1 || site > p.Numbnodes) return false;
  for (const Word i : p.NODE[site].COVER_LIST)
    if (i == node) return true;
  return false;
}

void Recount_Cover_Times(Problem& p, suite::Dialogs& dialogs) {
  for (int j = 1; j <= p.Numbnodes; ++j) p.NODE[j].NTIMES = 0;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].LOCATED) Update_Cover_Times(p, '+', j, dialogs);
}

void List_Open_Sites(Problem& p) {
  p.NUMB_OPEN = 0;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].LOCATED) p.OPEN_SITES[++p.NUMB_OPEN] = static_cast<Word>(j);
}

void Find_Dominated_Sites(Problem& p) {
  const int n = p.Numbnodes;
  std::vector<Extended> key(static_cast<std::size_t>(n) + 1);
  std::vector<Word> order(static_cast<std::size_t>(n) + 1);
  int forced_in = 0;
  for (int j = 1; j <= n; ++j) {
    p.NODE[j].EXCLUDED = false;
    p.NODE[j].DOMINATED = false;
    key[j] = p.NODE[j].NCOVER;
    if (p.NODE[j].STATUS >= 1) ++forced_in;
  }
  suite::Quick_Sort_Extended(1, n, key, order);
  Compute_New_Cover(p);

  // During the pass DOMINATED marks the demand nodes a forced-in site already covers.
  for (int j = 1; j <= n; ++j)
    if (p.NODE[j].STATUS == kForcedIn)
      for (const Word i : p.NODE[j].COVER_LIST) p.NODE[i].DOMINATED = true;

  if (forced_in > 0) {
    for (int m = 1; m <= n; ++m)
      if (p.NODE[m].DOMINATED)
        for (const Word b : p.NODE[m].COVERERS) key[b] -= 1;
    for (int j = 1; j <= n; ++j)
      if (key[j] <= 0.5L) p.NODE[j].EXCLUDED = true;
    suite::Quick_Sort_Extended(1, n, key, order);
  }

  auto skipped = [&](int s) { return p.NODE[s].EXCLUDED || p.NODE[s].STATUS < 0; };
  const UncoveredSets sets(p);  // DOMINATED stays fixed through the pass
  for (int pos = n; pos >= 2; --pos) {
    const int a = order[pos];
    if (skipped(a)) continue;
    for (int q = pos - 1; q >= 1; --q) {
      const int b = order[q];
      if (skipped(b)) continue;
      const bool a_in_b = sets.Within(a, b);
      const bool b_in_a = sets.Within(b, a);
      if (a_in_b && b_in_a) {
        if (p.NODE[b].DEMAND < p.NODE[a].DEMAND) {
          p.NODE[b].EXCLUDED = true;
          continue;
        }
        p.NODE[a].EXCLUDED = true;
        break;
      }
      if (a_in_b) {
        p.NODE[a].EXCLUDED = true;
        break;
      }
      if (b_in_a) p.NODE[b].EXCLUDED = true;
    }
  }

  for (int j = 1; j <= n; ++j) p.NODE[j].DOMINATED = p.NODE[j].EXCLUDED;
  p.DOMINATION_STALE = false;
}

}  // namespace locavant
