#include "flowbench/kilter.h"

#include <algorithm>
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
// Work kept between the steps of one labeling (one attempt to bring link i into kilter):
// - The labels only grow until the next augmentation, so the links with exactly one labeled end
//   (the only ones a potential change looks at) are gathered as their labeled end is scanned,
//   into three heaps: links whose reduced cost may fall to zero from above (forward candidates),
//   from below (backward candidates), and links that reached zero with room to go on. A link
//   leaves when its other end is labeled; the heaps drop such links lazily.
// - A potential change raises every unlabeled node by delta. Node v's potential is held as
//   base_[v] plus, while v is unlabeled, the common rise_; labeling a node fixes its potential
//   into its base. So a change costs nothing per node, and a crossing link's reduced cost moves
//   by delta with its key staying put: the key of a forward candidate is its reduced cost plus
//   rise_, that of a backward one its reduced cost minus rise_.
// The order of the labeling, the candidates chosen (smallest |reduced cost|, first link on
// ties, a link at zero before any change, the first such link by number) and the augmentations
// are those of the plain method that scans every link at every change.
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
  struct Keyed {
    std::int64_t key;
    std::int32_t link;
  };
  // Heap orders (std heaps keep the greatest on top): forward candidates smallest key first,
  // backward ones greatest key first, links to go on by smallest number; first link on ties.
  static bool ForwardAfter(const Keyed& a, const Keyed& b) {
    return a.key != b.key ? a.key > b.key : a.link > b.link;
  }
  static bool BackwardAfter(const Keyed& a, const Keyed& b) {
    return a.key != b.key ? a.key < b.key : a.link > b.link;
  }

  std::int64_t Potential(int v) const { return Labeled(v) ? base_[v] : base_[v] + rise_; }
  std::int64_t Reduced(const Arc& a) const {
    return a.cost + Potential(a.origin) - Potential(a.destination);
  }
  bool LinkInKilter(int k) const {
    const Arc& a = arc_[k];
    return InKilter(Reduced(a), a.lower, a.upper, a.flow);
  }
  bool Labeled(int v) const { return stamp_[v] == current_; }
  void SetLabel(int v, int predecessor, std::int64_t amount) {
    stamp_[v] = current_;
    base_[v] += rise_;
    predecessor_[v] = predecessor;
    amount_[v] = amount;
    labeled_.push_back(v);
  }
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

  void ClearLabels();
  void LabelFrom(int scan, int target);
  bool Crossing(int k) const { return Labeled(arc_[k].origin) != Labeled(arc_[k].destination); }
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
  std::vector<std::int32_t> out_start_, in_start_;
  // NodeLabel of each node: labeled (stamp equal to the current one), predecessor (+k reached
  // along link k, -k against it) and amount (the flow change that can reach the node).
  std::vector<std::uint32_t> stamp_;
  std::vector<std::int32_t> predecessor_;
  std::vector<std::int64_t> amount_;
  std::uint32_t current_ = 0;
  std::vector<std::int32_t> labeled_;  // the labeled nodes
  std::vector<Keyed> forward_, backward_;
  std::vector<std::int32_t> go_on_;  // min-heap of link numbers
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
  out_start_.assign(N + 2, 0);
  in_start_.assign(N + 2, 0);
  for (int p = 1; p <= links_; ++p) {
    const int ko = by_origin[p], kd = by_destination[p];
    out_[p] = {ko, arc_[ko].destination};
    in_[p] = {kd, arc_[kd].origin};
    ++out_start_[arc_[ko].origin + 1];
    ++in_start_[arc_[kd].destination + 1];
  }
  out_start_[0] = in_start_[0] = 1;
  for (std::size_t v = 1; v <= N + 1; ++v) {
    out_start_[v] += out_start_[v - 1];
    in_start_[v] += in_start_[v - 1];
  }
  stamp_.assign(N + 1, 0);
  predecessor_.assign(N + 1, 0);
  amount_.assign(N + 1, 0);
  labeled_.reserve(N + 1);
  stack_.reserve(N + 1);
}

