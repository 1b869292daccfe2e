/*
 * Builds networks for the flowbench tests and checks a solve without using the solver's own
 * search. Make_Network fills the 1-based node and link arrays with zero flow, and Random_Network
 * draws one from a seeded generator. Certificate_Fault checks bounds, kilter state and
 * conservation. Circulation_Exists reduces the lower bounds to a source and a sink and runs a
 * breadth-first augmenting-path max flow on them. Temp_Path gives each test process a folder of
 * its own.
 */
#include "fixture.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <queue>

#include <gtest/gtest.h>
#include <unistd.h>

#include "flowbench/kilter.h"

namespace flowbench_test {

using flowbench::Network;

flowbench::Network Make_Network(const std::vector<std::string>& names,
                                const std::vector<LinkData>& links) {
  Network net;
  net.NodeCount = static_cast<int>(names.size());
  // Nodes and links are numbered from 1, so names[0] becomes node 1.
  for (int n = 1; n <= net.NodeCount; ++n) net.Nodes[n].name = names[n - 1];
  net.LinkCount = static_cast<int>(links.size());
  for (int k = 1; k <= net.LinkCount; ++k) {
    const LinkData& s = links[k - 1];
    // The fields go in origin, destination, lower, upper, cost, flow order, and every link starts
    // with zero flow.
    net.Links[k] = {s.origin, s.destination, s.lower, s.upper, s.cost, 0};
  }
  return net;
}

namespace {

// A 32-bit linear congruential generator whose state wraps modulo 2^32. The same seed always gives
// the same network.
struct Lcg {
  std::uint32_t s;
  std::uint32_t Below(std::uint32_t n) {
    s = s * 1664525u + 1013904223u;
    // Keeping the top 32 bits of s * n maps the state onto 0..n-1 without a modulo. For example, s
    // = 2^31 and n = 10 give 5.
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(s) * n) >> 32);
  }
};

}  // namespace

flowbench::Network Random_Network(int n, int m, std::uint32_t seed, bool tight) {
  Lcg rnd{seed};
  std::vector<LinkData> links;
  std::vector<std::string> names;
  for (int v = 1; v <= n; ++v) names.push_back("N" + std::to_string(v));
  // The ring link from v goes to v % n + 1, so for n = 4 node 4 links back to 1. Its cost is in
  // -50..149.
  for (int v = 1; v <= n; ++v)
    links.push_back(
        {v, v % n + 1, 0, tight ? 60 : 1000000, static_cast<std::int32_t>(rnd.Below(200)) - 50});
  while (static_cast<int>(links.size()) < m) {
    int o = 1 + static_cast<int>(rnd.Below(n));
    // d is drawn from n - 1 values and stepped past o, so there are no self-loops. For o = 3 and n
    // = 5, d is one of 1, 2, 4, 5. This needs n >= 2.
    int d = 1 + static_cast<int>(rnd.Below(n - 1));
    if (d >= o) ++d;
    if (tight && d < o) std::swap(o, d);  // all the way round the ring to come back
    const auto upper = static_cast<std::int32_t>(rnd.Below(50));
    const bool with_lower = rnd.Below(tight ? 4 : 6) == 0;
    // The lower bound is in 0..upper, so no generated link has crossed bounds.
    const auto lower = with_lower ? static_cast<std::int32_t>(rnd.Below(upper + 1)) : 0;
    links.push_back({o, d, lower, upper, static_cast<std::int32_t>(rnd.Below(2001)) - 1000});
  }
  // Shuffle so the ring links are spread over the link numbers.
  for (std::size_t k = links.size(); k > 1; --k)
    std::swap(links[k - 1], links[rnd.Below(static_cast<std::uint32_t>(k))]);
  return Make_Network(names, links);
}

