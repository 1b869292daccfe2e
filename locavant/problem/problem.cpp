/*
 * Keeps the node-indexed tables of Problem sized alike, resets the problem, and derives counts,
 * assignments and cost sums from the node records. Set_Node_Capacity sizes every row and array to
 * NODE_CAPACITY + 1, and Clear_Node calls it before growing the tables so new rows match. The cost
 * functions take nodes 1..NUMB_DEMANDS as demands and 1..Numbnodes as sites. Median_Objective
 * writes ASSIGNED_TO and ASSIGNED_DIST, which Assigned_Cost later sums.
 */
#include "locavant/problem/problem.h"

#include <algorithm>
#include <cstdint>

#include "locavant/problem/settings_table.h"

namespace locavant {

namespace {

void Fresh_Rows(Problem& p, int i) {
  // Fresh rows are zero-filled to the full capacity length, replacing whatever the node had.
  const std::size_t size = static_cast<std::size_t>(p.NODE_CAPACITY) + 1;
  p.NODE[i].ASSIGN_ROW.assign(size, 0);
  p.DIST[i].assign(size, 0);
  p.NEAREST_SITES[i].assign(size, 0);
}

}  // namespace

void Set_Node_Capacity(Problem& p, int capacity) {
  // Never below kMaxNodes; existing entries keep their values and new positions are
  // value-initialized to zero.
  p.NODE_CAPACITY = std::max(capacity, kMaxNodes);
  const std::size_t size = static_cast<std::size_t>(p.NODE_CAPACITY) + 1;
  for (NODE_RECORD& node : p.NODE) node.ASSIGN_ROW.resize(size);
  for (NodeRow& row : p.DIST) row.resize(size);
  for (NodeRow& row : p.NEAREST_SITES) row.resize(size);
  p.SORT_INDEX.resize(size);
  p.OPEN_SITES.resize(size);
  p.BEST_LOCATED.resize(size);
  p.BEST_ASSIGNED.resize(size);
  p.SAVED_STATUS.resize(size);
  p.CURVE_VALUE.resize(size);
}

void Clear_Node(Problem& p, int i) {
  // Rows of every entry, the unused entry 0 included, have the full length.
  if (i > p.NODE_CAPACITY || p.DIST[0].size() != static_cast<std::size_t>(p.NODE_CAPACITY) + 1)
    Set_Node_Capacity(p, std::max(i, p.NODE_CAPACITY));
  // Tables grow to i + 1 entries; new rows are already full length, and Fresh_Rows then zeroes row
  // i in any case.
  if (static_cast<int>(p.NODE.size()) <= i) {
    const NodeRow empty(static_cast<std::size_t>(p.NODE_CAPACITY) + 1);
    p.NODE.resize(i + 1);
    p.DIST.resize(i + 1, empty);
    p.NEAREST_SITES.resize(i + 1, empty);
  }
  p.NODE[i] = NODE_RECORD{};
  Fresh_Rows(p, i);
}

void Free_Node(Problem& p, int i) {
  // Out-of-range numbers and the unused entry 0 are ignored.
  if (i <= 0 || i >= static_cast<int>(p.NODE.size())) return;
  p.NODE[i] = NODE_RECORD{};
  p.DIST[i].clear();
  p.NEAREST_SITES[i].clear();
}

void Reset_Problem(Problem& p) {
  // Tables are cut to entry 0 before Set_Node_Capacity, so it only resizes that entry's rows.
  p.NODE.assign(1, NODE_RECORD{});
  p.DIST.assign(1, NodeRow{});
  p.NEAREST_SITES.assign(1, NodeRow{});
  p.Numbnodes = 0;
  Set_Node_Capacity(p, kMaxNodes);
  p.NUMB_DEMANDS = 0;
  p.NUMB_TO_LOCATE = 0;
  p.TRADEOFF_LIST.clear();
  p.NUMB_FORCED_OUT = p.NUMB_FORCED_IN = p.NUMB_INITIAL = p.NUMB_FORCED_OR_INITIAL = 0;
  p.COVERAGE_DISTANCE = kCoverageUnset;
  p.DIST_WEIGHT = 0;
  p.STOP_RUN = false;
  p.SHOW_LAG_PROGRESS = true;
  p.EXCLUDE_DOMINATED = true;
  p.EXCHANGE_WHEN = 'E';
  p.ADD_DROP_FIRST = 'A';
  p.INITIAL_FILE_NAME.clear();
  p.INITIAL_FROM_FILE = false;
  p.COVER_LISTS_BUILT = false;
  p.DOMINATION_STALE = true;
  p.NUMB_COVER_PAIRS = 0;
  p.NUMB_OPEN = 0;
  p.SECOND_VALID = false;
  Reset_All_Settings(p);
}

void Count_Status(Problem& p) {
  p.NUMB_FORCED_OUT = p.NUMB_FORCED_IN = p.NUMB_INITIAL = p.NUMB_FORCED_OR_INITIAL = 0;
  // A node both required and initial adds one to NUMB_FORCED_OR_INITIAL, not two: STATUS 1 with
  // INITIAL_SOLN true gives NUMB_FORCED_IN 1, NUMB_INITIAL 1 and NUMB_FORCED_OR_INITIAL 1.
  for (int i = 1; i <= p.Numbnodes; ++i) {
    const auto& n = p.NODE[i];
    if (n.STATUS == kForcedOut) ++p.NUMB_FORCED_OUT;
    if (n.STATUS == kForcedIn) ++p.NUMB_FORCED_IN;
    if (n.INITIAL_SOLN) ++p.NUMB_INITIAL;
    if (n.STATUS == kForcedIn || n.INITIAL_SOLN) ++p.NUMB_FORCED_OR_INITIAL;
  }
}

void Count_Status_Short(Problem& p) {
  p.NUMB_FORCED_OUT = p.NUMB_FORCED_IN = 0;
  for (int i = 1; i <= p.Numbnodes; ++i) {
    if (p.NODE[i].STATUS == kForcedOut) ++p.NUMB_FORCED_OUT;
    if (p.NODE[i].STATUS == kForcedIn) ++p.NUMB_FORCED_IN;
  }
}

void Restore_Demands(Problem& p) {
  // Summed in node order as each demand is restored, so TOTAL_DEMAND matches the restored values.
  p.TOTAL_DEMAND = 0;
  for (int i = 1; i <= p.Numbnodes; ++i) {
    p.NODE[i].DEMAND = p.NODE[i].ORIG_DEMAND;
    p.TOTAL_DEMAND += p.NODE[i].DEMAND;
  }
}

void Clear_Located(Problem& p) {
  for (int i = 1; i <= p.Numbnodes; ++i) {
    p.NODE[i].NTIMES = 0;
    p.NODE[i].LOCATED = false;
  }
}

NearestResult Nearest_Open(const Problem& p, int i) {
  NearestResult r;
  // Every distance the loader accepts is below the starting best, so an open facility is
  // always found; with none open the result keeps its starting distance.
  Int32 best = INT32_MAX;
  const NodeRow& row = p.DIST[i];
  for (int j = 1; j <= p.Numbnodes; ++j) {
    // Strict comparison keeps the first node at the least distance: distances 7, 4, 4 at open
    // nodes 1, 2, 3 give facility 2 at distance 4.
    if (p.NODE[j].LOCATED && row[j] < best) {
      best = row[j];
      r.facility = static_cast<Word>(j);
    }
  }
  if (r.facility != 0) r.distance = best;
  return r;
}

double Median_Objective(Problem& p) {
  // Either loop order yields the lowest-numbered nearest facility; the row scan is the faster.
  double total = 0;
  // Only demand nodes 1..NUMB_DEMANDS are assigned; other nodes keep their previous assignment.
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    const NearestResult r = Nearest_Open(p, i);
    p.NODE[i].ASSIGNED_TO = r.facility;
    p.NODE[i].ASSIGNED_DIST = static_cast<Int32>(r.distance);
    // The sum is held in a double; each step is formed in extended precision.
    total = static_cast<double>(total + p.NODE[i].ASSIGNED_DIST * p.NODE[i].DEMAND);
  }
  return total;
}

