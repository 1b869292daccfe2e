#include "network_families.h"

#include <algorithm>
#include <numeric>

namespace flowbench_test {

using flowbench::Network;
using flowbench::NetworkLink;

namespace {

struct Random {
  std::uint32_t s;
  std::int32_t Below(std::int64_t n) {
    s = s * 1664525u + 1013904223u;
    return static_cast<std::int32_t>(
        (static_cast<std::uint64_t>(s) * static_cast<std::uint64_t>(n)) >> 32);
  }
  std::int32_t Between(std::int32_t lo, std::int32_t hi) {
    return lo + Below(std::int64_t{hi} - lo + 1);
  }
  int Other_Node(int n, int o) {
    int d = 1 + Below(n - 1);
    return d >= o ? d + 1 : d;
  }
};

Network Named(int n) {
  Network net;
  net.NodeCount = n;
  for (int v = 1; v <= n; ++v) net.Nodes[v].name = "N" + std::to_string(v);
  return net;
}

void Add(Network& net, NetworkLink link) {
  net.Links[++net.LinkCount] = link;
}

// Spreads the links over the link numbers, so that no family is solved in its build order.
void Shuffle(Network& net, Random& rnd) {
  for (int k = net.LinkCount; k > 1; --k) std::swap(net.Links[k], net.Links[1 + rnd.Below(k)]);
}

Network Ring(int n, int m, Random& rnd) {
  Network net = Named(n);
  for (int v = 1; v <= n; ++v) Add(net, {v, v % n + 1, 0, 1000000, rnd.Below(200) - 50, 0});
  while (net.LinkCount < m) {
    const int o = 1 + rnd.Below(n), d = rnd.Other_Node(n, o);
    const std::int32_t upper = rnd.Below(50);
    const std::int32_t lower = rnd.Below(6) == 0 ? rnd.Below(upper + 1) : 0;
    Add(net, {o, d, lower, upper, rnd.Below(2001) - 1000, 0});
  }
  return net;
}

// A cycle through every node in random order and random links, each carrying a planted flow of
// 1..100; the cycle's flows are then set so that every node balances. Upper bounds leave a
// little slack above the planted flow, a share of the links has a lower bound close below it.
Network Planted(int n, int m, Random& rnd) {
  Network net = Named(n);
  std::vector<int> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), 1);
  for (int k = n - 1; k > 0; --k) std::swap(order[k], order[rnd.Below(k + 1)]);
  std::vector<std::int64_t> excess(static_cast<std::size_t>(n) + 1, 0);  // inflow - outflow
  std::vector<std::pair<NetworkLink, std::int32_t>> planted;
  while (n + static_cast<int>(planted.size()) < m) {
    const int o = 1 + rnd.Below(n), d = rnd.Other_Node(n, o);
    const std::int32_t flow = rnd.Between(1, 100);
    excess[o] -= flow;
    excess[d] += flow;
    planted.push_back({{o, d, 0, 0, rnd.Between(-50, 500), 0}, flow});
  }
  // Cycle link j runs order[j] -> order[j+1] and carries base + the excess gathered so far.
  std::vector<std::int64_t> cycle(static_cast<std::size_t>(n));
  std::int64_t running = 0, lowest = 0;
  for (int j = 0; j < n; ++j) {
    running += excess[order[j]];
    cycle[j] = running;
    lowest = std::min(lowest, running);
  }
  const std::int64_t base = rnd.Between(1, 100) - lowest;
  for (int j = 0; j < n; ++j) {
    const auto flow = static_cast<std::int32_t>(cycle[j] + base);
    planted.push_back({{order[j], order[(j + 1) % n], 0, 0, rnd.Between(-50, 500), 0}, flow});
  }
  for (auto& [link, flow] : planted) {
    link.upperBound = flow + rnd.Below(4);
    link.lowerBound = rnd.Below(3) == 0 ? std::max(0, flow - rnd.Below(4)) : 0;
    Add(net, link);
  }
  return net;
}

