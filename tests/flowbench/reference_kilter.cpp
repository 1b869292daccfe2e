/*
 * Implements the reference out-of-kilter solver as one struct, Plain, which borrows the network
 * and changes its flows, node potentials and Infeasible flag in place. Run first indexes links by
 * origin and by destination, then brings each link into kilter in number order. For each link it
 * labels from one end toward the other along links whose flow may move, raises the potentials of
 * unlabeled nodes when labeling stalls, and pushes flow round the cycle closed through the link
 * once the far end is labeled. Each potential change and augmentation goes to the optional trace,
 * and the progress gauge is updated after each link.
 */
#include "reference_kilter.h"

#include <cmath>

#include "common/format.h"
#include "common/quick_sort.h"
#include "common/types.h"

namespace flowbench_test {

using flowbench::KilterResult;
using flowbench::KilterStep;
using flowbench::Network;
using flowbench::NetworkLink;

namespace {

struct Plain {
  Plain(Network& n, std::vector<KilterStep>* t) : net(n), trace(t) {}
  Network& net;
  std::vector<KilterStep>* trace;
  // These are read from the network at construction; net is declared above them, so it is bound
  // first.
  int L = net.LinkCount, N = net.NodeCount;
  // Link numbers in order of origin and of destination; position 0 is unused.
  std::vector<suite::Word> by_origin, by_destination;
  // Positions out_start[v] up to out_start[v+1] of by_origin hold the links out of v, and in_start
  // works the same way for links into v. Entry N+1 holds L+1 as the end of the last range.
  std::vector<int> out_start, in_start;
  // These are reset on each labeling pass: whether a node is labeled, the link that reached it
  // (positive forward, negative backward), and how much flow can reach it.
  std::vector<bool> labeled;
  std::vector<int> predecessor;
  std::vector<std::int64_t> amount;

  int O(int k) const { return flowbench::Origin(net.Links[k]); }
  int D(int k) const { return net.Links[k].destination; }
  std::int64_t Rc(int k) const { return flowbench::Reduced_Cost(net, net.Links[k]); }
  std::int64_t L_(int k) const { return net.Links[k].lowerBound; }
  std::int64_t U(int k) const { return net.Links[k].upperBound; }
  std::int64_t X(int k) const { return net.Links[k].flow; }

  // A link can take more flow when a positive reduced cost leaves it below its lower bound, or a
  // non-positive one leaves it below its upper bound. Its room is the gap to that bound.
  bool Forward_Possible(int k) const {
    return (Rc(k) > 0 && X(k) < L_(k)) || (Rc(k) <= 0 && X(k) < U(k));
  }
  std::int64_t Forward_Room(int k) const { return Rc(k) > 0 ? L_(k) - X(k) : U(k) - X(k); }
  // This mirrors the forward case: flow can fall toward the lower bound when the reduced cost is
  // non-negative, and toward the upper bound when it is negative.
  bool Backward_Possible(int k) const {
    return (Rc(k) >= 0 && X(k) > L_(k)) || (Rc(k) < 0 && X(k) > U(k));
  }
  std::int64_t Backward_Room(int k) const { return Rc(k) >= 0 ? X(k) - L_(k) : X(k) - U(k); }

  void Build() {
    std::vector<std::int32_t> okey(static_cast<std::size_t>(L) + 1),
        dkey(static_cast<std::size_t>(L) + 1);
    for (int k = 1; k <= L; ++k) {
      okey[k] = O(k);
      dkey[k] = D(k);
    }
    by_origin.assign(static_cast<std::size_t>(L) + 1, 0);
    by_destination.assign(static_cast<std::size_t>(L) + 1, 0);
    suite::Quick_Sort_Ints(1, L, okey, by_origin);
    suite::Quick_Sort_Ints(1, L, dkey, by_destination);
    out_start.assign(static_cast<std::size_t>(N) + 2, 0);
    in_start.assign(static_cast<std::size_t>(N) + 2, 0);
    // Walking positions downward leaves each node's first position in the table.
    for (int p = L; p >= 1; --p) {
      out_start[O(by_origin[p])] = p;
      in_start[D(by_destination[p])] = p;
    }
    out_start[N + 1] = in_start[N + 1] = L + 1;
    // A node with no links in one direction takes the next node's start, which gives it an empty
    // range. For example, sorted origins 1, 1, 3 with N = 3 give out_start values 1, 3, 3, 4 for
    // nodes 1 to 4.
    for (int v = N; v >= 1; --v) {  // every node has links (the check saw to it)
      if (out_start[v] == 0) out_start[v] = out_start[v + 1];
      if (in_start[v] == 0) in_start[v] = in_start[v + 1];
    }
  }

  void Label(int v, int pred, std::int64_t amt) {
    labeled[v] = true;
    predecessor[v] = pred;
    amount[v] = amt;
  }

  // Labels depth first: forward links out of v label their destination and backward links into v
  // label their origin, each with the smaller of the link's room and v's amount, then recurse.
  // Checking the target before each link stops the whole search once the target is labeled.
  void Label_From(int v, int target) {
    for (int p = out_start[v]; p < out_start[v + 1]; ++p) {
      if (labeled[target]) return;
      const int k = by_origin[p];
      if (Forward_Possible(k) && !labeled[D(k)]) {
        Label(D(k), k, std::min(Forward_Room(k), amount[v]));
        Label_From(D(k), target);
      }
    }
    for (int p = in_start[v]; p < in_start[v + 1]; ++p) {
      if (labeled[target]) return;
      const int k = by_destination[p];
      if (Backward_Possible(k) && !labeled[O(k)]) {
        Label(O(k), -k, std::min(Backward_Room(k), amount[v]));
        Label_From(O(k), target);
      }
    }
  }

