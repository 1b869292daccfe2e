/*
 * Computes the Lagrangian bound of a site-search node and raises it by subgradient steps. Value
 * prices each row against its sorted costs to build every column's reduced cost, then chooses
 * columns by their status and by P. Improve repeats Value, builds the subgradient from how many
 * chosen columns each row reaches, and moves the multipliers towards the target. Improve copies
 * the reduced costs, choice and thresholds of its best point and Evaluate those of the point it
 * computes; the Reduced, Chosen, Last_In and First_Out accessors return them.
 */
#include "locavant/lagrangian/site_bound.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "locavant/problem/model_table.h"

namespace locavant {

namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();

}  // namespace

SiteBound::SiteBound(const SiteCosts& c)
    : c_(c),
      rho_(c.sites),
      best_rho_(c.sites),
      share_(c.sites),
      g_(c.customers),
      chosen_(c.sites),
      best_chosen_(c.sites),
      reach_(c.customers) {}

// L(v) = sum of v + the reduced costs of the chosen columns: the forced-in ones and either every
// free one below zero or, for a given number of sites, the cheapest free ones that complete it.
double SiteBound::Value(const std::vector<double>& v, const std::vector<std::int8_t>& status) {
  const int m = c_.sites;
  for (int k = 0; k < m; ++k) rho_[k] = c_.fixed[k];
  double total = 0;
  for (int r = 0; r < c_.customers; ++r) {
    const double vr = v[r];
    total += vr;
    const std::uint32_t* order = c_.Order(r);
    const double* sorted = c_.Sorted(r);
    int q = 0;
    for (; q < m; ++q) {
      const double d = sorted[q] - vr;
      // The row's costs are sorted, so the first non-negative difference ends the scan and q
      // counts the columns priced below the multiplier; e.g. sorted costs 2, 5, 9 with multiplier
      // 6 give reach 2 and add -4 and -1.
      if (d >= 0) break;
      rho_[order[q]] += d;
    }
    reach_[r] = q;
  }
  int forced_in = 0;
  free_cols_.clear();
  for (int k = 0; k < m; ++k) {
    chosen_[k] = status[k] == kForcedIn;
    if (chosen_[k]) {
      ++forced_in;
      total += rho_[k];
    } else if (status[k] == kStatusFree) {
      free_cols_.push_back(k);
    }
  }
  // Reset on every call, so a column left unassigned below leaves last_in at minus infinity and
  // first_out at plus infinity.
  cur_last_in_ = -kNone;
  cur_first_out_ = kNone;
  // With any number of sites, every free column of negative reduced cost lowers the bound, so all
  // of them are chosen.
  if (c_.P < 0) {
    for (int k : free_cols_)
      if (rho_[k] < 0) {
        chosen_[k] = 1;
        total += rho_[k];
      }
    return total;
  }
  const int need = c_.P - forced_in;
  // Too many forced-in columns or too few free ones leave no choice of exactly P sites; infinity
  // marks the node infeasible.
  if (need < 0 || need > static_cast<int>(free_cols_.size())) return kNone;
  auto by_rho = [this](int a, int b) { return rho_[a] < rho_[b] || (rho_[a] == rho_[b] && a < b); };
  // nth_element puts the `need` cheapest free columns first, ties going to the lower column; it is
  // skipped when none or all of them are needed.
  if (need > 0 && need < static_cast<int>(free_cols_.size()))
    std::nth_element(free_cols_.begin(), free_cols_.begin() + need, free_cols_.end(), by_rho);
  for (int q = 0; q < static_cast<int>(free_cols_.size()); ++q) {
    const int k = free_cols_[q];
    if (q < need) {
      chosen_[k] = 1;
      total += rho_[k];
      cur_last_in_ = std::max(cur_last_in_, rho_[k]);
    } else {
      cur_first_out_ = std::min(cur_first_out_, rho_[k]);
    }
  }
  return total;
}

double SiteBound::Evaluate(const std::vector<double>& v, const std::vector<std::int8_t>& status) {
  const double L = Value(v, status);
  best_rho_ = rho_;
  best_chosen_ = chosen_;
  last_in_ = cur_last_in_;
  first_out_ = cur_first_out_;
  return L;
}

double SiteBound::Improve(std::vector<double>& v, const std::vector<std::int8_t>& status,
                          const BoundRun& run) {
  const int m = c_.sites;
  std::vector<double> best_v = v;
  double best = -kNone;
  double step = run.step;
  int still = 0;
  exact_ = false;
  for (int k = 0; k < m; ++k) share_[k] = 0;
  for (int it = 0; it <= run.iterations; ++it) {
    const double L = Value(v, status);
    ++steps_;
    if (L == kNone) {  // no choice of sites fits the node
      best = kNone;
      break;
    }
    double norm = 0;
    for (int r = 0; r < c_.customers; ++r) {
      const std::uint32_t* order = c_.Order(r);
      int served = 0;
      // Row r's subgradient is 1 minus the chosen columns below its multiplier; e.g. two such
      // columns give -1 and lower the multiplier, none gives +1 and raises it.
      for (int q = 0; q < reach_[r]; ++q) served += chosen_[order[q]];
      g_[r] = 1 - served;
      norm += g_[r] * g_[r];
    }
    // Smoothing: the first step sets the share to the choice, and each later step moves it 15% of
    // the way towards it.
    const double weight = it == 0 ? 1.0 : 0.15;
    for (int k = 0; k < m; ++k) share_[k] += weight * (chosen_[k] - share_[k]);
    if (L > best) {
      // Only a gain above a relative 1e-9 resets the patience count; smaller gains are still kept
      // as the best point.
      if (L > best + 1e-9 * (1 + std::abs(L))) still = 0;
      best = L;
      best_v = v;
      best_rho_ = rho_;
      best_chosen_ = chosen_;
      last_in_ = cur_last_in_;
      first_out_ = cur_first_out_;
    } else if (++still >= run.patience) {
      step /= 2;
      still = 0;
    }
    if (norm == 0) {  // the relaxed choice serves every row once: it is the node's optimum
      exact_ = L >= best;
      break;
    }
    if (best > run.cutoff || it == run.iterations || step < run.min_step) break;
    // The gap is held positive, so the multipliers keep moving even once L has reached or passed
    // the target.
    const double gap = std::max(run.target - L, 1e-9 * (1 + std::abs(L)));
    // Step length is the factor times the gap over the squared norm; e.g. factor 2, gap 10, norm 4
    // give t = 5, so each row with g = 1 rises by 5.
    const double t = step * gap / norm;
    for (int r = 0; r < c_.customers; ++r) v[r] += t * g_[r];
  }
  // The caller gets the best multipliers, not the last ones.
  v = best_v;
  return best;
}

}  // namespace locavant
