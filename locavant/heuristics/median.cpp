/*
 * P-median heuristics and the shared assignment helpers. Every demand node carries its site
 * (ASSIGNED_TO, ASSIGNED_DIST) and, after Find_Second_Closest, the next open site (SECOND_TO,
 * SECOND_DIST). Closer_Lists indexes, per site, the demand nodes strictly nearer to it than to
 * their own site, and the nodes it serves, so Saving_By_Site and Exchange_Sum visit only nodes
 * whose distance could change. Myopic_Median adds the site with the largest saving until P are
 * open, and Exchange_Search and Neighborhood_Search then move open sites while a move saves. Any
 * change of the open set clears SECOND_VALID and leaves built lists stale, so callers rebuild both
 * before pricing moves.
 */
#include "locavant/heuristics/median.h"

#include <algorithm>
#include <climits>
#include <string>

#include "locavant/heuristics/cycle_guard.h"
#include "locavant/problem/algorithm_table.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/progress_lines.h"

namespace locavant {

namespace {

// Progress lines are written unless the run is a Lagrangian one or the genetic P-median.
bool Quiet(const Problem& p) {
  return p.RUN_ALG_CLASS == kExactClass ||
         (p.MODEL_CODE == kPMedian && p.MEDIAN_ALG == kAlgGenetic);
}

Extended Average(const Problem& p) {
  return p.TOTAL_DEMAND != 0 ? Assigned_Cost(p) / p.TOTAL_DEMAND : 0;
}

// Term of node j in the savings: DEMAND x a distance difference formed in 64 bits.
Extended Term(const Problem& p, int j, Int64 diff) {
  // The difference arrives as 64 bits, so subtracting distances near INT32_MAX cannot overflow.
  return p.NODE[j].DEMAND * static_cast<Extended>(diff);
}

Replacement Best_Replacement_With(const Problem& p, const Closer_Lists& lists, int b) {
  Replacement best;
  // Scans the closed free sites; the strict comparison keeps the lowest-numbered site on ties.
  for (int i = 1; i <= p.Numbnodes; ++i) {
    if (p.NODE[i].LOCATED || p.NODE[i].STATUS != kStatusFree) continue;
    const Extended s = Exchange_Sum(p, lists, b, i);
    if (s > best.saving) {
      best.saving = s;
      best.site = i;
    }
  }
  return best;
}

void Report_Move(Problem& p, RunContext& ctx, int out, int in, Extended saving) {
  if (Quiet(p)) return;
  // Reported as a change of average distance, or 0 when there is no demand.
  const Extended avg = p.TOTAL_DEMAND != 0 ? saving / p.TOTAL_DEMAND : 0;
  Show_Progress_Line(
      ctx.progress, false,
      {"Node " + std::to_string(out) + " removed", "Node " + std::to_string(in) + " replaces it",
       "Reducing average distance by " + Progress_Number(avg, 15)});
}

// Scans at most k positions and never past NUMB_OPEN.
int Open_Count(const Problem& p, int k) {
  return std::min<int>(k, p.NUMB_OPEN);
}

}  // namespace

void Closer_Lists::Build(const Problem& p) {
  const int n = p.Numbnodes;
  // Counts are stored at index site + 1, so after the prefix sums site i's nodes occupy
  // closer_start_[i] up to closer_start_[i + 1]. Example with 3 sites: node 1 is nearer to sites 2
  // and 3, and node 2 to site 3. Counts 0,0,0,1,2 become offsets 0,0,0,1,3, so site 2 holds
  // position 0 and site 3 holds positions 1 and 2.
  closer_start_.assign(n + 2, 0);
  assigned_start_.assign(n + 2, 0);
  // Count, then fill in ascending node order so that every list ascends.
  for (int j = 1; j <= p.NUMB_DEMANDS; ++j) {
    const Int32 a = p.NODE[j].ASSIGNED_DIST;
    const NodeRow& near = p.NEAREST_SITES[j];
    // The scan stops at the first site not strictly nearer than the assigned one, which relies on
    // NEAREST_SITES[j] running from nearest to farthest.
    for (int r = 1; r <= n && p.DIST[j][near[r]] < a; ++r) ++closer_start_[near[r] + 1];
    const int to = p.NODE[j].ASSIGNED_TO;
    // A node with no valid site, such as 0 after Assign_All finds nothing open, enters no served
    // list.
    if (to >= 1 && to <= n) ++assigned_start_[to + 1];
  }
  for (int i = 1; i <= n + 1; ++i) {
    closer_start_[i] += closer_start_[i - 1];
    assigned_start_[i] += assigned_start_[i - 1];
  }
  closer_.assign(closer_start_[n + 1], 0);
  assigned_.assign(assigned_start_[n + 1], 0);
  // Fill cursors start at each site's offset and advance as nodes are written.
  std::vector<int> fill_c(closer_start_.begin(), closer_start_.end());
  std::vector<int> fill_a(assigned_start_.begin(), assigned_start_.end());
  for (int j = 1; j <= p.NUMB_DEMANDS; ++j) {
    const Int32 a = p.NODE[j].ASSIGNED_DIST;
    const NodeRow& near = p.NEAREST_SITES[j];
    for (int r = 1; r <= n && p.DIST[j][near[r]] < a; ++r)
      closer_[fill_c[near[r]]++] = static_cast<Word>(j);
    const int to = p.NODE[j].ASSIGNED_TO;
    if (to >= 1 && to <= n) assigned_[fill_a[to]++] = static_cast<Word>(j);
  }
}

Extended Exchange_Sum(const Problem& p, const Closer_Lists& lists, int out, int in) {
  // Merge the nodes nearer to `in` than to their facility with the nodes served by `out`; every
  // other node contributes exactly zero, so skipping it leaves the sum unchanged.
  const auto closer = lists.Closer(in);
  const auto served = lists.Assigned(out);
  auto c = closer.begin();
  auto s = served.begin();
  Extended sum = 0;
  while (c != closer.end() || s != served.end()) {
    int j;
    bool of_out;
    // Takes the smaller node number next; a node in both lists is handled once, as served by out.
    if (s == served.end() || (c != closer.end() && *c < *s)) {
      j = *c++;
      of_out = false;
    } else {
      j = *s++;
      of_out = true;
      if (c != closer.end() && *c == j) ++c;
    }
    const Int64 a = p.NODE[j].ASSIGNED_DIST;
    const Int64 d = p.DIST[j][in];
    // A node of out goes to the nearer of in and its second site. Example: assigned 4, in at 7 and
    // second at 6 give 4 - 6 = -2, times its demand.
    if (of_out)
      sum += Term(p, j, a - std::min<Int64>(d, p.NODE[j].SECOND_DIST));
    else
      sum += Term(p, j, a - d);
  }
  return sum;
}

void Reset_To_No_Facility(Problem& p) {
  // far is the largest distance any demand node has to its farthest site. Every node starts
  // assigned to node 1 at that distance, so the first opening takes each node it is strictly
  // nearer to.
  Int32 far = 0;
  for (int j = 1; j <= p.NUMB_DEMANDS; ++j)
    far = std::max(far, p.DIST[j][p.NEAREST_SITES[j][p.Numbnodes]]);
  for (int j = 1; j <= p.Numbnodes; ++j) {
    p.NODE[j].LOCATED = false;
    p.NODE[j].NTIMES = 0;
    p.NODE[j].ASSIGNED_TO = 1;
    p.NODE[j].ASSIGNED_DIST = far;
  }
}

Extended Saving_By_Site(const Problem& p, std::span<const Word> nodes, int site) {
  // Demand-weighted distance cut if each listed node moved to site. Negative terms count too,
  // which is why callers pass closer lists or a site's own served nodes.
  Extended s = 0;
  for (Word j : nodes)
    s += Term(p, j, static_cast<Int64>(p.NODE[j].ASSIGNED_DIST) - p.DIST[j][site]);
  return s;
}

void Replace_Open(Problem& p, int count, int out, int in) {
  // Only the first matching position within count and NODE_CAPACITY is rewritten.
  for (int pos = 1; pos <= count && pos <= p.NODE_CAPACITY; ++pos)
    if (p.OPEN_SITES[pos] == out) {
      p.OPEN_SITES[pos] = static_cast<Word>(in);
      break;
    }
}

void Move_Open_Site(Problem& p, RunContext& ctx, int out, int in) {
  p.NODE[out].LOCATED = false;
  p.NODE[in].LOCATED = true;
  Update_Cover_Times(p, '-', out, ctx.dialogs);
  Update_Cover_Times(p, '+', in, ctx.dialogs);
}

void Move_Served(Problem& p, int from, int to) {
  for (int j = 1; j <= p.NUMB_DEMANDS; ++j) {
    if (p.NODE[j].ASSIGNED_TO != from) continue;
    p.NODE[j].ASSIGNED_TO = static_cast<Word>(to);
    // Nodes take the new site's distance even when it is farther.
    p.NODE[j].ASSIGNED_DIST = p.DIST[j][to];
  }
}

Reassignment Reassign_To_Nearer_Open(Problem& p, int count) {
  Reassignment r;
  // Sites are tried in list order, and a node moves only when strictly nearer, so each node ends
  // at the nearest listed site that beats its starting one. The saving sums demand times each cut.
  for (int pos = 1; pos <= count; ++pos) {
    const int s = p.OPEN_SITES[pos];
    for (int j = 1; j <= p.NUMB_DEMANDS; ++j) {
      auto& n = p.NODE[j];
      const Int32 d = p.DIST[j][s];
      if (d < n.ASSIGNED_DIST) {
        r.saving += static_cast<Extended>(static_cast<Int64>(n.ASSIGNED_DIST) - d) * n.DEMAND;
        n.ASSIGNED_TO = static_cast<Word>(s);
        n.ASSIGNED_DIST = d;
        r.changed = true;
      }
    }
  }
  return r;
}

void Myopic_Median(Problem& p, RunContext& ctx, int P) {
  Reset_To_No_Facility(p);
  p.NUMB_OPEN = 0;
  int c = 0;
  // Forced-in and initial sites take positions 1..c in node order before any greedy choice.
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].STATUS == kForcedIn || p.NODE[j].INITIAL_SOLN) Add_Median(p, ctx, ++c, j);
  for (int k = c + 1; k <= P; ++k) {
    // When no site saves, that count is never reached: CURVE_VALUE[k] repeats the current average
    // and NUMB_OPEN stays lower.
    const int s = Best_Median_Site(p);
    if (s > 0)
      Add_Median(p, ctx, k, s);
    else
      p.CURVE_VALUE[k] = Average(p);
  }
  p.SOLUTION_READY = true;
  p.SECOND_VALID = false;
}

