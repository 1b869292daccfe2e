#include "locavant/lagrangian/site_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "locavant/lagrangian/site_bound.h"
#include "locavant/lagrangian/site_local_search.h"
#include "locavant/problem/model_table.h"

namespace locavant {

namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();

struct TreeNode {
  std::vector<std::int8_t> status;
  std::vector<double> v;  // the parent's best multipliers
  double bound = 0;       // the parent's bound
};

class Search {
 public:
  Search(const SiteCosts& c, const std::function<bool()>& stop) : c_(c), stop_(stop), bound_(c) {}

  SiteSearchOutcome Run() {
    TreeNode root{c_.root, std::vector<double>(c_.customers, 0.0), -kNone};
    if (!Fits(root.status)) return out_;
    out_.open = Greedy_Sites(c_, root.status);
    if (!out_.open.empty()) out_.value = Improve_Sites(c_, c_.root, out_.open);
    // Start every row's multiplier at its cost in the greedy solution.
    for (int r = 0; r < c_.customers; ++r) {
      double d = kNone;
      for (int k = 0; k < c_.sites; ++k)
        if (out_.open.empty() ? true : out_.open[k] != 0) d = std::min(d, c_.Cost(r, k));
      root.v[r] = d;
    }
    std::vector<TreeNode> stack;
    stack.push_back(std::move(root));
    bool first = true;
    while (!stack.empty()) {
      if ((out_.nodes & 15) == 0 && stop_()) {
        out_.stopped = true;
        for (const TreeNode& n : stack) lower_ = std::min(lower_, n.bound);
        break;
      }
      TreeNode node = std::move(stack.back());
      stack.pop_back();
      Process(node, first, stack);
      first = false;
    }
    out_.steps = bound_.Steps();
    if (out_.open.empty()) {
      out_.value = 0;
      out_.lower_bound = 0;
    } else {
      out_.lower_bound = std::min(lower_, out_.value);
    }
    return out_;
  }

 private:
  double Incumbent() const { return out_.open.empty() ? kNone : out_.value; }
  // A node whose bound exceeds the cutoff holds no solution better than the incumbent.
  double Cutoff() const {
    const double ub = Incumbent();
    if (ub == kNone) return kNone;
    return c_.integral ? ub - 1 + 0.01 : ub - 1e-9 * (1 + std::abs(ub));
  }

  bool Fits(const std::vector<std::int8_t>& status) const {
    int in = 0, free = 0;
    for (std::int8_t s : status) {
      in += s == kForcedIn;
      free += s == kStatusFree;
    }
    if (c_.P < 0) return in + free > 0;
    return in <= c_.P && in + free >= c_.P;
  }

  // A solution found at a node (the relaxed choice): kept when it beats the incumbent, after a
  // local search when `polish` and it is within 5% of the incumbent.
  void Offer(std::vector<char> open, bool polish) {
    if (std::find(open.begin(), open.end(), 1) == open.end()) return;
    double value = c_.Total(open);
    const double ub = Incumbent();
    if (polish && value < ub + 0.05 * std::abs(ub)) value = Improve_Sites(c_, c_.root, open);
    if (value < ub) {
      out_.open = std::move(open);
      out_.value = value;
    }
  }

  void Close(double bound) { lower_ = std::min(lower_, bound); }

