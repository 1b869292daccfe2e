/*
 * Finds and improves primal solutions of the site search from the cost tables alone. Nearest keeps
 * each row's cheapest and second cheapest open column, found by walking the row's sorted order.
 * Greedy_Sites adds columns one at a time by the change each brings, and Improve_Sites refills
 * Nearest after every move to price each open, close and swap in one pass per candidate column.
 */
#include "locavant/lagrangian/site_local_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "locavant/problem/model_table.h"

namespace locavant {

namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();

// The cheapest and second cheapest open column of every row.
struct Nearest {
  std::vector<double> d1, d2;
  std::vector<int> n1;
  void Fill(const SiteCosts& c, const std::vector<char>& open) {
    d1.assign(c.customers, kNone);
    d2.assign(c.customers, kNone);
    n1.assign(c.customers, -1);
    for (int r = 0; r < c.customers; ++r) {
      const std::uint32_t* order = c.Order(r);
      int found = 0;
      // The walk stops after two open columns; a row with fewer keeps infinity and index -1.
      for (int q = 0; q < c.sites && found < 2; ++q) {
        const int k = static_cast<int>(order[q]);
        if (!open[k]) continue;
        if (found++ == 0) {
          d1[r] = c.Cost(r, k);
          n1[r] = k;
        } else {
          d2[r] = c.Cost(r, k);
        }
      }
    }
  }
};

// The change of the total when column a opens beside `near` (kNone when nothing is open).
double Add_Change(const SiteCosts& c, const Nearest& near, int a) {
  double change = c.fixed[a];
  for (int r = 0; r < c.customers; ++r) {
    const double d = c.Cost(r, a);
    // With no open column the change is undefined, and infinity is returned.
    if (near.n1[r] < 0) return kNone;
    // Only rows that the new column serves more cheaply move; e.g. d1 7 and new cost 4 add -3.
    if (d < near.d1[r]) change += d - near.d1[r];
  }
  return change;
}

double Lone_Total(const SiteCosts& c, int a) {
  double total = c.fixed[a];
  for (int r = 0; r < c.customers; ++r) total += c.Cost(r, a);
  return total;
}

bool Better(const SiteCosts& c, double change, double total) {
  // With whole costs any real gain is at least 1, so -0.5 tests it without rounding noise;
  // otherwise a relative tolerance is used.
  return c.integral ? change <= -0.5 : change < -1e-9 * (1 + std::abs(total));
}

}  // namespace

std::vector<char> Greedy_Sites(const SiteCosts& c, const std::vector<std::int8_t>& status) {
  std::vector<char> open(c.sites, 0);
  int count = 0;
  for (int k = 0; k < c.sites; ++k)
    if (status[k] == kForcedIn) {
      open[k] = 1;
      ++count;
    }
  Nearest near;
  for (;;) {
    if (c.P >= 0 && count >= c.P) break;
    near.Fill(c, open);
    int best_k = -1;
    double best = kNone;
    for (int k = 0; k < c.sites; ++k) {
      if (open[k] || status[k] != kStatusFree) continue;
      // With nothing open there is no total to change, so a first column is priced by its whole
      // lone total.
      const double change = count == 0 ? Lone_Total(c, k) : Add_Change(c, near, k);
      if (change < best) {
        best = change;
        best_k = k;
      }
    }
    if (best_k < 0) break;
    // Without P, adding stops once the best change no longer lowers the total; the first column is
    // added regardless.
    if (c.P < 0 && count > 0 && !(best < 0)) break;
    open[best_k] = 1;
    ++count;
  }
  // No column at all, or fewer than P reachable, yields an empty vector.
  if (count == 0 || (c.P >= 0 && count != c.P)) return {};
  return open;
}

double Improve_Sites(const SiteCosts& c, const std::vector<std::int8_t>& status,
                     std::vector<char>& open) {
  const int m = c.sites;
  Nearest near;
  std::vector<double> loss(m), extra(m);
  double total = c.Total(open);
  for (;;) {
    near.Fill(c, open);
    int count = 0;
    for (int k = 0; k < m; ++k) count += open[k];
    // Closing k: its rows move to their second column.
    std::fill(loss.begin(), loss.end(), 0.0);
    // loss[k] is what moving the rows served by k to their second column costs; it is infinity
    // when k is some row's only open column.
    for (int r = 0; r < c.customers; ++r) loss[near.n1[r]] += near.d2[r] - near.d1[r];
    double best = 0;
    int best_in = -1, best_out = -1;
    // Closing is tried only without P and with more than one open column; it gains when the rows'
    // loss is below the fixed cost saved.
    if (c.P < 0 && count > 1)
      for (int k = 0; k < m; ++k)
        if (open[k] && status[k] == kStatusFree && loss[k] - c.fixed[k] < best) {
          best = loss[k] - c.fixed[k];
          best_in = -1;
          best_out = k;
        }
    for (int a = 0; a < m; ++a) {
      if (open[a] || status[a] != kStatusFree) continue;
      double base = c.fixed[a];
      for (int k = 0; k < m; ++k) extra[k] = 0;
      for (int r = 0; r < c.customers; ++r) {
        const double d = c.Cost(r, a);
        if (d < near.d1[r]) {
          base += d - near.d1[r];
          // extra[k] is what closing k adds once a is open: rows already moved to a add nothing (d
          // < d1 ≤ d2), rows left on k move to the cheaper of a and their second column; e.g. d1
          // 5, d2 9, d 7 add 2.
          extra[near.n1[r]] += std::min(d, near.d2[r]) - d;
        } else {
          extra[near.n1[r]] += std::min(d, near.d2[r]) - near.d1[r];
        }
      }
      if (c.P < 0 && base < best) {
        best = base;
        best_in = a;
        best_out = -1;
      }
      for (int b = 0; b < m; ++b)
        if (open[b] && status[b] == kStatusFree && base - c.fixed[b] + extra[b] < best) {
          best = base - c.fixed[b] + extra[b];
          best_in = a;
          best_out = b;
        }
    }
    // best starts at 0, so only a move that lowers the total can pass Better; the descent ends at
    // a local optimum.
    if (!Better(c, best, total)) break;
    if (best_in >= 0) open[best_in] = 1;
    if (best_out >= 0) open[best_out] = 0;
    // The total is recomputed from scratch after each move rather than by adding the move's
    // change.
    total = c.Total(open);
  }
  return total;
}

}  // namespace locavant
