/*
 * Sets up and frees the working arrays of one exact run, and holds a few helpers that read node
 * records. The LagState constructor gives every per-node array capacity + 1 entries, so nodes
 * index from 1. ProductTable keeps three tables in flat blocks with the same row stride, so At,
 * Near_Row and Rank share one row offset. Sort_Row must run for a row before Near_Row or Rank of
 * that row hold anything, and Free leaves Ready false.
 */
#include "locavant/lagrangian/lag_state.h"

namespace locavant {

LagState::LagState(int capacity) {
  const std::size_t size = static_cast<std::size_t>(capacity) + 1;
  SITE_VALUE.assign(size, 0);
  BEST_SITE_VALUE.assign(size, 0);
  BEST_X.assign(size, 0);
  ROOT_X.assign(size, 0);
  ORDER.assign(size, 0);
  ASSIGN_COUNT.assign(size, 0);
  PRIMAL_COST.assign(size, 0);
  REACH.assign(size, 0);
  CHOSEN.assign(size, 0);
}

void Mark_Chosen(const Problem& p, LagState& s) {
  s.CHOSEN_SITES.clear();
  for (int j = 1; j <= p.Numbnodes; ++j) {
    s.CHOSEN[j] = p.NODE[j].SOLN_MARK == 1;
    if (s.CHOSEN[j]) s.CHOSEN_SITES.push_back(static_cast<Word>(j));
  }
}

void ProductTable::Allocate(int demands, int sites) {
  stride_ = static_cast<std::size_t>(sites) + 1;
  values_.assign((static_cast<std::size_t>(demands) + 1) * stride_, 0);
  near_.assign(values_.size(), 0);
  rank_.assign(values_.size(), 0);
  // A fresh table starts monotone; Build_Product_Table clears the flag once any row falls along
  // its order.
  monotone = true;
}

void ProductTable::Sort_Row(int i, const NodeRow& nearest, int sites) {
  Extended* row = &near_[static_cast<std::size_t>(i) * stride_];
  const Extended* from = &values_[static_cast<std::size_t>(i) * stride_];
  Word* rank = &rank_[static_cast<std::size_t>(i) * stride_];
  for (int k = 1; k <= sites; ++k) {
    // near_ holds the product with the k-th nearest site, and rank_ is the inverse map, so Rank(i,
    // nearest[k]) == k.
    row[k] = from[nearest[k]];
    rank[nearest[k]] = static_cast<Word>(k);
  }
}

void ProductTable::Free() {
  // Swapping with empty vectors returns their memory, which clear or assign would keep.
  std::vector<Extended>().swap(values_);
  std::vector<Extended>().swap(near_);
  std::vector<Word>().swap(rank_);
  stride_ = 0;
}

bool Poll_Abort(Problem& p, RunContext& ctx) {
  // Once the flag is set it stays, so later calls return true without polling the button again.
  if (!p.ABORT_REQUESTED && ctx.progress.Abort_Requested()) p.ABORT_REQUESTED = true;
  return p.ABORT_REQUESTED;
}

void Count_Forced(Problem& p) {
  Count_Status_Short(p);
}

int Count_Located(const Problem& p) {
  int k = 0;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].LOCATED) ++k;
  return k;
}

}  // namespace locavant
