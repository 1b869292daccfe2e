#include "flowbench/kilter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "common/format.h"
#include "common/quick_sort.h"
#include "common/types.h"

namespace flowbench {

namespace {

// The kilter rules on reduced cost rc, bounds l and u and flow x.
bool In_Kilter(std::int64_t rc, std::int64_t l, std::int64_t u, std::int64_t x) {
  if (rc > 0) return x == l;
  if (rc < 0) return x == u;
  return l <= x && x <= u;
}

std::int64_t RequiredChange(std::int64_t rc, std::int64_t l, std::int64_t u, std::int64_t x) {
  if (In_Kilter(rc, l, u, x)) return 0;
  if (rc > 0) return l - x;
  if (rc < 0) return u - x;
  return x < l ? l - x : u - x;
}

}  // namespace

bool In_Kilter(std::int64_t rc, const NetworkLink& link) {
  return In_Kilter(rc, link.lowerBound, link.upperBound, link.flow);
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
// the first one with room towards an unlabeled node. Each node's links sit together in one array,
// its outgoing ones then its incoming ones; the flags are a bit set over the positions of that
// array, so the links without room are skipped a word at a time.
//
// Within one labeling (one attempt to bring link i into kilter) the labels only grow. A
// potential change looks only at the links with exactly one labeled end. While at most half the
// nodes are labeled, the links of the nodes labeled since the last change are noted when their
// far end is unlabeled, and the noted links that have both ends labeled by now are dropped; past
// half, the links are found from the unlabeled nodes, the smaller side. A link whose reduced
// cost moves away from zero at every change is dropped too: its flags never change again in
// this labeling. Only the links whose reduced cost reaches or passes zero have their flags
// redone.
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
  void Write_Back();

 private:
  struct Arc {
    std::int64_t lower, upper, cost, flow;
    std::int32_t origin, destination;
  };
  struct Frame {
    std::int32_t node;
    std::int32_t pos;  // next position in the node's links
  };
  std::int64_t Potential(int v) const { return Labeled(v) ? base_[v] : base_[v] + rise_; }
  std::int64_t Reduced(const Arc& a) const {
    return a.cost + Potential(a.origin) - Potential(a.destination);
  }
  bool Link_In_Kilter(int k) const {
    const Arc& a = arc_[k];
    return In_Kilter(Reduced(a), a.lower, a.upper, a.flow);
  }
  bool Labeled(int v) const { return stamp_[v] == current_; }
  void Set_Label(int v, int predecessor) {
    stamp_[v] = current_;
    base_[v] += rise_;
    predecessor_[v] = predecessor;
    labeled_[labeled_count_++] = v;
  }
  // Room for a flow rise along the link from its labeled origin (0: none).
  static std::int64_t Forward_Room(const Arc& a, std::int64_t rc) {
    if (rc > 0) return a.flow < a.lower ? a.lower - a.flow : 0;
    return a.flow < a.upper ? a.upper - a.flow : 0;
  }
  // Room for a flow fall against the link from its labeled destination (0: none).
  static std::int64_t Backward_Room(const Arc& a, std::int64_t rc) {
    if (rc >= 0) return a.flow > a.lower ? a.flow - a.lower : 0;
    return a.flow > a.upper ? a.flow - a.upper : 0;
  }
  using Bits = std::vector<std::uint64_t>;
  static void Put(Bits& b, int p, bool on) {
    const std::uint64_t bit = std::uint64_t{1} << (p & 63);
    b[p >> 6] = on ? b[p >> 6] | bit : b[p >> 6] & ~bit;
  }
  // The first position in from .. end - 1 with room towards an unlabeled node, or end.
  int Next_Child(int from, int end) const {
    while (from < end) {
      std::uint64_t word = roomy_[from >> 6] >> (from & 63);
      for (; word != 0; word &= word - 1) {
        const int p = from + std::countr_zero(word);
        if (p >= end) return end;
        if (!Labeled(far_[p])) return p;
      }
      from = (from | 63) + 1;
    }
    return end;
  }
  // Recomputes link k's flags.
  void Update_Room(int k) {
    const Arc& a = arc_[k];
    const std::int64_t rc = Reduced(a);
    const bool along = Forward_Room(a, rc) > 0, against = Backward_Room(a, rc) > 0;
    Put(roomy_, out_pos_[k], along);
    Put(roomy_, in_pos_[k], against);
  }

  void Clear_Labels();
  void Note_New_Crossings();
  void Label_From(int scan, int target);
  // The best links seen so far for a potential change: one that lets the labeling go on at
  // once, and the nearest to a zero reduced cost (the smallest distance, then the smallest link
  // number) from a labeled destination ([0]) and from a labeled origin ([1]).
  struct Choice {
    int go_on = 0;
    int link[2] = {0, 0};
    std::int64_t gap[2] = {std::numeric_limits<std::int64_t>::max(),
                           std::numeric_limits<std::int64_t>::max()};
  };
  int Potential_Change(int i);  // the new scan node, 0 when infeasible
  std::size_t Weigh(int way, int far, std::size_t kept, Choice& choice);
  void Augment(int i, int target);
  void Report_Progress(int i);

  Network& net_;
  suite::Progress* progress_;
  std::vector<KilterStep>* trace_;
  int links_, nodes_;
  std::vector<Arc> arc_;            // 1..L
  std::vector<std::int64_t> base_;  // 1..N, see above
  std::int64_t rise_ = 0;
  // Node v's links are far_[start_[v] .. start_[v + 1] - 1]: its outgoing links in sorted-list
  // order, then its incoming ones. Link k sits at out_pos_[k] in its origin's links and at
  // in_pos_[k] in its destination's.
  // far_[p] is the link's far end; way_[p] is +k for an outgoing link k (followed along it), -k
  // for an incoming one (followed against it).
  std::vector<std::int32_t> far_, way_;
  std::vector<std::int32_t> start_, out_pos_, in_pos_;
  // Over the positions of far_: room in the entry's direction.
  Bits roomy_;
  // NodeLabel of each node: labeled (stamp equal to the current one) and predecessor (+k
  // reached along link k, -k against it). The amounts are taken along the cycle at the end.
  std::vector<std::uint32_t> stamp_;
  std::vector<std::int32_t> predecessor_;
  std::uint32_t current_ = 0;
  std::int64_t root_amount_ = 0;       // the required change of link i
  std::vector<std::int32_t> labeled_;  // labeled_[0 .. labeled_count_ - 1]: the root first
  std::size_t labeled_count_ = 0;
  std::size_t noted_ = 0;  // labeled_[0 .. noted_ - 1] have their links in met_
  // Links noted with one end labeled (some have both by now), and at a potential change each
  // one's distance to a zero reduced cost.
  // A link met: +k when link k leaves the labeled side, -k when it enters it; far is its
  // unlabeled end when met. It crosses as long as that end stays unlabeled.
  struct Met {
    std::int32_t way, far;
  };
  std::vector<Met> met_;  // met_[0 .. met_count_ - 1]; a link is met at most once
  std::size_t met_count_ = 0;
  std::vector<std::int64_t> gap_;
  std::vector<Frame> stack_;  // room for every node; the frames in use are stack_[0 .. depth - 1]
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
    if (!Valid_Node(net, o) || !Valid_Node(net, d))
      throw std::logic_error("Out_Of_Kilter: a link names a node outside the network");
    arc_[k] = {l.lowerBound, l.upperBound, l.unitCost, l.flow, o, d};
    origin_key[k] = o;
    destination_key[k] = d;
  }

