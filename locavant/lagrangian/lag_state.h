#pragma once
// Working state of one exact run (Lagrangian passes inside a branch and bound): the per-site
// arrays and the scalars of the subgradient method, the distance products of the median and
// fixed-charge relaxations, and the values the progress display shows. Created by the driver
// of a run and passed to every pass; the multipliers themselves live in the node records.
#include <vector>

#include "locavant/problem/problem.h"
#include "locavant/problem/run_context.h"

namespace locavant {

// Cost rows of the median and fixed-charge relaxations: entry (i, j) for demand node i and site
// j, held in one block of NUMB_DEMANDS + 1 rows of Numbnodes + 1 values, and the same rows again
// in the order of each node's NEAREST_SITES, so that walks along that order read memory in
// sequence, and the position of every site in each node's NEAREST_SITES row: 34 bytes per node
// pair.
class ProductTable {
 public:
  void Allocate(int demands, int sites);
  void Free();
  bool Ready() const { return !values_.empty(); }
  Extended& At(int i, int j) { return values_[static_cast<std::size_t>(i) * stride_ + j]; }
  Extended At(int i, int j) const { return values_[static_cast<std::size_t>(i) * stride_ + j]; }
  // Row i in NEAREST_SITES order: entry k is At(i, NEAREST_SITES[i][k]) after Sort_Row(i).
  const Extended* Near_Row(int i) const { return &near_[static_cast<std::size_t>(i) * stride_]; }
  void Sort_Row(int i, const NodeRow& nearest, int sites);
  // The position k of site j in row i of NEAREST_SITES (after Sort_Row(i)).
  Word Rank(int i, int j) const { return rank_[static_cast<std::size_t>(i) * stride_ + j]; }
  // True when every row grows (weakly) along the node's NEAREST_SITES order, so that walks along
  // that order may stop at the first non-negative reduced cost.
  bool monotone = true;

 private:
  std::vector<Extended> values_, near_;
  std::vector<Word> rank_;
  std::size_t stride_ = 0;
};

struct LagState {
  using SiteValues = std::vector<Extended>;
  using SiteMarks = std::vector<Int32>;

  // Per-node arrays of capacity + 1 entries (the problem's NODE_CAPACITY).
  explicit LagState(int capacity = kMaxNodes);

  SiteValues SITE_VALUE, BEST_SITE_VALUE;
  SiteMarks BEST_X, ROOT_X;
  std::vector<Word> ORDER;  // sort permutation of the sites

  Extended LAG_TOTAL_DEMAND = 0;
  Extended LAG_LB = 0;
  Extended PREV_BEST_L = 1e30L;
  Extended ALPHA = 2;
  Extended STEP = 0;
  Extended LAG_GAP = 0;
  Int32 FAIL_COUNT = 0;
  bool AT_ROOT = false;
  Extended INCUMBENT_IN = -1;  // what the tree needs from this node; -10 hides it on the display
  Int32 ITER_OFFSET = 0;
  Int32 TREE_LEVEL = 0;
  Extended MIN_IN = 0, MAX_OUT = 0;
  Extended LAST_CHOSEN_VALUE = 0, NEXT_VALUE = 0;  // of the last site choice

  // Median and fixed-charge relaxations.
  ProductTable PRODUCT;
  bool PRODUCT_READY = false;
  std::vector<Int32> ASSIGN_COUNT;
  std::vector<Extended> PRIMAL_COST;
  std::vector<Int32> REACH;        // negative reduced costs along NEAREST_SITES
  std::vector<char> CHOSEN;        // SOLN_MARK == 1 per site, packed for the walks (Mark_Chosen)
  std::vector<Word> CHOSEN_SITES;  // the sites with CHOSEN set, ascending
  bool NEIGH_ON_IMPROVE = true;    // run copy: a weighted run switches the searches off
  Extended BEST_COST = 1e30L;      // fixed charge: best total cost of the tree, for the display
};

// CHOSEN := (SOLN_MARK == 1) for sites 1..Numbnodes, and CHOSEN_SITES listed.
void Mark_Chosen(const Problem& p, LagState& s);
// Polls the abort button; copies a request into ABORT_REQUESTED and returns that flag.
bool Poll_Abort(Problem& p, RunContext& ctx);
// Count_Forced: NUMB_FORCED_IN and NUMB_FORCED_OUT recounted from STATUS.
void Count_Forced(Problem& p);
// The number of LOCATED nodes.
int Count_Located(const Problem& p);

}  // namespace locavant