int Best_Median_Site(const Problem& p) {
  Closer_Lists lists;
  lists.Build(p);
  // best starts at 0, so only a strictly positive saving names a site; 0 means no closed free site
  // helps.
  Extended best = 0;
  int site = 0;
  for (int i = 1; i <= p.Numbnodes; ++i) {
    if (p.NODE[i].STATUS != kStatusFree || p.NODE[i].LOCATED) continue;
    const Extended s = Saving_By_Site(p, lists.Closer(i), i);
    if (s > best) {
      best = s;
      site = i;
    }
  }
  return site;
}

void Add_Median(Problem& p, RunContext& ctx, int k, int s) {
  for (int j = 1; j <= p.NUMB_DEMANDS; ++j) {
    if (p.DIST[j][s] < p.NODE[j].ASSIGNED_DIST) {
      p.NODE[j].ASSIGNED_DIST = p.DIST[j][s];
      p.NODE[j].ASSIGNED_TO = static_cast<Word>(s);
    }
  }
  p.NODE[s].LOCATED = true;
  Update_Cover_Times(p, '+', s, ctx.dialogs);
  // A position out of range still opens the site but leaves OPEN_SITES, NUMB_OPEN and the curve
  // untouched.
  if (k >= 1 && k <= p.NODE_CAPACITY) {
    p.OPEN_SITES[k] = static_cast<Word>(s);
    p.NUMB_OPEN = static_cast<Word>(k);
    p.CURVE_VALUE[k] = Average(p);
  }
  p.SECOND_VALID = false;
  if (!Quiet(p))
    Show_Progress_Line(ctx.progress, false,
                       {"Median " + std::to_string(k) + " located at node " + std::to_string(s),
                        "  Average Distance = " + Progress_Number(Average(p), 15)});
}