Extended Assigned_Cost(const Problem& p) {
  Extended s = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) s += p.NODE[i].DEMAND * p.NODE[i].ASSIGNED_DIST;
  return s;
}

Extended Assignment_Cost(const Problem& p) {
  Extended s = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    const Word j = p.NODE[i].ASSIGNED_TO;
    // Unlike Assigned_Cost this reads the distance from DIST rather than ASSIGNED_DIST, and skips
    // demands with ASSIGNED_TO 0 or beyond Numbnodes.
    if (j >= 1 && j <= p.Numbnodes) s += p.NODE[i].DEMAND * p.DIST[i][j];
  }
  return s;
}

Extended Covered_Demand(const Problem& p) {
  Extended s = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i)
    if (p.NODE[i].NTIMES > 0) s += p.NODE[i].DEMAND;
  return s;
}

CoverHistogram Cover_Histogram(const Problem& p) {
  CoverHistogram h;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    // Clamped into the 101 buckets: NTIMES 150 counts in bucket 100 and a negative value in bucket
    // 0.
    const int k = std::min<Int32>(100, std::max<Int32>(0, p.NODE[i].NTIMES));
    h.count[k] += 1;
    h.demand[k] = static_cast<double>(h.demand[k] + p.NODE[i].DEMAND);
  }
  return h;
}

// Double sums take each step in extended precision and store it as a double, like
// Median_Objective: the cost is not rounded to a double on its own first.
double Open_Fixed_Cost(const Problem& p) {
  double s = 0;
  for (int i = 1; i <= p.Numbnodes; ++i)
    if (p.NODE[i].LOCATED) s = static_cast<double>(s + p.NODE[i].FIXED_COST);
  return s;
}

double Open_Fixed_Cost_Marked(const Problem& p) {
  double s = 0;
  for (int i = 1; i <= p.Numbnodes; ++i)
    if (p.NODE[i].SOLN_MARK > 0) s = static_cast<double>(s + p.NODE[i].FIXED_COST);
  return s;
}

}  // namespace locavant

#include "common/quick_sort.h"

namespace locavant {

void Build_Nearest_Sites(Problem& p) {
  const int n = p.Numbnodes;
  // Sized once and refilled with row i's distances before each sort.
  std::vector<Extended> keys(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) keys[j] = p.DIST[i][j];
    suite::Quick_Sort_Extended(1, n, keys, p.SORT_INDEX);
    // SORT_INDEX holds row i's order only until the next row's sort, so it is copied out here.
    for (int k = 1; k <= n; ++k) p.NEAREST_SITES[i][k] = p.SORT_INDEX[k];
  }
}

}  // namespace locavant
