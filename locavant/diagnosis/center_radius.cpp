/*
 * Finds the smallest radius at which P sites can cover a required weight of demand, as a diagnosis
 * of center runs. Center_Question copies the problem into a RadiusQuestion of candidate sites,
 * weights and distances. Radius_Feasible runs a budgeted CoverSearch for one radius.
 * Smallest_Radius bisects over the distinct rounded-up distances. A search that exhausts its
 * budget gives no answer, which marks the result undecided.
 */
#include "locavant/diagnosis/center_radius.h"

#include <algorithm>
#include <cmath>

#include "locavant/problem/model_table.h"

namespace locavant {

namespace {

// A depth-first search over the sites that can cover the heaviest node not yet decided: open
// one of them, or give the node up (partial requirements only).
class CoverSearch {
 public:
  // covers_[s] lists, in ascending order because i rises, the positive-weight nodes within the
  // radius of site s. Coverable and Search depend on that order for binary_search.
  CoverSearch(const RadiusQuestion& q, Extended radius, long budget)
      : q_(q), budget_(budget), n_(static_cast<int>(q.weights.size())) {
    covers_.assign(q.sites.size(), {});
    for (std::size_t s = 0; s < q.sites.size(); ++s)
      for (int i = 0; i < n_; ++i)
        if (q.weights[i] > 0 && q.reach[i][s] <= radius) covers_[s].push_back(i);
    times_.assign(n_, 0);
    given_up_.assign(n_, false);
  }

  // Fixed sites open first, and more fixed sites than P is infeasible at once. nullopt means the
  // budget ran out.
  std::optional<bool> Run() {
    int open = 0;
    for (std::size_t s = 0; s < q_.sites.size(); ++s)
      if (q_.fixed[s]) {
        Open(s, +1);
        ++open;
      }
    if (open > q_.P) return false;
    const bool found = Search(open);
    if (out_of_budget_) return std::nullopt;
    return found;
  }

 private:
  // Adds a site with +1 or removes it with -1. times_ counts the open sites covering each node; a
  // node's weight enters covered_ when its count leaves 0 and leaves when the count returns to 0,
  // so overlapping sites count it once.
  void Open(std::size_t s, int sign) {
    for (int i : covers_[s]) {
      if (times_[i] == 0 && sign > 0) covered_ += q_.weights[i];
      times_[i] += sign;
      if (times_[i] == 0 && sign < 0) covered_ -= q_.weights[i];
    }
  }

  // What could still be covered: the covered weight plus every node neither covered nor given
  // up that some site reaches.
  Extended Reachable() const {
    Extended total = covered_;
    for (int i = 0; i < n_; ++i)
      if (times_[i] == 0 && !given_up_[i] && q_.weights[i] > 0 && Coverable(i))
        total += q_.weights[i];
    return total;
  }

  bool Coverable(int i) const {
    for (std::size_t s = 0; s < covers_.size(); ++s)
      if (std::binary_search(covers_[s].begin(), covers_[s].end(), i)) return true;
    return false;
  }

  bool Search(int open) {
    if (covered_ >= q_.required) return true;
    if (open >= q_.P || out_of_budget_) return false;
    // Each call that passes the first two checks spends one unit of budget.
    if (--budget_ < 0) {
      out_of_budget_ = true;
      return false;
    }
    // Prunes the branch when even covering every reachable undecided node cannot meet the
    // requirement.
    if (Reachable() < q_.required) return false;
    // The heaviest open question: a node neither covered nor given up, fewest covering sites
    // first among equals.
    int best = -1;
    std::vector<std::size_t> best_sites;
    for (int i = 0; i < n_; ++i) {
      if (times_[i] != 0 || given_up_[i] || q_.weights[i] <= 0) continue;
      std::vector<std::size_t> sites;
      // Fixed sites are left out because they are already open.
      for (std::size_t s = 0; s < covers_.size(); ++s)
        if (!q_.fixed[s] && std::binary_search(covers_[s].begin(), covers_[s].end(), i))
          sites.push_back(s);
      if (sites.empty()) continue;
      // A tie on weight goes to the node with fewer candidate sites, which narrows the branching.
      // With two nodes of weight 5 reached by 3 and 1 sites, the second is chosen.
      if (best < 0 || q_.weights[i] > q_.weights[best] ||
          (q_.weights[i] == q_.weights[best] && sites.size() < best_sites.size())) {
        best = i;
        best_sites = std::move(sites);
      }
    }
    // No unfixed site reaches any undecided node.
    if (best < 0) return false;
    for (std::size_t s : best_sites) {
      Open(s, +1);
      const bool found = Search(open + 1);
      // Closing the site restores covered_ and times_ before the next branch is tried.
      Open(s, -1);
      if (found) return true;
      if (out_of_budget_) return false;
    }
    // Gives up the node without opening a site. Under full cover the next call sees Reachable fall
    // below the requirement and cuts this branch.
    given_up_[best] = true;
    const bool found = Search(open);
    given_up_[best] = false;
    return found;
  }