// Forgets the labels: the labeled nodes take the common rise again.
void KilterSolver::ClearLabels() {
  for (const int v : labeled_) base_[v] -= rise_;
  labeled_.clear();
  forward_.clear();
  backward_.clear();
  go_on_.clear();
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

// Depth-first labeling from `scan` in the order of the recursive description (outgoing links
// of a node first, then its incoming ones, each new node explored at once), kept on an explicit
// stack so that long paths cannot exhaust the call stack. Stops once the target is labeled.
// A link met without room towards an unlabeled node joins the candidates of the next potential
// change.
void KilterSolver::LabelFrom(int scan, int target) {
  if (Labeled(target)) return;
  stack_.clear();
  stack_.push_back({scan, out_start_[scan], false});
  while (!stack_.empty()) {
    Frame& f = stack_.back();
    const int v = f.node;
    int w = 0, predecessor = 0;
    std::int64_t room = 0;
    if (!f.incoming) {
      const int end = out_start_[v + 1];
      const std::int64_t pv = base_[v];
      while (f.pos < end) {
        const Step s = out_[f.pos++];
        if (Labeled(s.other)) continue;
        const Arc& a = arc_[s.link];
        const std::int64_t key = a.cost + pv - base_[s.other];  // reduced cost plus rise
        const std::int64_t rc = key - rise_;
        room = ForwardRoom(a, rc);
        if (room > 0) {
          w = s.other;
          predecessor = s.link;
          break;
        }
        if (rc > 0 && a.lower <= a.flow && a.flow <= a.upper) {
          forward_.push_back({key, s.link});
          std::push_heap(forward_.begin(), forward_.end(), ForwardAfter);
        }
      }
      if (w == 0) {
        f.incoming = true;
        f.pos = in_start_[v];
      }
    }
    if (w == 0) {
      const int end = in_start_[v + 1];
      const std::int64_t pv = base_[v];
      while (f.pos < end) {
        const Step s = in_[f.pos++];
        if (Labeled(s.other)) continue;
        const Arc& a = arc_[s.link];
        const std::int64_t key = a.cost + base_[s.other] - pv;  // reduced cost minus rise
        const std::int64_t rc = key + rise_;
        room = BackwardRoom(a, rc);
        if (room > 0) {
          w = s.other;
          predecessor = -s.link;
          break;
        }
        if (rc < 0 && a.lower <= a.flow && a.flow <= a.upper) {
          backward_.push_back({key, s.link});
          std::push_heap(backward_.begin(), backward_.end(), BackwardAfter);
        }
      }
      if (w == 0) {
        stack_.pop_back();
        continue;
      }
    }
    SetLabel(w, predecessor, std::min(room, amount_[v]));
    if (w == target) return;
    stack_.push_back({w, out_start_[w], false});
  }
}

int KilterSolver::PotentialChange(int i) {
  const auto go_on_after = [](int a, int b) { return a > b; };
  while (!go_on_.empty() && !Crossing(go_on_.front())) {
    std::pop_heap(go_on_.begin(), go_on_.end(), go_on_after);
    go_on_.pop_back();
  }
  if (!go_on_.empty()) {
    const Arc& a = arc_[go_on_.front()];
    const int v = Labeled(a.origin) ? a.origin : a.destination;
    if (trace_) trace_->push_back({KilterStep::PotentialChange, i, v, 0});
    return v;
  }
  while (!forward_.empty() && !Crossing(forward_.front().link)) {
    std::pop_heap(forward_.begin(), forward_.end(), ForwardAfter);
    forward_.pop_back();
  }
  while (!backward_.empty() && !Crossing(backward_.front().link)) {
    std::pop_heap(backward_.begin(), backward_.end(), BackwardAfter);
    backward_.pop_back();
  }
  if (forward_.empty() && backward_.empty()) return 0;
  std::int64_t delta = 0;
  int node = 0;
  if (!forward_.empty()) {
    delta = forward_.front().key - rise_;
    node = arc_[forward_.front().link].origin;
  }
  if (!backward_.empty()) {
    const std::int64_t b = -(backward_.front().key + rise_);
    if (forward_.empty() || b < delta) {
      delta = b;
      node = arc_[backward_.front().link].destination;
    }
  }
  rise_ += delta;
  // Candidates whose reduced cost reached zero: those with room from then on let the labeling
  // go on; the others can never be chosen again while their ends stay as they are.
  while (!forward_.empty() && forward_.front().key - rise_ == 0) {
    const int k = forward_.front().link;
    std::pop_heap(forward_.begin(), forward_.end(), ForwardAfter);
    forward_.pop_back();
    if (Crossing(k) && arc_[k].flow < arc_[k].upper) {
      go_on_.push_back(k);
      std::push_heap(go_on_.begin(), go_on_.end(), go_on_after);
    }
  }
  while (!backward_.empty() && backward_.front().key + rise_ == 0) {
    const int k = backward_.front().link;
    std::pop_heap(backward_.begin(), backward_.end(), BackwardAfter);
    backward_.pop_back();
    if (Crossing(k) && arc_[k].flow > arc_[k].lower) {
      go_on_.push_back(k);
      std::push_heap(go_on_.begin(), go_on_.end(), go_on_after);
    }
  }
  if (trace_) trace_->push_back({KilterStep::PotentialChange, i, node, delta});
  return node;
}

void KilterSolver::Augment(int i, int target) {
  const std::int64_t b = amount_[target];
  if (trace_) trace_->push_back({KilterStep::Augmentation, i, target, b});
  int v = target;
  do {
    const int p = predecessor_[v];
    if (p > 0) {
      arc_[p].flow += b;
      v = arc_[p].origin;
    } else {
      arc_[-p].flow -= b;
      v = arc_[-p].destination;
    }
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
      if (r <= 0) {
        scan = link.origin;
        SetLabel(scan, -i, -r);
        target = link.destination;
      } else {
        scan = link.destination;
        SetLabel(scan, i, r);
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