void Assign_All(Problem& p, RunContext& ctx) {
  for (int j = 1; j <= p.NUMB_DEMANDS; ++j) {
    auto& n = p.NODE[j];
    // A node with no open site keeps ASSIGNED_TO 0 and INT32_MAX.
    n.ASSIGNED_TO = 0;
    n.ASSIGNED_DIST = INT32_MAX;
    for (int r = 1; r <= p.Numbnodes; ++r) {
      const int site = p.NEAREST_SITES[j][r];
      if (p.NODE[site].LOCATED) {
        n.ASSIGNED_TO = static_cast<Word>(site);
        n.ASSIGNED_DIST = p.DIST[j][site];
        break;
      }
    }
  }
  Recount_Cover_Times(p, ctx.dialogs);
}

void Find_Second_Closest(Problem& p) {
  for (int j = 1; j <= p.Numbnodes; ++j) {
    p.NODE[j].SECOND_TO = 0;
    p.NODE[j].SECOND_DIST = INT32_MAX;
    p.NODE[j].SECOND_COST = 1e15L;
  }
  for (int j = 1; j <= p.NUMB_DEMANDS; ++j) {
    auto& n = p.NODE[j];
    for (int r = 1; r <= p.Numbnodes; ++r) {
      const int site = p.NEAREST_SITES[j][r];
      // Takes the first open site in the nearest list other than the assigned one. With a single
      // open site, SECOND_TO stays 0 and SECOND_DIST stays INT32_MAX.
      if (p.NODE[site].LOCATED && site != n.ASSIGNED_TO) {
        n.SECOND_TO = static_cast<Word>(site);
        n.SECOND_DIST = p.DIST[j][site];
        break;
      }
    }
  }
  p.SECOND_VALID = true;
}