  const RadiusQuestion& q_;
  long budget_;
  int n_;
  std::vector<std::vector<int>> covers_;
  std::vector<int> times_;
  std::vector<bool> given_up_;
  Extended covered_ = 0;
  bool out_of_budget_ = false;
};

}  // namespace

// status[j] below 0 drops site j, above 0 makes it a fixed open site, and 0 leaves it free.
RadiusQuestion Center_Question(const Problem& p, const std::vector<int>& status, int P,
                               bool partial) {
  RadiusQuestion q;
  q.P = P;
  const int n = p.NUMB_DEMANDS;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (status[j] >= 0) {
      q.sites.push_back(j);
      q.fixed.push_back(status[j] > 0);
    }
  // A partial cover counted by nodes weighs each node 1, and a weighted partial cover multiplies
  // each distance by the node's demand.
  const bool by_nodes = partial && (p.COVER_TYPE == 'N' || p.COVER_TYPE == 'n');
  const bool weighted = partial && p.DO_WEIGHTED;
  Extended total = 0;
  for (int i = 1; i <= n; ++i) {
    const Extended w = by_nodes ? 1 : p.NODE[i].DEMAND;
    q.weights.push_back(w);
    total += w;
    std::vector<Extended> row;
    for (int j : q.sites) {
      const Extended d = p.DIST[i][j];
      row.push_back(weighted ? p.NODE[i].DEMAND * d : d);
    }
    q.reach.push_back(std::move(row));
  }
  // Full cover requires all the weight and a node target requires that many nodes. Otherwise the
  // fraction is rounded up, so a total of 250 at 0.85 needs 213.
  if (!partial)
    q.required = total;
  else if (by_nodes)
    q.required = p.NODES_TO_COVER;
  else
    q.required = std::ceil(total * static_cast<Extended>(p.COVER_FRACTION));
  return q;
}

std::optional<bool> Radius_Feasible(const RadiusQuestion& q, Extended radius, long budget) {
  return CoverSearch(q, radius, budget).Run();
}

RadiusAnswer Smallest_Radius(const RadiusQuestion& q, long budget) {
  // The candidates are 0 plus each non-negative distance rounded up, then sorted and made unique,
  // and the answer is one of them.
  std::vector<long long> candidates{0};
  for (const auto& row : q.reach)
    for (Extended d : row)
      if (d >= 0) candidates.push_back(static_cast<long long>(std::ceil(d)));
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  RadiusAnswer answer;
  // Tries the largest candidate first. If even that fails, no radius works and exists stays false.
  const auto top = Radius_Feasible(q, static_cast<Extended>(candidates.back()), budget);
  if (!top) {
    answer.decided = false;
    return answer;
  }
  if (!*top) return answer;
  answer.exists = true;
  // Feasibility grows with the radius: bisect over the candidates.
  std::size_t lo = 0, hi = candidates.size() - 1;
  // candidates[hi] always stays feasible. With candidates 0, 4, 7 and 9 and 7 the first feasible
  // one, mid 1 fails so lo becomes 2, mid 2 succeeds so hi becomes 2, and the radius is 7.
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    const auto ok = Radius_Feasible(q, static_cast<Extended>(candidates[mid]), budget);
    if (!ok) {
      // When the budget runs out mid-bisection, hi still holds a feasible radius, which is
      // reported with decided set to false.
      answer.decided = false;
      break;
    }
    if (*ok)
      hi = mid;
    else
      lo = mid + 1;
  }
  answer.radius = candidates[hi];
  return answer;
}

}  // namespace locavant
