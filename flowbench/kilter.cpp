#include "flowbench/kilter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "common/format.h"
#include "common/quick_sort.h"
#include "common/types.h"

namespace flowbench {

namespace {

// The kilter rules on reduced cost rc, bounds l and u and flow x.
bool InKilter(std::int64_t rc, std::int64_t l, std::int64_t u, std::int64_t x) {
  if (rc > 0) return x == l;
  if (rc < 0) return x == u;
  return l <= x && x <= u;
}

std::int64_t RequiredChange(std::int64_t rc, std::int64_t l, std::int64_t u, std::int64_t x) {
  if (InKilter(rc, l, u, x)) return 0;
  if (rc > 0) return l - x;
  if (rc < 0) return u - x;
  return x < l ? l - x : u - x;
}

}  // namespace

bool In_Kilter(std::int64_t rc, const NetworkLink& link) {
  return InKilter(rc, link.lowerBound, link.upperBound, link.flow);
}

std::int64_t Required_Change(std::int64_t rc, const NetworkLink& link) {
  return RequiredChange(rc, link.lowerBound, link.upperBound, link.flow);
}

bool Link_In_Kilter(const Network& net, const NetworkLink& link) {
  return In_Kilter(Reduced_Cost(net, link), link);
}

namespace {

// The working data of one solve.
//
// Each link carries two flags, room along it and room against it, kept up to date as flows and
// potentials change. The flags of a link change only when its flow changes (the links of an
// augmenting cycle) or when its reduced cost changes sign, which a potential change does only
// to links with exactly one labeled end.
//
// The labeling walks each node's outgoing and incoming links in sorted-list order and follows
// the first one with room towards an unlabeled node. The flags are bit sets over the positions
// of the two sorted lists, so the links without room are skipped a word at a time.
//
// Within one labeling (one attempt to bring link i into kilter) the labels only grow. At a
// potential change, the links of the nodes labeled since the last one are noted when their far
// end is unlabeled; the noted links then include every link with exactly one labeled end, the
// only links a potential change looks at, and those that have both ends labeled by now are
// dropped. Only the links whose reduced cost reaches or passes zero have their flags redone.
//
// A potential change raises every unlabeled node by delta. Node v's potential is held as
// base_[v] plus, while v is unlabeled, the common rise_; labeling a node fixes its potential
// into its base. So a change costs nothing per node.
//
// The labeling order, the candidates chosen and the augmentations are those of the plain
// method that scans every link at every change; the amount sent round the cycle (the smallest
// room on the way, at most the required change of link i) is taken when the cycle is known.
class KilterSolver {
 public:
  KilterSolver(Network& net, suite::Progress* progress, std::vector<KilterStep>* trace);
  KilterResult Run();
  void WriteBack();