bool Exchange_Search(Problem& p, RunContext& ctx, int k) {
  Show_Progress_Line(ctx.progress, Quiet(p),
                     {"<<< PROCESSING EXCHANGE OPPORTUNITIES ... HANG ON >>>"});
  List_Open_Sites(p);
  Find_Second_Closest(p);
  Closer_Lists lists;
  lists.Build(p);
  bool improved = false;
  bool pass;
  // Passes repeat until one makes no exchange.
  do {
    pass = false;
    // First improvement per position: each open site is replaced at once by its best closed
    // replacement, and second sites and lists are rebuilt before the next position is priced.
    for (int pos = 1; pos <= Open_Count(p, k); ++pos) {
      const int b = p.OPEN_SITES[pos];
      if (p.NODE[b].STATUS == kForcedIn) continue;
      const Replacement r = Best_Replacement_With(p, lists, b);
      // Site 0 means no replacement beats the starting saving.
      if (r.site == 0) continue;
      Do_Exchange(p, ctx, b, r.site, k, r.saving);
      pass = improved = true;
      Find_Second_Closest(p);
      lists.Build(p);
    }
  } while (pass);
  p.SOLUTION_READY = true;
  return improved;
}

Replacement Best_Replacement(const Problem& p, int b) {
  Closer_Lists lists;
  lists.Build(p);
  return Best_Replacement_With(p, lists, b);
}

