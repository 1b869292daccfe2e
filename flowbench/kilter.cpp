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

// The working data of one solve. The links are copied into flat arrays with their reduced
// costs, which change only for the links between labeled and unlabeled nodes at a potential
// change. Each node's outgoing and incoming links are kept in the order of the lists sorted by
// origin and by destination, each entry with the node at the far end and the link's current
// room in that direction, so that the labeling reads one array. The node labels carry a stamp,
// so clearing them is one increment. Everything is sized once; the iterations allocate nothing.
class KilterSolver {
 public:
  KilterSolver(Network& net, suite::Progress* progress, std::vector<KilterStep>* trace);
  KilterResult Run();
  void WriteBack();

 private:
  struct Arc {
    std::int64_t lower, upper, cost, flow, reduced;
    std::int32_t origin, destination;
  };
  struct Step {  // one entry of a node's outgoing or incoming links
    std::int32_t link, other;
    std::int64_t room;  // forward room for an outgoing link, backward room for an incoming one
  };
  struct Frame {
    std::int32_t node;
    std::int32_t pos;  // next position in the node's outgoing, then incoming, links
    bool incoming;
  };

  bool LinkInKilter(int k) const {
    const Arc& a = arc_[k];
    return InKilter(a.reduced, a.lower, a.upper, a.flow);
  }
  bool Labeled(int v) const { return stamp_[v] == current_; }
  void SetLabel(int v, int predecessor, std::int64_t amount) {
    stamp_[v] = current_;
    predecessor_[v] = predecessor;
    amount_[v] = amount;
    labeled_.push_back(v);
    labeled_degree_ += degree_[v];
  }
  // Room for a flow rise along the link from its labeled origin (0: none).
  static std::int64_t ForwardRoom(const Arc& a) {
    if (a.reduced > 0) return a.flow < a.lower ? a.lower - a.flow : 0;
    return a.flow < a.upper ? a.upper - a.flow : 0;
  }
  // Room for a flow fall against the link from its labeled destination (0: none).
  static std::int64_t BackwardRoom(const Arc& a) {
    if (a.reduced >= 0) return a.flow > a.lower ? a.flow - a.lower : 0;
    return a.flow > a.upper ? a.flow - a.upper : 0;
  }
  void UpdateRooms(int k) {
    out_[out_pos_[k]].room = ForwardRoom(arc_[k]);
    in_[in_pos_[k]].room = BackwardRoom(arc_[k]);
  }

  void ClearLabels();
  void LabelFrom(int scan, int target);
  void CollectCrossingLinks();
  int PotentialChange(int i);  // the new scan node, 0 when infeasible
  void Augment(int i, int target);
  void ReportProgress(int i);

  Network& net_;
  suite::Progress* progress_;
  std::vector<KilterStep>* trace_;
  int links_, nodes_;
  std::vector<Arc> arc_;  // 1..L
  // Node v's potential is potential_[v] + potential_offset_.
  std::vector<std::int64_t> potential_;  // 1..N
  std::int64_t potential_offset_ = 0;
  // Node v's outgoing links are out_[out_start_[v] .. out_start_[v + 1] - 1], its incoming
  // ones in_[in_start_[v] .. in_start_[v + 1] - 1], in sorted-list order; link k sits at
  // out_[out_pos_[k]] and in_[in_pos_[k]].
  std::vector<Step> out_, in_;
  std::vector<std::int32_t> out_start_, in_start_, out_pos_, in_pos_;
  std::vector<std::int32_t> degree_;  // outgoing plus incoming links of each node
  // NodeLabel of each node: labeled (stamp equal to the current one), predecessor (+k reached
  // along link k, -k against it) and amount (the flow change that can reach the node).
  std::vector<std::uint32_t> stamp_;
  std::vector<std::int32_t> predecessor_;
  std::vector<std::int64_t> amount_;
  std::uint32_t current_ = 0;
  std::vector<std::int32_t> labeled_;   // the labeled nodes, in labeling order
  std::int64_t labeled_degree_ = 0;     // their links counted at both ends
  std::vector<std::int32_t> crossing_;  // links with exactly one labeled end
  std::vector<Frame> stack_;
  int last_paused_ = -20;
};