 private:
  struct Arc {
    std::int64_t lower, upper, cost, flow;
    std::int32_t origin, destination;
  };
  struct Step {  // one entry of a node's outgoing or incoming links
    std::int32_t link, other;
  };
  struct Frame {
    std::int32_t node;
    std::int32_t pos;  // next position in the node's outgoing, then incoming, links
    bool incoming;
  };
  std::int64_t Potential(int v) const { return Labeled(v) ? base_[v] : base_[v] + rise_; }
  std::int64_t Reduced(const Arc& a) const {
    return a.cost + Potential(a.origin) - Potential(a.destination);
  }
  bool LinkInKilter(int k) const {
    const Arc& a = arc_[k];
    return InKilter(Reduced(a), a.lower, a.upper, a.flow);
  }
  bool Labeled(int v) const { return stamp_[v] == current_; }
  bool Crossing(int k) const { return Labeled(arc_[k].origin) != Labeled(arc_[k].destination); }
  void SetLabel(int v, int predecessor);
  // Room for a flow rise along the link from its labeled origin (0: none).
  static std::int64_t ForwardRoom(const Arc& a, std::int64_t rc) {
    if (rc > 0) return a.flow < a.lower ? a.lower - a.flow : 0;
    return a.flow < a.upper ? a.upper - a.flow : 0;
  }
  // Room for a flow fall against the link from its labeled destination (0: none).
  static std::int64_t BackwardRoom(const Arc& a, std::int64_t rc) {
    if (rc >= 0) return a.flow > a.lower ? a.flow - a.lower : 0;
    return a.flow > a.upper ? a.flow - a.upper : 0;
  }
  using Bits = std::vector<std::uint64_t>;
  static bool Test(const Bits& b, int p) { return (b[p >> 6] >> (p & 63)) & 1; }
  static void Put(Bits& b, int p, bool on) {
    const std::uint64_t bit = std::uint64_t{1} << (p & 63);
    b[p >> 6] = on ? b[p >> 6] | bit : b[p >> 6] & ~bit;
  }
  // The first set position in from .. end - 1, or end.
  static int Next(const Bits& b, int from, int end) {
    while (from < end) {
      const std::uint64_t word = b[from >> 6] >> (from & 63);
      if (word != 0) return std::min(end, from + std::countr_zero(word));
      from = (from | 63) + 1;
    }
    return end;
  }
  // Recomputes link k's flags.
  void UpdateRoom(int k) {
    const Arc& a = arc_[k];
    const std::int64_t rc = Reduced(a);
    const bool along = ForwardRoom(a, rc) > 0, against = BackwardRoom(a, rc) > 0;
    Put(roomy_out_, out_pos_[k], along);
    Put(roomy_in_, in_pos_[k], against);
  }

  void ClearLabels();
  void NoteNewCrossings();
  void LabelFrom(int scan, int target);
  int PotentialChange(int i);  // the new scan node, 0 when infeasible
  void Augment(int i, int target);
  void ReportProgress(int i);