void Do_Exchange(Problem& p, RunContext& ctx, int b, int i, int k, Extended saving) {
  Replace_Open(p, k, b, i);
  Move_Open_Site(p, ctx, b, i);
  for (int j = 1; j <= p.NUMB_DEMANDS; ++j) {
    auto& n = p.NODE[j];
    const Int32 d = p.DIST[j][i];
    if (n.ASSIGNED_TO == b) {
      // Ties between the second site and i go to i, whereas fixed_swap sends them to the second
      // site.
      if (n.SECOND_DIST < d) {
        n.ASSIGNED_TO = n.SECOND_TO;
        n.ASSIGNED_DIST = n.SECOND_DIST;
      } else {
        n.ASSIGNED_TO = static_cast<Word>(i);
        n.ASSIGNED_DIST = d;
      }
    } else if (d < n.ASSIGNED_DIST) {
      n.ASSIGNED_TO = static_cast<Word>(i);
      n.ASSIGNED_DIST = d;
    }
  }
  if (k >= 1 && k <= p.NODE_CAPACITY) p.CURVE_VALUE[k] = Average(p);
  p.SECOND_VALID = false;
  Report_Move(p, ctx, b, i, saving);
}

bool Neighborhood_Search(Problem& p, RunContext& ctx, int k, bool report) {
  Show_Progress_Line(ctx.progress, Quiet(p),
                     {"<<< PROCESSING NEIGHBORHOOD OPPORTUNITIES ... HANG ON >>>"});
  List_Open_Sites(p);
  bool moved = false;
  Cycle_Guard guard;
  for (;;) {
    bool pass = false;
    for (int pos = 1; pos <= Open_Count(p, k); ++pos) {
      const int c = p.OPEN_SITES[pos];
      const Replacement r = Best_Neighbor_Move(p, c);
      // Best_Neighbor_Move returns c itself when no move saves.
      if (r.site != c) {
        Do_Neighbor_Move(p, ctx, c, r.site, k, r.saving);
        pass = moved = true;
      }
    }
    // Stops when a pass moves nothing, when reassignment changes nothing, or when the state
    // repeats. Repeats is consulted only after the first two tests allow another turn.
    if (!pass || !Reassign_To_Open(p, ctx, k, report) || guard.Repeats(p)) break;
  }
  if (k >= 1 && k <= p.NODE_CAPACITY) p.CURVE_VALUE[k] = Average(p);
  p.SOLUTION_READY = true;
  p.SECOND_VALID = false;
  return moved;
}

Replacement Best_Neighbor_Move(const Problem& p, int c) {
  // Starts at c with saving 0, so only a strictly positive saving moves the facility.
  Replacement best{c, 0};
  if (p.NODE[c].STATUS == kForcedIn) return best;
  std::vector<Word> served;
  for (int j = 1; j <= p.NUMB_DEMANDS; ++j)
    if (p.NODE[j].ASSIGNED_TO == c) served.push_back(static_cast<Word>(j));
  for (int i = 1; i <= p.Numbnodes; ++i) {
    const auto& n = p.NODE[i];
    // An open node is never a move target: moving onto it would merge two facilities.
    if (i == c || n.STATUS != kStatusFree || n.ASSIGNED_TO != c || n.LOCATED) continue;
    const Extended s = Saving_By_Site(p, served, i);
    if (s > best.saving) {
      best.saving = s;
      best.site = i;
    }
  }
  return best;
}

void Do_Neighbor_Move(Problem& p, RunContext& ctx, int c, int i, int k, Extended saving) {
  Replace_Open(p, k, c, i);
  Move_Open_Site(p, ctx, c, i);
  Move_Served(p, c, i);
  if (k >= 1 && k <= p.NODE_CAPACITY) p.CURVE_VALUE[k] = Average(p);
  p.SECOND_VALID = false;
  Report_Move(p, ctx, c, i, saving);
}

