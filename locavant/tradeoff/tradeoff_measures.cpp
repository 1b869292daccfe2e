#include "locavant/tradeoff/tradeoff_measures.h"

#include <algorithm>
#include <cstddef>

namespace locavant {

namespace {

// t / (t + u), or 0 when both are 0 (a point at the origin is no worse for any weight).
double Share(double t, double u) {
  return t + u != 0 ? t / (t + u) : 0;
}

}  // namespace

double Integrated_Convex_Preference(const std::vector<double>& p, const std::vector<double>& q) {
  const std::size_t n = p.size();
  // Supported points from the last point towards the first (indices into p and q).
  std::vector<std::size_t> h{n - 1};
  std::size_t k = n - 1;
  while (k > 0) {
    double best = 1e20;
    std::size_t next = k;
    for (std::size_t l = k; l-- > 0;) {
      // A point with the same p lies straight above or below: only one below can be next.
      double s = 0;
      if (p[k] != p[l])
        s = (q[l] - q[k]) / (p[k] - p[l]);
      else if (q[l] < q[k])
        s = -1e300;
      else
        continue;
      if (s < best) {
        best = s;
        next = l;
      }
    }
    if (next == k) break;  // no point left with a finite slope: the walk ends
    h.push_back(next);
    k = next;
  }
  const std::size_t g = h.size();
  double icp = 0;
  double lo = 0;
  for (std::size_t i = 0; i < g; ++i) {
    const double pg = p[h[i]], qg = q[h[i]];
    double hi = 1;
    if (i + 1 < g) {
      const double dq = qg - q[h[i + 1]], dp = p[h[i + 1]] - pg;
      hi = dq + dp != 0 ? dq / (dq + dp) : lo;
    }
    icp += (pg - qg) * (hi * hi - lo * lo) / 2 + qg * (hi - lo);
    lo = hi;
  }
  return icp;
}

double Integrated_Preference_Functional(const std::vector<double>& p,
                                        const std::vector<double>& q) {
  const std::size_t n = p.size();
  double ipf = 0;
  double d_prev = 1;  // d(0)
  for (std::size_t k = 0; k < n; ++k) {
    const double c = Share(q[k], p[k]);
    const double d = k + 1 < n ? Share(q[k], p[k + 1]) : 0;
    ipf += q[k] * ((c - c * c / 2) - (d - d * d / 2)) + p[k] * (d_prev * d_prev - c * c) / 2;
    d_prev = d;
  }
  return ipf;
}

void Tradeoff_Measures(Problem& p) {
  std::vector<double> x, y;
  const double total = static_cast<double>(p.TOTAL_DEMAND);
  for (const TRADEOFF_POINT& t : p.TRADEOFF_LIST) {
    x.push_back(total != 0 ? (total - static_cast<double>(t.coverage)) * 100 / total : 0);
    y.push_back(total != 0 ? static_cast<double>(t.objective) / total : 0);
  }
  const std::size_t n = x.size();
  if (n > 1 && x[0] >= x[1]) {
    std::reverse(x.begin(), x.end());
    std::reverse(y.begin(), y.end());
  }
  if (n < 2 || x[0] == x[n - 1] || y[0] == y[n - 1]) {
    p.ICP_VALUE = p.IPF_VALUE = p.ICP_VALUE_NORM = p.IPF_VALUE_NORM = 1;
    return;
  }
  std::vector<double> nx(n), ny(n);
  for (std::size_t k = 0; k < n; ++k) {
    nx[k] = (x[k] - x[0]) / (x[n - 1] - x[0]);
    ny[k] = (y[k] - y[n - 1]) / (y[0] - y[n - 1]);
  }
  p.ICP_VALUE = Integrated_Convex_Preference(x, y);
  p.ICP_VALUE_NORM = Integrated_Convex_Preference(nx, ny);
  p.IPF_VALUE = Integrated_Preference_Functional(x, y);
  p.IPF_VALUE_NORM = Integrated_Preference_Functional(nx, ny);
}

}  // namespace locavant