  // Runs when labeling stalls short of the target and scans every link that crosses between
  // labeled and unlabeled nodes. A zero-reduced-cost crossing link with room lets labeling resume
  // from its labeled end with no change. Otherwise the step is the smallest positive reduced cost
  // on outward links or the smallest-magnitude negative one on inward links, both within bounds,
  // with the outward link winning ties. Every unlabeled node's potential rises by that step. The
  // function returns the labeled node to rescan from, or 0 when no link qualifies.
  int Potential_Change(int i) {
    int fwd = 0, bwd = 0;
    for (int k = 1; k <= L; ++k) {
      const std::int64_t rc = Rc(k);
      const bool within = L_(k) <= X(k) && X(k) <= U(k);
      if (labeled[O(k)] && !labeled[D(k)]) {
        if (rc > 0 && within && (fwd == 0 || rc < Rc(fwd))) fwd = k;
        if (rc == 0 && L_(k) <= X(k) && X(k) < U(k)) return Step(i, O(k), 0);
      }
      if (!labeled[O(k)] && labeled[D(k)]) {
        if (rc < 0 && within && (bwd == 0 || rc > Rc(bwd))) bwd = k;
        if (rc == 0 && L_(k) < X(k) && X(k) <= U(k)) return Step(i, D(k), 0);
      }
    }
    if (fwd == 0 && bwd == 0) return 0;
    std::int64_t delta = 0;
    int node = 0;
    if (fwd != 0) {
      delta = Rc(fwd);
      node = O(fwd);
    }
    if (bwd != 0 && (fwd == 0 || -Rc(bwd) < delta)) {
      delta = -Rc(bwd);
      node = D(bwd);
    }
    for (int v = 1; v <= N; ++v)
      if (!labeled[v]) net.Nodes[v].potential += delta;
    return Step(i, node, delta);
  }

  // Records a potential change in the trace and passes the scan node through.
  int Step(int i, int node, std::int64_t delta) {
    if (trace) trace->push_back({KilterStep::Potential_Change, i, node, delta});
    return node;
  }

  // Walks predecessor links back from the target: forward links gain b and lead to their origin,
  // backward links lose b and lead to their destination. The walk returns to the target because
  // the start node's predecessor is link i itself.
  void Augment(int i, int target) {
    const std::int64_t b = amount[target] < 0 ? -amount[target] : amount[target];
    if (trace) trace->push_back({KilterStep::Augmentation, i, target, b});
    int v = target;
    do {
      const int p = predecessor[v];
      if (p > 0) {
        net.Links[p].flow = static_cast<std::int32_t>(X(p) + b);
        v = O(p);
      } else {
        net.Links[-p].flow = static_cast<std::int32_t>(X(-p) - b);
        v = D(-p);
      }
    } while (v != target);
  }

  KilterResult Run(suite::Progress* progress) {
    Build();
    net.Infeasible = false;
    // Starting at -20 makes the first link pause; later pauses need the rounded percent to climb
    // by more than 10.
    int last_paused = -20;
    for (int i = 1; i <= L; ++i) {
      // Link i may need several potential changes and augmentations before it is in kilter.
      while (!flowbench::Link_In_Kilter(net, net.Links[i])) {
        const std::int64_t r = flowbench::Required_Change(Rc(i), net.Links[i]);
        labeled.assign(static_cast<std::size_t>(N) + 1, false);
        predecessor.assign(static_cast<std::size_t>(N) + 1, 0);
        amount.assign(static_cast<std::size_t>(N) + 1, 0);
        int scan, target;
        // For r <= 0, labeling starts at i's origin with predecessor -i, so the closing
        // augmentation lowers i's flow. Otherwise it starts at i's destination with predecessor i
        // and raises the flow.
        if (r <= 0) {
          scan = O(i);
          Label(scan, -i, -r);
          target = D(i);
        } else {
          scan = D(i);
          Label(scan, i, r);
          target = O(i);
        }
        // After each potential change, labeling resumes from the node that change returns. The
        // loop also stops if the potentials alone bring link i into kilter, and then no flow is
        // pushed.
        do {
          Label_From(scan, target);
          if (!labeled[target]) {
            scan = Potential_Change(i);
            if (scan == 0) {
              // With no potential change possible, the network is marked infeasible and the result
              // names link i.
              net.Infeasible = true;
              return {true, i};
            }
          }
        } while (!labeled[target] && !flowbench::Link_In_Kilter(net, net.Links[i]));
        if (!flowbench::Link_In_Kilter(net, net.Links[i])) Augment(i, target);
      }
      if (progress) {
        // For example, L = 11 and i = 7 give 63.6363... percent, which the gauge shows as 64.
        const suite::Extended percent = static_cast<suite::Extended>(i) * 100 / L;
        const int rounded = static_cast<int>(std::nearbyint(percent));
        progress->Set_Gauge(rounded);
        progress->Set_Gauge_Text(suite::Format_Number(percent, 9, 5) + "% Complete");
        if (rounded - last_paused > 10) {
          progress->Pause(0, 25);
          last_paused = rounded;
        }
      }
    }
    return {};
  }
};

}  // namespace

KilterResult Reference_Out_Of_Kilter(Network& net, suite::Progress* progress,
                                     std::vector<KilterStep>* trace) {
  // A fresh Plain works on net in place and, when trace is given, records each step.
  Plain plain(net, trace);
  return plain.Run(progress);
}

}  // namespace flowbench_test