  void Process(TreeNode& node, bool root, std::vector<TreeNode>& stack) {
    ++out_.nodes;
    std::vector<std::int8_t>& status = node.status;
    BoundRun run;
    // Children start from their parent's multipliers with long steps, and stop early: on the
    // duality-gap classes a deeper tree of cheaper nodes proves sooner than longer bounding.
    run.iterations = root ? 3000 : 30;
    run.step = root ? 2.0 : 3.0;
    run.patience = root ? 20 : 4;
    run.min_step = root ? 1e-4 : 0.01;
    double L = -kNone;
    for (int round = 0;; ++round) {
      if (!Fits(status)) {
        Close(kNone);
        return;
      }
      run.target = Incumbent() == kNone ? 0 : Incumbent();
      run.cutoff = Cutoff();
      L = std::max(L, bound_.Improve(node.v, status, run));
      if (L > Cutoff()) {
        Close(L);
        return;
      }
      if (bound_.Exact()) {
        Offer(bound_.Chosen(), false);
        Close(L);
        return;
      }
      Offer(bound_.Chosen(), root || round == 0);
      const double cutoff = Cutoff();
      if (L > cutoff) {
        Close(L);
        return;
      }
      if (Fix_Sites(status, L, cutoff) == 0 || round >= 3) break;
      run.iterations = root ? 300 : 30;
    }
    if (!Fits(status)) {
      Close(kNone);
      return;
    }
    int in = 0, free = 0;
    for (std::int8_t s : status) {
      in += s == kForcedIn;
      free += s == kStatusFree;
    }
    if (free == 0 || (c_.P >= 0 && (in == c_.P || in + free == c_.P))) {
      std::vector<char> open(c_.sites, 0);
      for (int k = 0; k < c_.sites; ++k)
        open[k] = status[k] == kForcedIn || (status[k] == kStatusFree && in < c_.P);
      const double value = c_.Total(open);
      if (value < Incumbent()) {
        out_.open = std::move(open);
        out_.value = value;
      }
      Close(value);
      return;
    }
    const int k = Branch_Column(status);
    const bool in_first = bound_.Share()[k] >= 0.5;
    TreeNode in_child{status, node.v, L};
    in_child.status[k] = kForcedIn;
    TreeNode out_child{std::move(status), std::move(node.v), L};
    out_child.status[k] = kForcedOut;
    if (in_first) {
      stack.push_back(std::move(out_child));
      stack.push_back(std::move(in_child));
    } else {
      stack.push_back(std::move(in_child));
      stack.push_back(std::move(out_child));
    }
  }

  // Reduced-cost fixing: a free column whose forcing in (or out) would lift the bound above the
  // cutoff is forced the other way. Returns the number fixed.
  int Fix_Sites(std::vector<std::int8_t>& status, double L, double cutoff) {
    const std::vector<double>& rho = bound_.Reduced();
    const std::vector<char>& chosen = bound_.Chosen();
    int fixed = 0;
    for (int k = 0; k < c_.sites; ++k) {
      if (status[k] != kStatusFree) continue;
      double if_in, if_out;
      if (c_.P < 0) {
        if_in = L + std::max(0.0, rho[k]);
        if_out = L + std::max(0.0, -rho[k]);
      } else if (chosen[k]) {
        if_in = L;
        if_out = L - rho[k] + bound_.First_Out();
      } else {
        if_in = L + rho[k] - bound_.Last_In();
        if_out = L;
      }
      if (if_in > cutoff) {
        status[k] = kForcedOut;
        ++fixed;
      } else if (if_out > cutoff) {
        status[k] = kForcedIn;
        ++fixed;
      }
    }
    return fixed;
  }

  // Of the free columns the recent steps chose sometimes but not (nearly) always, the one of
  // most negative reduced cost; when there is none, the most negative of all.
  int Branch_Column(const std::vector<std::int8_t>& status) const {
    const std::vector<double>& share = bound_.Share();
    const std::vector<double>& rho = bound_.Reduced();
    int best = -1;
    bool best_wavers = false;
    for (int k = 0; k < c_.sites; ++k) {
      if (status[k] != kStatusFree) continue;
      const bool wavers = share[k] > 0.02 && share[k] < 0.98;
      if (best < 0 || (wavers && !best_wavers) || (wavers == best_wavers && rho[k] < rho[best])) {
        best = k;
        best_wavers = wavers;
      }
    }
    return best;
  }

  const SiteCosts& c_;
  const std::function<bool()>& stop_;
  SiteBound bound_;
  SiteSearchOutcome out_;
  double lower_ = kNone;
};

}  // namespace

SiteSearchOutcome Search_Sites(const SiteCosts& c, const std::function<bool()>& stop) {
  return Search(c, stop).Run();
}

}  // namespace locavant
