/*
 * Explains why a network has no feasible circulation, and which local faults the network check
 * sees. Find_Violated_Cut reduces the bounds to a maximum-flow problem between an added source and
 * sink. When that flow cannot carry every forced unit, the nodes still reachable from the source
 * form a cut whose lower bounds in exceed its upper bounds out. Diagnose_Infeasible reports
 * inverted link bounds and that cut, while Diagnose_Check sums bounds per node and groups nodes by
 * what they lack.
 */
#include "flowbench/flow_diagnosis.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <string>

namespace flowbench {

namespace {

// Dinic's maximum flow on 64-bit capacities.
class MaxFlow {
 public:
  // head_ holds each node's first edge, or -1 for none; a node's edges are chained through next.
  explicit MaxFlow(int nodes) : head_(nodes, -1), level_(nodes), next_edge_(nodes) {}

  // Edges are added in pairs, forward then reverse, so edge e's partner is e ^ 1. The reverse edge
  // starts with no room and gains whatever the forward edge carries.
  void Add(int from, int to, std::int64_t capacity) {
    edges_.push_back({to, head_[from], capacity});
    head_[from] = static_cast<int>(edges_.size()) - 1;
    edges_.push_back({from, head_[to], 0});
    head_[to] = static_cast<int>(edges_.size()) - 1;
  }

  // Each phase levels the residual graph by breadth-first search and pushes paths until blocked;
  // the loop stops once the sink is unreachable.
  std::int64_t Run(int s, int t) {
    std::int64_t total = 0;
    while (Levels(s, t)) {
      next_edge_ = head_;
      while (const std::int64_t f = Push(s, t, std::numeric_limits<std::int64_t>::max()))
        total += f;
    }
    return total;
  }

  // After Run: the nodes the source still reaches through links with room left.
  std::vector<bool> Reached(int s) {
    // A negative sink makes Levels only fill the levels. With the flow at its maximum, the reached
    // nodes are the source side of a minimum cut.
    Levels(s, -1);
    std::vector<bool> reached(level_.size());
    for (std::size_t v = 0; v < level_.size(); ++v) reached[v] = level_[v] >= 0;
    return reached;
  }

 private:
  struct Edge {
    int to, next;
    std::int64_t room;
  };

  bool Levels(int s, int t) {
    std::fill(level_.begin(), level_.end(), -1);
    std::queue<int> q;
    level_[s] = 0;
    q.push(s);
    while (!q.empty()) {
      const int v = q.front();
      q.pop();
      for (int e = head_[v]; e >= 0; e = edges_[e].next)
        if (edges_[e].room > 0 && level_[edges_[e].to] < 0) {
          level_[edges_[e].to] = level_[v] + 1;
          q.push(edges_[e].to);
        }
    }
    return t >= 0 && level_[t] >= 0;
  }

  // One blocking-flow path, iteratively: the path is kept on a stack of edges.
  std::int64_t Push(int s, int t, std::int64_t limit) {
    std::vector<int> path;
    int v = s;
    while (true) {
      if (v == t) {
        std::int64_t f = limit;
        // The path's smallest room is the amount pushed. Each edge loses it and its partner gains
        // it, so the flow can be undone later.
        for (int e : path) f = std::min(f, edges_[e].room);
        for (int e : path) {
          edges_[e].room -= f;
          edges_[e ^ 1].room += f;
        }
        return f;
      }
      // A reference, so skipped edges stay skipped across later calls in the same phase.
      int& e = next_edge_[v];
      while (e >= 0 && !(edges_[e].room > 0 && level_[edges_[e].to] == level_[v] + 1))
        e = edges_[e].next;
      if (e >= 0) {
        path.push_back(e);
        v = edges_[e].to;
        continue;
      }
      // Dead end: never come back here in this phase.
      level_[v] = -1;
      if (path.empty()) return 0;
      const int back = path.back();
      path.pop_back();
      // Returns to the tail of the last edge, which is the head of its partner.
      v = edges_[back ^ 1].to;
      // That node's current edge is the one just retreated over; moving past it avoids trying the
      // dead end again.
      next_edge_[v] = edges_[next_edge_[v]].next;
    }
  }