  Network& net_;
  suite::Progress* progress_;
  std::vector<KilterStep>* trace_;
  int links_, nodes_;
  std::vector<Arc> arc_;            // 1..L
  std::vector<std::int64_t> base_;  // 1..N, see above
  std::int64_t rise_ = 0;
  // Node v's outgoing links are out_[out_start_[v] .. out_start_[v + 1] - 1], its incoming
  // ones in_[in_start_[v] .. in_start_[v + 1] - 1], in sorted-list order.
  std::vector<Step> out_, in_;
  std::vector<std::int32_t> out_start_, in_start_, out_pos_, in_pos_;
  // The position, in the other list, of the same link: in_[out_twin_[p]] is out_[p]'s link.
  std::vector<std::int32_t> out_twin_, in_twin_;
  // Over the positions of out_ and in_: room in the entry's direction.
  Bits roomy_out_, roomy_in_;
  // NodeLabel of each node: labeled (stamp equal to the current one) and predecessor (+k
  // reached along link k, -k against it). The amounts are taken along the cycle at the end.
  std::vector<std::uint32_t> stamp_;
  std::vector<std::int32_t> predecessor_;
  std::uint32_t current_ = 0;
  std::int64_t root_amount_ = 0;       // the required change of link i
  std::vector<std::int32_t> labeled_;  // the labeled nodes, the first one the root
  std::size_t noted_ = 0;              // labeled_[0 .. noted_ - 1] have their links in met_
  // Links noted with one end labeled (some have both by now), and at a potential change each
  // one's distance to a zero reduced cost.
  std::vector<std::int32_t> met_;
  std::vector<std::int64_t> gap_;
  std::vector<Frame> stack_;
  int last_paused_ = -20;
};

KilterSolver::KilterSolver(Network& net, suite::Progress* progress, std::vector<KilterStep>* trace)
    : net_(net), progress_(progress), trace_(trace), links_(net.LinkCount), nodes_(net.NodeCount) {
  const auto L = static_cast<std::size_t>(links_), N = static_cast<std::size_t>(nodes_);
  arc_.resize(L + 1);
  base_.resize(N + 1);
  for (int v = 1; v <= nodes_; ++v) base_[v] = net.Nodes[v].potential;
  std::vector<std::int32_t> origin_key(L + 1), destination_key(L + 1);
  for (int k = 1; k <= links_; ++k) {
    const NetworkLink& l = net.Links[k];
    const std::int32_t o = Origin(l), d = l.destination;
    if (!ValidNode(net, o) || !ValidNode(net, d))
      throw std::logic_error("Out_Of_Kilter: a link names a node outside the network");
    arc_[k] = {l.lowerBound, l.upperBound, l.unitCost, l.flow, o, d};
    origin_key[k] = o;
    destination_key[k] = d;
  }

  // The links sorted by origin and by destination with the index sort; then each node's range.
  std::vector<suite::Word> by_origin(L + 1), by_destination(L + 1);
  suite::QuickSortInts(1, links_, origin_key, by_origin);
  suite::QuickSortInts(1, links_, destination_key, by_destination);
  out_.resize(L + 1);
  in_.resize(L + 1);
  out_pos_.resize(L + 1);
  in_pos_.resize(L + 1);
  out_start_.assign(N + 2, 0);
  in_start_.assign(N + 2, 0);
  for (int p = 1; p <= links_; ++p) {
    const int ko = by_origin[p], kd = by_destination[p];
    out_[p] = {ko, arc_[ko].destination};
    in_[p] = {kd, arc_[kd].origin};
    out_pos_[ko] = p;
    in_pos_[kd] = p;
    ++out_start_[arc_[ko].origin + 1];
    ++in_start_[arc_[kd].destination + 1];
  }
  out_start_[0] = in_start_[0] = 1;
  for (std::size_t v = 1; v <= N + 1; ++v) {
    out_start_[v] += out_start_[v - 1];
    in_start_[v] += in_start_[v - 1];
  }
  out_twin_.resize(L + 1);
  in_twin_.resize(L + 1);
  for (int p = 1; p <= links_; ++p) {
    out_twin_[p] = in_pos_[out_[p].link];
    in_twin_[p] = out_pos_[in_[p].link];
  }
  const std::size_t words = L / 64 + 1;
  roomy_out_.assign(words, 0);
  roomy_in_.assign(words, 0);
  stamp_.assign(N + 1, 0);  // every node counts as labeled until the first labeling
  for (int k = 1; k <= links_; ++k) UpdateRoom(k);
  predecessor_.assign(N + 1, 0);
  labeled_.reserve(N + 1);
  met_.reserve(L + 1);
  gap_.resize(L + 1);
  stack_.reserve(N + 1);
}

// Forgets the labels: the labeled nodes take the common rise again.
void KilterSolver::ClearLabels() {
  for (const int v : labeled_) base_[v] -= rise_;
  labeled_.clear();
  met_.clear();
  noted_ = 0;
  if (++current_ == 0) {  // the stamps wrapped: clear every label once
    std::fill(stamp_.begin(), stamp_.end(), 0);
    current_ = 1;
  }
  // Keep the common rise small: fold it into every node now and then.
  if (rise_ > (std::int64_t{1} << 60) || rise_ < -(std::int64_t{1} << 60)) {
    for (int v = 1; v <= nodes_; ++v) base_[v] += rise_;
    rise_ = 0;
  }
}

void KilterSolver::SetLabel(int v, int predecessor) {
  stamp_[v] = current_;
  base_[v] += rise_;
  predecessor_[v] = predecessor;
  labeled_.push_back(v);
}

// Notes the links of the nodes labeled since the last call whose far end is unlabeled.
void KilterSolver::NoteNewCrossings() {
  for (; noted_ < labeled_.size(); ++noted_) {
    const int v = labeled_[noted_];
    std::size_t n = met_.size();
    met_.resize(n + static_cast<std::size_t>(out_start_[v + 1] - out_start_[v]) +
                static_cast<std::size_t>(in_start_[v + 1] - in_start_[v]));
    for (int p = out_start_[v]; p < out_start_[v + 1]; ++p) {
      met_[n] = out_[p].link;
      n += !Labeled(out_[p].other);
    }
    for (int p = in_start_[v]; p < in_start_[v + 1]; ++p) {
      met_[n] = in_[p].link;
      n += !Labeled(in_[p].other);
    }
    met_.resize(n);
  }
}

// Depth-first labeling from `scan` in the order of the recursive description (outgoing links
// of a node first, then its incoming ones, each new node explored at once), kept on an explicit
// stack so that long paths cannot exhaust the call stack. Stops once the target is labeled.
void KilterSolver::LabelFrom(int scan, int target) {
  if (Labeled(target)) return;
  stack_.clear();
  stack_.push_back({scan, out_start_[scan], false});
  while (!stack_.empty()) {
    Frame& f = stack_.back();
    const int v = f.node;
    int predecessor = 0, w = 0;
    if (!f.incoming) {
      const int end = out_start_[v + 1];
      int p = Next(roomy_out_, f.pos, end);
      while (p < end && Labeled(out_[p].other)) p = Next(roomy_out_, p + 1, end);
      if (p < end) {
        f.pos = p + 1;
        predecessor = out_[p].link;
        w = out_[p].other;
      } else {
        f.incoming = true;
        f.pos = in_start_[v];
      }
    }
    if (predecessor == 0) {
      const int end = in_start_[v + 1];
      int p = Next(roomy_in_, f.pos, end);
      while (p < end && Labeled(in_[p].other)) p = Next(roomy_in_, p + 1, end);
      if (p == end) {
        stack_.pop_back();
        continue;
      }
      f.pos = p + 1;
      predecessor = -in_[p].link;
      w = in_[p].other;
    }
    SetLabel(w, predecessor);
    if (w == target) return;
    stack_.push_back({w, out_start_[w], false});
  }
}

// The plain method scans every link in number order; only the links with exactly one labeled
// end count, and those are among the links met, which are visited here with the same tie rules
// by link number.
int KilterSolver::PotentialChange(int i) {
  int forward = 0, backward = 0, go_on = 0;
  std::int64_t forward_rc = 0, backward_rc = 0;
  NoteNewCrossings();
  std::size_t kept = 0;
  for (const int k : met_) {
    const Arc& a = arc_[k];
    const bool from_origin = Labeled(a.origin);
    if (from_origin == Labeled(a.destination)) continue;  // never crossing again this time
    const std::int64_t c = a.cost + base_[a.origin] - base_[a.destination];
    const std::int64_t rc = from_origin ? c - rise_ : c + rise_;
    met_[kept] = k;
    gap_[kept++] = from_origin ? rc : -rc;  // what a potential change takes off
    const bool within = a.lower <= a.flow && a.flow <= a.upper;
    if (from_origin) {
      if (rc > 0 && within) {
        if (forward == 0 || rc < forward_rc || (rc == forward_rc && k < forward)) {
          forward = k;
          forward_rc = rc;
        }
      } else if (rc == 0 && a.lower <= a.flow && a.flow < a.upper) {
        if (go_on == 0 || k < go_on) go_on = k;
      }
    } else {
      if (rc < 0 && within) {
        if (backward == 0 || rc > backward_rc || (rc == backward_rc && k < backward)) {
          backward = k;
          backward_rc = rc;
        }
      } else if (rc == 0 && a.lower < a.flow && a.flow <= a.upper) {
        if (go_on == 0 || k < go_on) go_on = k;
      }
    }
  }
  met_.resize(kept);
  if (go_on != 0) {
    const int v = Labeled(arc_[go_on].origin) ? arc_[go_on].origin : arc_[go_on].destination;
    if (trace_) trace_->push_back({KilterStep::PotentialChange, i, v, 0});
    return v;
  }
  if (forward == 0 && backward == 0) return 0;
  std::int64_t delta = 0;
  int node = 0;
  if (forward != 0) {
    delta = forward_rc;
    node = arc_[forward].origin;
  }
  if (backward != 0 && (forward == 0 || -backward_rc < delta)) {
    delta = -backward_rc;
    node = arc_[backward].destination;
  }
  rise_ += delta;
  // Only a reduced cost that reaches or passes zero changes the link's flags.
  for (std::size_t m = 0; m < kept; ++m)
    if (gap_[m] >= 0 && gap_[m] <= delta) UpdateRoom(met_[m]);
  if (trace_) trace_->push_back({KilterStep::PotentialChange, i, node, delta});
  return node;
}

void KilterSolver::Augment(int i, int target) {
  const int root = labeled_.front();
  std::int64_t b = root_amount_;
  for (int v = target; v != root;) {
    const int p = predecessor_[v];
    if (p > 0) {
      b = std::min(b, ForwardRoom(arc_[p], Reduced(arc_[p])));
      v = arc_[p].origin;
    } else {
      b = std::min(b, BackwardRoom(arc_[-p], Reduced(arc_[-p])));
      v = arc_[-p].destination;
    }
  }
  if (trace_) trace_->push_back({KilterStep::Augmentation, i, target, b});
  int v = target;
  do {
    const int p = predecessor_[v];
    const int k = p > 0 ? p : -p;
    if (p > 0) {
      arc_[k].flow += b;
      v = arc_[k].origin;
    } else {
      arc_[k].flow -= b;
      v = arc_[k].destination;
    }
    UpdateRoom(k);
  } while (v != target);
}

void KilterSolver::ReportProgress(int i) {
  if (!progress_) return;
  const suite::Extended percent = static_cast<suite::Extended>(i) * 100 / links_;
  const int rounded = static_cast<int>(std::nearbyint(percent));  // halves to even
  progress_->SetGauge(rounded);
  progress_->SetGaugeText(suite::FormatNumber(percent, 9, 5) + "% Complete");
  if (rounded - last_paused_ > 10) {
    progress_->Pause(0, 25);
    last_paused_ = rounded;
  }
}

KilterResult KilterSolver::Run() {
  for (int i = 1; i <= links_; ++i) {
    while (!LinkInKilter(i)) {
      ClearLabels();
      const Arc& link = arc_[i];
      const std::int64_t r = RequiredChange(Reduced(link), link.lower, link.upper, link.flow);
      int scan, target;
      root_amount_ = r <= 0 ? -r : r;
      if (r <= 0) {
        scan = link.origin;
        SetLabel(scan, -i);
        target = link.destination;
      } else {
        scan = link.destination;
        SetLabel(scan, i);
        target = link.origin;
      }
      bool in_kilter = false;
      for (;;) {
        LabelFrom(scan, target);
        if (Labeled(target)) break;
        scan = PotentialChange(i);
        if (scan == 0) return {true, i};
        in_kilter = LinkInKilter(i);
        if (in_kilter) break;
      }
      if (!in_kilter) Augment(i, target);
    }
    ReportProgress(i);
  }
  return {};
}

void KilterSolver::WriteBack() {
  for (int k = 1; k <= links_; ++k) net_.Links[k].flow = static_cast<std::int32_t>(arc_[k].flow);
  for (int v = 1; v <= nodes_; ++v) net_.Nodes[v].potential = Potential(v);
}

}  // namespace

KilterResult Out_Of_Kilter(Network& net, suite::Progress* progress,
                           std::vector<KilterStep>* trace) {
  net.Infeasible = false;
  KilterSolver solver(net, progress, trace);
  const KilterResult result = solver.Run();
  solver.WriteBack();
  if (result.infeasible) net.Infeasible = true;
  return result;
}

}  // namespace flowbench