KilterSolver::KilterSolver(Network& net, suite::Progress* progress,
                           std::vector<KilterStep>* trace)
    : net_(net), progress_(progress), trace_(trace), links_(net.LinkCount), nodes_(net.NodeCount) {
  const auto L = static_cast<std::size_t>(links_), N = static_cast<std::size_t>(nodes_);
  arc_.resize(L + 1);
  potential_.resize(N + 1);
  for (int v = 1; v <= nodes_; ++v) potential_[v] = net.Nodes[v].potential;
  std::vector<std::int32_t> origin_key(L + 1), destination_key(L + 1);
  degree_.assign(N + 1, 0);
  for (int k = 1; k <= links_; ++k) {
    const NetworkLink& l = net.Links[k];
    const std::int32_t o = Origin(l), d = l.destination;
    if (!ValidNode(net, o) || !ValidNode(net, d))
      throw std::logic_error("Out_Of_Kilter: a link names a node outside the network");
    arc_[k] = {l.lowerBound,
               l.upperBound,
               l.unitCost,
               l.flow,
               l.unitCost + potential_[o] - potential_[d],
               o,
               d};
    origin_key[k] = o;
    destination_key[k] = d;
    ++degree_[o];
    ++degree_[d];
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
    out_[p] = {ko, arc_[ko].destination, ForwardRoom(arc_[ko])};
    in_[p] = {kd, arc_[kd].origin, BackwardRoom(arc_[kd])};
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
  stamp_.assign(N + 1, 0);
  predecessor_.assign(N + 1, 0);
  amount_.assign(N + 1, 0);
  labeled_.reserve(N + 1);
  crossing_.reserve(L + 1);
  stack_.reserve(N + 1);
}

void KilterSolver::ClearLabels() {
  if (++current_ == 0) {  // the stamps wrapped: clear every label once
    std::fill(stamp_.begin(), stamp_.end(), 0);
    current_ = 1;
  }
  labeled_.clear();
  labeled_degree_ = 0;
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
    const Step* s = nullptr;
    if (!f.incoming) {
      const int end = out_start_[v + 1];
      while (f.pos < end && (out_[f.pos].room == 0 || Labeled(out_[f.pos].other))) ++f.pos;
      if (f.pos < end) {
        s = &out_[f.pos++];
      } else {
        f.incoming = true;
        f.pos = in_start_[v];
      }
    }
    if (!s) {
      const int end = in_start_[v + 1];
      while (f.pos < end && (in_[f.pos].room == 0 || Labeled(in_[f.pos].other))) ++f.pos;
      if (f.pos == end) {
        stack_.pop_back();
        continue;
      }
      s = &in_[f.pos++];
    }
    const int w = s->other;
    SetLabel(w, f.incoming ? -s->link : s->link, std::min(s->room, amount_[v]));
    if (w == target) return;
    stack_.push_back({w, out_start_[w], false});
  }
}

// The links with exactly one labeled end, found from the side whose links are fewer.
void KilterSolver::CollectCrossingLinks() {
  crossing_.clear();
  if (labeled_degree_ <= 2 * static_cast<std::int64_t>(links_) - labeled_degree_) {
    for (const int v : labeled_) {
      for (int p = out_start_[v]; p < out_start_[v + 1]; ++p)
        if (!Labeled(out_[p].other)) crossing_.push_back(out_[p].link);
      for (int p = in_start_[v]; p < in_start_[v + 1]; ++p)
        if (!Labeled(in_[p].other)) crossing_.push_back(in_[p].link);
    }
    return;
  }
  for (int v = 1; v <= nodes_; ++v) {
    if (Labeled(v)) continue;
    for (int p = out_start_[v]; p < out_start_[v + 1]; ++p)
      if (Labeled(out_[p].other)) crossing_.push_back(out_[p].link);
    for (int p = in_start_[v]; p < in_start_[v + 1]; ++p)
      if (Labeled(in_[p].other)) crossing_.push_back(in_[p].link);
  }
}

// The links are taken in number order: the first one that lets the labeling go on is returned
// at once, and the first of equal candidates wins. Visiting only the crossing links (in any
// order) with those tie rules by link number gives the same choice as a scan of every link.
int KilterSolver::PotentialChange(int i) {
  CollectCrossingLinks();
  int forward = 0, backward = 0, go_on = 0;
  std::int64_t forward_rc = 0, backward_rc = 0;
  for (const int k : crossing_) {
    const Arc& a = arc_[k];
    const std::int64_t rc = a.reduced;
    const bool within = a.lower <= a.flow && a.flow <= a.upper;
    if (Labeled(a.origin)) {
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
  // Every unlabeled node rises by delta: done from the smaller side, the labeled nodes falling
  // by delta against a common offset when they are fewer.
  if (2 * labeled_.size() < static_cast<std::size_t>(nodes_)) {
    potential_offset_ += delta;
    for (const int v : labeled_) potential_[v] -= delta;
  } else {
    for (int v = 1; v <= nodes_; ++v)
      if (!Labeled(v)) potential_[v] += delta;
  }
  for (const int k : crossing_) {
    arc_[k].reduced += Labeled(arc_[k].origin) ? -delta : delta;
    UpdateRooms(k);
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
    const int k = p > 0 ? p : -p;
    if (p > 0) {
      arc_[k].flow += b;
      v = arc_[k].origin;
    } else {
      arc_[k].flow -= b;
      v = arc_[k].destination;
    }
    UpdateRooms(k);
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
      const Arc& link = arc_[i];
      const std::int64_t r = RequiredChange(link.reduced, link.lower, link.upper, link.flow);
      ClearLabels();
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
  for (int v = 1; v <= nodes_; ++v) net_.Nodes[v].potential = potential_[v] + potential_offset_;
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