  std::vector<int> head_, level_, next_edge_;
  std::vector<Edge> edges_;
};

// Links that name a node outside the network are left out of every sum and graph.
bool Usable(const Network& net, const NetworkLink& l) {
  return Valid_Node(net, Origin(l)) && Valid_Node(net, l.destination);
}

// Shows at most 12 names. For example, 15 nodes give twelve names followed by " ... (3 more)".
std::string Names(const Network& net, const std::vector<int>& nodes) {
  std::string text;
  constexpr std::size_t kShown = 12;
  for (std::size_t k = 0; k < nodes.size() && k < kShown; ++k)
    text += (k ? ", <" : "<") + Node_Name(net, nodes[k]) + ">";
  if (nodes.size() > kShown) text += " ... (" + std::to_string(nodes.size() - kShown) + " more)";
  return text;
}

std::string Link_Text(const Network& net, int k, bool lower) {
  const NetworkLink& l = net.Links[k];
  return "link " + std::to_string(k) + " <" + Node_Name(net, Origin(l)) + "> to <" +
         Node_Name(net, l.destination) + "> " + (lower ? "lower" : "upper") + " bound " +
         std::to_string(lower ? l.lowerBound : l.upperBound);
}

std::string Links_Text(const Network& net, const std::vector<int>& links, bool lower) {
  if (links.empty()) return "none";
  std::string text;
  constexpr std::size_t kShown = 8;
  for (std::size_t k = 0; k < links.size() && k < kShown; ++k)
    text += (k ? "; " : "") + Link_Text(net, links[k], lower);
  if (links.size() > kShown) text += "; ... (" + std::to_string(links.size() - kShown) + " more)";
  return text;
}

}  // namespace

std::optional<ViolatedCut> Find_Violated_Cut(const Network& net) {
  const int n = net.NodeCount;
  const int source = 0, sink = n + 1;
  MaxFlow flow(n + 2);
  // excess[v] is what the lower bounds alone would leave at v: lower bounds in minus lower bounds
  // out.
  std::vector<std::int64_t> excess(n + 1, 0);
  for (int k = 1; k <= net.LinkCount; ++k) {
    const NetworkLink& l = net.Links[k];
    // Links with inverted bounds are left out here; Diagnose_Infeasible reports them on their own.
    if (!Usable(net, l) || l.lowerBound > l.upperBound) continue;
    const int o = Origin(l), d = l.destination;
    // Only the room above the lower bound is free; the lower bound itself is moved into the
    // excesses.
    flow.Add(o, d, static_cast<std::int64_t>(l.upperBound) - l.lowerBound);
    excess[d] += l.lowerBound;
    excess[o] -= l.lowerBound;
  }
  std::int64_t needed = 0;
  // Nodes with a surplus are fed from the source, and nodes short of flow drain into the sink.
  // needed is the surplus that must all get through.
  for (int v = 1; v <= n; ++v) {
    if (excess[v] > 0) {
      flow.Add(source, v, excess[v]);
      needed += excess[v];
    } else if (excess[v] < 0) {
      flow.Add(v, sink, -excess[v]);
    }
  }
  // For the links kept here, a feasible circulation exists exactly when every source edge fills.
  // For example, link 1 from node 1 to 2 with bounds 5..10 and link 2 from 2 to 1 with bounds 0..3
  // give node 2 a surplus of 5, but only 3 can go back, so the flow stops at 3.
  if (flow.Run(source, sink) == needed) return std::nullopt;
  const std::vector<bool> reached = flow.Reached(source);
  ViolatedCut cut;
  // Pushed in rising order, which the complement walk in Diagnose_Infeasible relies on.
  for (int v = 1; v <= n; ++v)
    if (reached[v]) cut.nodes.push_back(v);
  for (int k = 1; k <= net.LinkCount; ++k) {
    const NetworkLink& l = net.Links[k];
    if (!Usable(net, l) || l.lowerBound > l.upperBound) continue;
    const bool from = reached[Origin(l)], to = reached[l.destination];
    // In the example above the cut is node 2 alone: link 1 comes in with required_in 5, and link 2
    // goes out with possible_out 3.
    if (!from && to) {
      cut.links_in.push_back(k);
      cut.required_in += l.lowerBound;
    } else if (from && !to) {
      cut.links_out.push_back(k);
      cut.possible_out += l.upperBound;
    }
  }
  return cut;
}

suite::Diagnosis Diagnose_Infeasible(const Network& net) {
  suite::Diagnosis d;
  for (int k = 1; k <= net.LinkCount; ++k) {
    const NetworkLink& l = net.Links[k];
    if (Usable(net, l) && l.lowerBound > l.upperBound)
      d.push_back({"link-bounds",
                   "Link " + std::to_string(k) + " <" + Node_Name(net, Origin(l)) + "> to <" +
                       Node_Name(net, l.destination) + "> has lower bound " +
                       std::to_string(l.lowerBound) + " above its upper bound " +
                       std::to_string(l.upperBound) + ".",
                   {Origin(l), l.destination},
                   {k},
                   static_cast<double>(static_cast<std::int64_t>(l.lowerBound) - l.upperBound)});
  }
  const auto cut = Find_Violated_Cut(net);
  if (!cut) return d;
  std::vector<int> other;
  // Walks both lists in step to collect the nodes outside the cut.
  for (int v = 1, c = 0; v <= net.NodeCount; ++v) {
    if (c < static_cast<int>(cut->nodes.size()) && cut->nodes[c] == v)
      ++c;
    else
      other.push_back(v);
  }
  std::vector<int> links = cut->links_in;
  links.insert(links.end(), cut->links_out.begin(), cut->links_out.end());
  std::sort(links.begin(), links.end());
  const std::string deficit = std::to_string(cut->Deficit());
  std::string text;
  std::vector<int> nodes;
  // Describes the smaller side. For the outside nodes the same links read the other way: the cut's
  // inward links are the ones leaving them.
  if (cut->nodes.size() <= other.size()) {
    nodes = cut->nodes;
    text = "Nodes " + Names(net, nodes) + " must receive at least " +
           std::to_string(cut->required_in) +
           " (lower bounds in: " + Links_Text(net, cut->links_in, true) + ") but at most " +
           std::to_string(cut->possible_out) +
           " can leave (upper bounds out: " + Links_Text(net, cut->links_out, false) +
           "): short by " + deficit + ".";
  } else {
    nodes = other;
    text = "Nodes " + Names(net, nodes) + " must send out at least " +
           std::to_string(cut->required_in) +
           " (lower bounds out: " + Links_Text(net, cut->links_in, true) + ") but at most " +
           std::to_string(cut->possible_out) +
           " can come in (upper bounds in: " + Links_Text(net, cut->links_out, false) +
           "): short by " + deficit + ".";
  }
  d.push_back({"cut", text, nodes, links, static_cast<double>(cut->Deficit())});
  return d;
}

suite::Diagnosis Diagnose_Check(const Network& net) {
  suite::Diagnosis d;
  const auto size = static_cast<std::size_t>(net.NodeCount) + 1;
  std::vector<bool> origin(size), destination(size);
  std::vector<std::int64_t> min_out(size), max_out(size), min_in(size), max_in(size);
  std::vector<int> unknown;
  for (int k = 1; k <= net.LinkCount; ++k) {
    const NetworkLink& l = net.Links[k];
    if (!Usable(net, l)) {
      unknown.push_back(k);
      continue;
    }
    const int o = Origin(l), t = l.destination;
    origin[o] = destination[t] = true;
    min_out[o] += l.lowerBound;
    max_out[o] += l.upperBound;
    min_in[t] += l.lowerBound;
    max_in[t] += l.upperBound;
  }
  // Links with an unknown end are reported once, as a list, and skipped by every later test.
  if (!unknown.empty())
    d.push_back(
        {"unknown-node",
         "Links " + suite::Number_List(unknown) + " name nodes that are not in the network.",
         {},
         unknown,
         static_cast<double>(unknown.size())});
  std::vector<int> no_origin, no_destination, unused, short_out, short_in;
  std::int64_t out_short = 0, in_short = 0;
  for (int v = 1; v <= net.NodeCount; ++v) {
    if (!origin[v] && destination[v]) no_origin.push_back(v);
    if (origin[v] && !destination[v]) no_destination.push_back(v);
    if (!origin[v] && !destination[v]) unused.push_back(v);
    // In a circulation a node's inflow equals its outflow. For example, lower bounds in of 7
    // against upper bounds out of 4 leave the node short by 3.
    if (max_out[v] < min_in[v]) {
      short_out.push_back(v);
      out_short += min_in[v] - max_out[v];
    }
    if (max_in[v] < min_out[v]) {
      short_in.push_back(v);
      in_short += min_out[v] - max_in[v];
    }
  }
  // binary_search needs the nodes in ascending order, which holds because each list is filled in
  // node order. An empty group adds nothing, and the links listed are those touching any node of
  // the group.
  auto group = [&](const char* kind, const std::vector<int>& nodes, const std::string& what,
                   std::optional<double> value) {
    if (nodes.empty()) return;
    std::vector<int> links;
    for (int k = 1; k <= net.LinkCount; ++k) {
      const NetworkLink& l = net.Links[k];
      if (Usable(net, l) &&
          (std::binary_search(nodes.begin(), nodes.end(), static_cast<int>(Origin(l))) ||
           std::binary_search(nodes.begin(), nodes.end(), static_cast<int>(l.destination))))
        links.push_back(k);
    }
    d.push_back({kind, "Nodes " + Names(net, nodes) + " " + what, nodes, links, value});
  };
  group("never-origin", no_origin,
        "are never the origin of a link: add a link leaving each, or remove them.",
        static_cast<double>(no_origin.size()));
  group("never-destination", no_destination,
        "are never the destination of a link: add a link entering each, or remove them.",
        static_cast<double>(no_destination.size()));
  group("never-used", unused, "are on no link: link them or remove them.",
        static_cast<double>(unused.size()));
  group("inflow-above-outflow", short_out,
        "must take in more (lower bounds in) than can leave (upper bounds out): short by " +
            std::to_string(out_short) + " in all.",
        static_cast<double>(out_short));
  group("outflow-above-inflow", short_in,
        "must send out more (lower bounds out) than can come in (upper bounds in): short by " +
            std::to_string(in_short) + " in all.",
        static_cast<double>(in_short));
  return d;
}

}  // namespace flowbench