bool Reassign_To_Open(Problem& p, RunContext& ctx, int k, bool report) {
  const Reassignment r = Reassign_To_Nearer_Open(p, Open_Count(p, k));
  if (report && !Quiet(p)) {
    const Extended avg = p.TOTAL_DEMAND != 0 ? r.saving / p.TOTAL_DEMAND : 0;
    Show_Progress_Line(ctx.progress, false,
                       {"REASSIGNING DEMAND NODES TO NEW MEDIANS",
                        "   REDUCES AVERAGE DISTANCE BY " + Progress_Number(avg, 16)});
  }
  if (k >= 1 && k <= p.NODE_CAPACITY) p.CURVE_VALUE[k] = Average(p);
  // Second sites go stale only if an assignment changed.
  if (r.changed) p.SECOND_VALID = false;
  return r.changed;
}

void Median_Heuristic(Problem& p, RunContext& ctx, int P, char algorithm, char exchange_when) {
  // Any algorithm other than 'E' or 'N' runs the greedy alone.
  if (algorithm != 'E' && algorithm != 'N') {
    Myopic_Median(p, ctx, P);
    return;
  }
  auto improve = [&](int k) {
    if (algorithm == 'E')
      Exchange_Search(p, ctx, k);
    else
      Neighborhood_Search(p, ctx, k, true);
  };
  // Unless improvement runs after every addition, it runs once on the full greedy solution.
  if (exchange_when != 'E') {
    Myopic_Median(p, ctx, P);
    improve(P);
    return;
  }
  int fixed = 0;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].STATUS == kForcedIn || p.NODE[j].INITIAL_SOLN) ++fixed;
  // The step-wise run starts from the fixed sites, or from one greedy site when there are none,
  // and improves that solution first.
  const int m = std::max(1, fixed);
  Myopic_Median(p, ctx, m);
  improve(m);
  for (int k = m + 1; k <= P; ++k) {
    const int s = Best_Median_Site(p);
    if (s > 0) {
      Add_Median(p, ctx, k, s);
      improve(k);
    } else if (k <= p.NODE_CAPACITY) {
      // With no saving site, the curve at k repeats the value for k - 1, which exists because k
      // starts at m + 1 >= 2.
      p.CURVE_VALUE[k] = p.CURVE_VALUE[k - 1];
    }
  }
}

Extended Swap_Savings(Problem& p, int b, int d) {
  if (!p.SECOND_VALID) Find_Second_Closest(p);
  Extended sum = 0;
  for (int j = 1; j <= p.NUMB_DEMANDS; ++j) {
    const auto& n = p.NODE[j];
    const Int64 a = n.ASSIGNED_DIST;
    const Int64 dd = p.DIST[j][d];
    // Same terms as Exchange_Sum, taken over every node. Nodes of b go to the nearer of d and
    // their second site; other nodes gain only if d is strictly nearer, hence the max with 0.
    const Int64 diff =
        n.ASSIGNED_TO == b ? a - std::min<Int64>(dd, n.SECOND_DIST) : std::max<Int64>(a - dd, 0);
    sum += Term(p, j, diff);
  }
  return sum;
}

Swap Best_Swap(Problem& p, bool restrict) {
  return Best_Swap_By(p, restrict, [&](int out, int in) { return Swap_Savings(p, out, in); });
}

void Remove_Median(Problem& p, int b) {
  // Nodes of b fall back to their second sites, so those must match the open set before b closes.
  if (!p.SECOND_VALID) Find_Second_Closest(p);
  p.NODE[b].LOCATED = false;
  for (int j = 1; j <= p.NUMB_DEMANDS; ++j) {
    auto& n = p.NODE[j];
    if (n.ASSIGNED_TO != b) continue;
    n.ASSIGNED_TO = n.SECOND_TO;
    n.ASSIGNED_DIST = n.SECOND_DIST;
  }
  p.SECOND_VALID = false;
}

}  // namespace locavant