std::string Certificate_Fault(const flowbench::Network& net) {
  // 64-bit sums, so many 32-bit flows into one node cannot overflow.
  std::vector<std::int64_t> balance(static_cast<std::size_t>(net.NodeCount) + 1);
  for (int k = 1; k <= net.LinkCount; ++k) {
    const auto& l = net.Links[k];
    if (l.flow < l.lowerBound || l.flow > l.upperBound)
      return "link " + std::to_string(k) + " flow outside its bounds";
    if (!flowbench::Link_In_Kilter(net, l)) return "link " + std::to_string(k) + " out of kilter";
    balance[flowbench::Origin(l)] -= l.flow;
    balance[l.destination] += l.flow;
  }
  for (int v = 1; v <= net.NodeCount; ++v)
    if (balance[v] != 0) return "flow not conserved at node " + std::to_string(v);
  // An empty string means every check passed.
  return {};
}

bool Circulation_Exists(const flowbench::Network& net) {
  // Edges carry upper - lower; a link's lower bound is owed by its origin to its destination,
  // paid through a source (into the destination) and a sink (out of the origin).
  const int n = net.NodeCount, source = n + 1, sink = n + 2;
  // Edges are added in pairs, the forward edge at an even index and its reverse right after it, so
  // edge e's partner is e ^ 1.
  struct Edge {
    int to;
    std::int64_t cap;
  };
  std::vector<Edge> edges;
  // Nodes 1..n keep their numbers, source is n + 1 and sink is n + 2. Slot 0 is unused.
  std::vector<std::vector<int>> out(static_cast<std::size_t>(n) + 3);
  auto add = [&](int a, int b, std::int64_t cap) {
    out[a].push_back(static_cast<int>(edges.size()));
    edges.push_back({b, cap});
    out[b].push_back(static_cast<int>(edges.size()));
    edges.push_back({a, 0});
  };
  std::vector<std::int64_t> excess(static_cast<std::size_t>(n) + 1);
  for (int k = 1; k <= net.LinkCount; ++k) {
    const auto& l = net.Links[k];
    add(flowbench::Origin(l), l.destination, l.upperBound - l.lowerBound);
    excess[l.destination] += l.lowerBound;
    // A lower bound counts as excess at the destination and as a deficit at the origin. The
    // reduced edge then keeps only upper - lower.
    excess[flowbench::Origin(l)] -= l.lowerBound;
  }
  // need is the total the source must push. A circulation exists exactly when the max flow fills
  // every source edge.
  std::int64_t need = 0;
  for (int v = 1; v <= n; ++v) {
    if (excess[v] > 0) {
      add(source, v, excess[v]);
      need += excess[v];
    } else if (excess[v] < 0) {
      add(v, sink, -excess[v]);
    }
  }
  std::int64_t flow = 0;
  for (;;) {
    // via holds the edge that first reached each node: -1 means not reached and -2 marks the
    // source.
    std::vector<int> via(static_cast<std::size_t>(n) + 3, -1);
    std::queue<int> q;
    q.push(source);
    via[source] = -2;
    // The search stops as soon as the sink is reached. Breadth-first order gives shortest
    // augmenting paths.
    while (!q.empty() && via[sink] == -1) {
      const int v = q.front();
      q.pop();
      for (const int e : out[v])
        if (edges[e].cap > 0 && via[edges[e].to] == -1) {
          via[edges[e].to] = e;
          q.push(edges[e].to);
        }
    }
    if (via[sink] == -1) break;
    std::int64_t push = std::numeric_limits<std::int64_t>::max();
    // Walking back from the sink: the reverse edge's target is the tail of the edge used, and push
    // becomes the smallest residual capacity on the path.
    for (int v = sink; v != source; v = edges[via[v] ^ 1].to)
      push = std::min(push, edges[via[v]].cap);
    for (int v = sink; v != source; v = edges[via[v] ^ 1].to) {
      edges[via[v]].cap -= push;
      edges[via[v] ^ 1].cap += push;
    }
    flow += push;
  }
  // With no lower bounds, need is 0 and the answer is true at once.
  return flow == need;
}

std::string Temp_Path(const std::string& name) {
  // One folder per test process, so tests running side by side never share a file.
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // name() is not read outside a running test, where "test" stands in. The process id keeps
  // parallel runs apart.
  const std::string own =
      std::string("flowbench_") + (test ? test->name() : "test") + "_" + std::to_string(::getpid());
  const auto dir = std::filesystem::temp_directory_path() / own;
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

}  // namespace flowbench_test