  // The links sorted by origin and by destination with the index sort; then each node's range.
  std::vector<suite::Word> by_origin(L + 1), by_destination(L + 1);
  suite::Quick_Sort_Ints(1, links_, origin_key, by_origin);
  suite::Quick_Sort_Ints(1, links_, destination_key, by_destination);
  std::vector<std::int32_t> out_count(N + 1, 0), in_count(N + 1, 0);
  for (int k = 1; k <= links_; ++k) {
    ++out_count[arc_[k].origin];
    ++in_count[arc_[k].destination];
  }
  start_.assign(N + 2, 0);
  std::vector<std::int32_t> out_fill(N + 1), in_fill(N + 1);
  for (int v = 1; v <= nodes_; ++v) {
    out_fill[v] = start_[v];
    in_fill[v] = start_[v] + out_count[v];
    start_[v + 1] = start_[v] + out_count[v] + in_count[v];
  }
  far_.resize(2 * L);
  way_.resize(2 * L);
  out_pos_.resize(L + 1);
  in_pos_.resize(L + 1);
  for (int p = 1; p <= links_; ++p) {
    const int ko = by_origin[p], kd = by_destination[p];
    out_pos_[ko] = out_fill[arc_[ko].origin]++;
    far_[out_pos_[ko]] = arc_[ko].destination;
    way_[out_pos_[ko]] = ko;
    in_pos_[kd] = in_fill[arc_[kd].destination]++;
    far_[in_pos_[kd]] = arc_[kd].origin;
    way_[in_pos_[kd]] = -kd;
  }
  roomy_.assign(2 * L / 64 + 1, 0);
  stamp_.assign(N + 1, 0);  // every node counts as labeled until the first labeling
  for (int k = 1; k <= links_; ++k) Update_Room(k);
  predecessor_.assign(N + 1, 0);
  labeled_.resize(N + 1);
  met_.resize(L + 1);
  gap_.resize(L + 1);
  stack_.resize(N + 1);
}