// A grid of nodes with links both ways between neighbours; sources and sinks on the grid's
// edges; a hub that forces each source's supply in (lower bound = upper bound) and takes the
// sinks' flow back, cheaper the more it takes. The remaining links join random grid nodes.
Network Grid(int n, int m, Random& rnd) {
  Network net = Named(n);
  const int hub = n, cells = n - 1;
  int cols = 1;
  while ((cols + 1) * (cols + 1) <= cells) ++cols;
  const int rows = cells / cols;  // nodes beyond rows x cols join the grid by random links
  auto cell = [&](int r, int c) { return r * cols + c + 1; };
  const int pairs = std::max(1, rows / 3);
  std::int32_t supply = 0;
  for (int p = 0; p < pairs && net.LinkCount + 4 <= m; ++p) {
    const std::int32_t s = rnd.Between(20, 120);
    supply += s;
    Add(net, {hub, cell(rnd.Below(rows), 0), s, s, rnd.Between(0, 10), 0});
    Add(net,
        {cell(rnd.Below(rows), cols - 1), hub, 0, rnd.Between(100, 300), rnd.Between(-40, 0), 0});
  }
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      if (c + 1 < cols && net.LinkCount + 2 <= m) {
        Add(net, {cell(r, c), cell(r, c + 1), 0, rnd.Between(supply / 8, supply),
                  rnd.Between(1, 30), 0});
        Add(net, {cell(r, c + 1), cell(r, c), 0, rnd.Between(10, 60), rnd.Between(1, 30), 0});
      }
      if (r + 1 < rows && net.LinkCount + 2 <= m) {
        Add(net, {cell(r, c), cell(r + 1, c), 0, rnd.Between(10, supply / 2 + 10),
                  rnd.Between(1, 30), 0});
        Add(net, {cell(r + 1, c), cell(r, c), 0, rnd.Between(10, supply / 2 + 10),
                  rnd.Between(1, 30), 0});
      }
    }
  }
  // Nodes off the grid get a way in and out.
  for (int v = rows * cols + 1; v < hub && net.LinkCount + 2 <= m; ++v) {
    Add(net, {v, 1 + rnd.Below(rows * cols), 0, rnd.Between(10, 60), rnd.Between(1, 30), 0});
    Add(net, {1 + rnd.Below(rows * cols), v, 0, rnd.Between(10, 60), rnd.Between(1, 30), 0});
  }
  while (net.LinkCount < m) {
    const int o = 1 + rnd.Below(cells), d = rnd.Other_Node(cells, o);
    Add(net, {o, d, 0, rnd.Between(5, 40), rnd.Between(20, 200), 0});
  }
  return net;
}

// A few long chains, each closed into a cycle whose cost is negative, so that filling the
// cycles pays; rungs join neighbouring chains both ways and short links jump back along a
// chain, some of them with lower bounds.
Network Chains(int n, int m, Random& rnd) {
  Network net = Named(n);
  const int chains = std::max(2, n / 250);
  std::vector<int> start(static_cast<std::size_t>(chains) + 1);
  for (int c = 0; c <= chains; ++c) start[c] = 1 + c * n / chains;
  for (int c = 0; c < chains; ++c) {
    for (int v = start[c]; v < start[c + 1]; ++v) {
      const int next = v + 1 < start[c + 1] ? v + 1 : start[c];
      Add(net, {v, next, 0, rnd.Between(50, 1000), rnd.Between(-20, 5), 0});
    }
  }
  while (net.LinkCount < m) {
    const int c = rnd.Below(chains);
    const int len = start[c + 1] - start[c];
    const int v = start[c] + rnd.Below(len);
    if (rnd.Below(2) == 0) {
      const int other = (c + 1 + rnd.Below(chains - 1)) % chains;
      const int w = start[other] + rnd.Below(start[other + 1] - start[other]);
      Add(net, {v, w, 0, rnd.Between(10, 300), rnd.Between(-5, 60), 0});
    } else {
      const int back = start[c] + (v - start[c] + len - 1 - rnd.Below(std::min(len - 1, 40))) % len;
      const std::int32_t upper = rnd.Between(10, 200);
      const std::int32_t lower = rnd.Below(8) == 0 ? rnd.Below(upper / 4 + 1) : 0;
      Add(net, {v, back, lower, upper, rnd.Between(-10, 40), 0});
    }
  }
  return net;
}

}  // namespace

std::string Family_Name(Family family) {
  switch (family) {
    case Family::Ring:
      return "ring";
    case Family::Planted:
      return "planted";
    case Family::Grid:
      return "grid";
    case Family::Chains:
      return "chains";
  }
  return "?";
}

Network Family_Network(Family family, int n, int m, std::uint32_t seed) {
  Random rnd{seed * 2654435761u + static_cast<std::uint32_t>(family)};
  Network net;
  switch (family) {
    case Family::Ring:
      net = Ring(n, m, rnd);
      break;
    case Family::Planted:
      net = Planted(n, m, rnd);
      break;
    case Family::Grid:
      net = Grid(n, m, rnd);
      break;
    case Family::Chains:
      net = Chains(n, m, rnd);
      break;
  }
  Shuffle(net, rnd);
  return net;
}

}  // namespace flowbench_test