// Forgets the labels: the labeled nodes take the common rise again.
void KilterSolver::Clear_Labels() {
  for (std::size_t t = 0; t < labeled_count_; ++t) base_[labeled_[t]] -= rise_;
  labeled_count_ = 0;
  met_count_ = 0;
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

// Notes the links of the nodes labeled since the last call whose far end is unlabeled.
void KilterSolver::Note_New_Crossings() {
  for (; noted_ < labeled_count_; ++noted_) {
    const int v = labeled_[noted_];
    std::size_t n = met_count_;
    for (int p = start_[v]; p < start_[v + 1]; ++p) {
      met_[n] = {way_[p], far_[p]};
      n += !Labeled(far_[p]);
    }
    met_count_ = n;
  }
}

// Depth-first labeling from `scan` in the order of the recursive description (outgoing links
// of a node first, then its incoming ones, each new node explored at once), kept on an explicit
// stack so that long paths cannot exhaust the call stack. Stops once the target is labeled.
void KilterSolver::Label_From(int scan, int target) {
  if (Labeled(target)) return;
  std::size_t depth = 0;
  stack_[depth++] = {scan, start_[scan]};
  while (depth > 0) {
    Frame& f = stack_[depth - 1];
    const int end = start_[f.node + 1];
    const int p = Next_Child(f.pos, end);
    if (p == end) {
      --depth;
      continue;
    }
    f.pos = p + 1;
    const int w = far_[p];
    Set_Label(w, way_[p]);
    if (w == target) return;
    stack_[depth++] = {w, start_[w]};
  }
}

// Weighs a crossing link, met as `way` with unlabeled end `far`, for the potential change. Keeps
// it (at met_[kept], with its distance to a zero reduced cost) when a potential change can
// bring its reduced cost to zero, and returns the new number kept. A link whose reduced cost
// already moves away from zero keeps its flags whatever the change, and is dropped.
[[gnu::always_inline]] inline std::size_t KilterSolver::Weigh(int way, int far, std::size_t kept,
                                                              Choice& choice) {
  const bool from_origin = way > 0;
  const int k = from_origin ? way : -way;
  const Arc& a = arc_[k];
  const std::int64_t c = a.cost + base_[a.origin] - base_[a.destination];
  const std::int64_t rc = from_origin ? c - rise_ : c + rise_;
  const std::int64_t gap = from_origin ? rc : -rc;  // what a potential change takes off
  if (gap < 0) return kept;
  met_[kept] = {way, far};
  gap_[kept++] = gap;
  if (gap > 0) {  // a candidate when its flow is within the bounds
    if (a.lower <= a.flow && a.flow <= a.upper &&
        (gap < choice.gap[from_origin] ||
         (gap == choice.gap[from_origin] && k < choice.link[from_origin]))) {
      choice.gap[from_origin] = gap;
      choice.link[from_origin] = k;
    }
  } else if (from_origin ? a.lower <= a.flow && a.flow < a.upper
                         : a.lower < a.flow && a.flow <= a.upper) {
    if (choice.go_on == 0 || k < choice.go_on) choice.go_on = k;
  }
  return kept;
}

// The plain method scans every link in number order; only the links with exactly one labeled
// end count. They are the links met, noted as nodes are labeled, less those with both ends
// labeled by now. When most nodes are already labeled at a labeling's first change, they are
// found from the unlabeled side instead, fewer links to look at, and kept as the links met for
// the next change. Either way each crossing link is weighed once, with the same tie rules by
// link number.
int KilterSolver::Potential_Change(int i) {
  Choice choice;
  std::size_t kept = 0;
  if (noted_ > 0 || 2 * labeled_count_ <= static_cast<std::size_t>(nodes_)) {
    Note_New_Crossings();
    for (std::size_t m = 0; m < met_count_; ++m)
      if (!Labeled(met_[m].far)) kept = Weigh(met_[m].way, met_[m].far, kept, choice);
  } else {
    for (int v = 1; v <= nodes_; ++v) {
      if (Labeled(v)) continue;
      for (int p = start_[v]; p < start_[v + 1]; ++p)
        if (Labeled(far_[p])) kept = Weigh(-way_[p], v, kept, choice);
    }
    noted_ = labeled_count_;  // the links kept are all the labeled nodes' crossing links
  }
  met_count_ = kept;
  if (choice.go_on != 0) {
    const Arc& a = arc_[choice.go_on];
    const int v = Labeled(a.origin) ? a.origin : a.destination;
    if (trace_) trace_->push_back({KilterStep::Potential_Change, i, v, 0});
    return v;
  }
  const int forward = choice.link[1], backward = choice.link[0];
  if (forward == 0 && backward == 0) return 0;
  std::int64_t delta = 0;
  int node = 0;
  if (forward != 0) {
    delta = choice.gap[1];
    node = arc_[forward].origin;
  }
  if (backward != 0 && (forward == 0 || choice.gap[0] < delta)) {
    delta = choice.gap[0];
    node = arc_[backward].destination;
  }
  rise_ += delta;
  // Only a reduced cost that reaches or passes zero changes the link's flags.
  for (std::size_t m = 0; m < kept; ++m)
    if (gap_[m] <= delta) Update_Room(std::abs(met_[m].way));
  if (trace_) trace_->push_back({KilterStep::Potential_Change, i, node, delta});
  return node;
}

void KilterSolver::Augment(int i, int target) {
  const int root = labeled_[0];
  std::int64_t b = root_amount_;
  for (int v = target; v != root;) {
    const int p = predecessor_[v];
    if (p > 0) {
      b = std::min(b, Forward_Room(arc_[p], Reduced(arc_[p])));
      v = arc_[p].origin;
    } else {
      b = std::min(b, Backward_Room(arc_[-p], Reduced(arc_[-p])));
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
    Update_Room(k);
  } while (v != target);
}

void KilterSolver::Report_Progress(int i) {
  if (!progress_) return;
  const suite::Extended percent = static_cast<suite::Extended>(i) * 100 / links_;
  const int rounded = static_cast<int>(std::nearbyint(percent));  // halves to even
  progress_->Set_Gauge(rounded);
  progress_->Set_Gauge_Text(suite::Format_Number(percent, 9, 5) + "% Complete");
  if (rounded - last_paused_ > 10) {
    progress_->Pause(0, 25);
    last_paused_ = rounded;
  }
}

KilterResult KilterSolver::Run() {
  for (int i = 1; i <= links_; ++i) {
    while (!Link_In_Kilter(i)) {
      Clear_Labels();
      const Arc& link = arc_[i];
      const std::int64_t r = RequiredChange(Reduced(link), link.lower, link.upper, link.flow);
      int scan, target;
      root_amount_ = r <= 0 ? -r : r;
      if (r <= 0) {
        scan = link.origin;
        Set_Label(scan, -i);
        target = link.destination;
      } else {
        scan = link.destination;
        Set_Label(scan, i);
        target = link.origin;
      }
      bool in_kilter = false;
      for (;;) {
        Label_From(scan, target);
        if (Labeled(target)) break;
        scan = Potential_Change(i);
        if (scan == 0) return {true, i};
        in_kilter = Link_In_Kilter(i);
        if (in_kilter) break;
      }
      if (!in_kilter) Augment(i, target);
    }
    Report_Progress(i);
  }
  return {};
}

void KilterSolver::Write_Back() {
  for (int k = 1; k <= links_; ++k) net_.Links[k].flow = static_cast<std::int32_t>(arc_[k].flow);
  for (int v = 1; v <= nodes_; ++v) net_.Nodes[v].potential = Potential(v);
}

}  // namespace

KilterResult Out_Of_Kilter(Network& net, suite::Progress* progress,
                           std::vector<KilterStep>* trace) {
  net.Infeasible = false;
  KilterSolver solver(net, progress, trace);
  const KilterResult result = solver.Run();
  solver.Write_Back();
  if (result.infeasible) net.Infeasible = true;
  return result;
}

}  // namespace flowbench
