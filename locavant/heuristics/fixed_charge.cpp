/*
 * Fixed-charge location heuristics built on the median helpers. Each demand node carries
 * ASSIGNED_TO and ASSIGNED_DIST, and opening a site pulls in the nodes it is strictly nearer to.
 * Closing or swapping a site sends its nodes to SECOND_TO, so Find_Second_Closest must run before
 * any drop or swap, and SECOND_VALID is cleared after each change. Savings are COST_PER_MILE times
 * a demand-weighted distance change, plus the fixed cost released, minus the fixed cost taken on.
 * Adding and dropping record the total cost per facility count in CURVE_VALUE, and the exchange
 * and neighborhood searches repeat their best move until none saves.
 */
#include "locavant/heuristics/fixed_charge.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "common/format.h"
#include "locavant/heuristics/cycle_guard.h"
#include "locavant/heuristics/median.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/progress_lines.h"

namespace locavant {

namespace {

// A threshold any saving beats, used to force an opening or a drop even at a loss.
constexpr Extended kVeryNegative = -1e30L;

bool Quiet(const Problem& p) {
  return p.RUN_ALG_CLASS == kExactClass;
}

// Average assigned distance, or 0 when there is no demand.
Extended Average(const Problem& p) {
  return p.TOTAL_DEMAND != 0 ? Assigned_Cost(p) / p.TOTAL_DEMAND : 0;
}

// Writes only for k within 0..NODE_CAPACITY, so counts beyond the curve are ignored.
void Set_Curve(Problem& p, int k) {
  if (k >= 0 && k <= p.NODE_CAPACITY) p.CURVE_VALUE[k] = fixed_total_cost(p);
}

void Cost_Lines(Problem& p, RunContext& ctx, const std::string& first) {
  Show_Progress_Line(ctx.progress, Quiet(p),
                     {first, "  Average Distance = " + Progress_Number(Average(p), 15),
                      "  Total Cost = " + Progress_Currency(fixed_total_cost(p), 16)});
}

// The add step: opens j as facility k.
void Open_Facility(Problem& p, RunContext& ctx, int j, int k) {
  // Only nodes strictly nearer to j move. After Reset_To_No_Facility every node sits at the
  // largest nearest-list distance, so the first opening takes each node it is strictly nearer to.
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    if (p.DIST[i][j] < p.NODE[i].ASSIGNED_DIST) {
      p.NODE[i].ASSIGNED_TO = static_cast<Word>(j);
      p.NODE[i].ASSIGNED_DIST = p.DIST[i][j];
    }
  }
  p.NODE[j].LOCATED = true;
  Update_Cover_Times(p, '+', j, ctx.dialogs);
  // Second-closest sites change with any opening.
  p.SECOND_VALID = false;
  Set_Curve(p, k);
  if (!Quiet(p))
    Cost_Lines(p, ctx, "Facility " + std::to_string(k) + " located at node " + std::to_string(j));
}

// The drop step: closes j, the k-th open facility.
void Close_Facility(Problem& p, RunContext& ctx, int j, int k) {
  // Needs SECOND_TO and SECOND_DIST computed for the current open set; fixed_drop recomputes them
  // before every drop.
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    auto& n = p.NODE[i];
    if (n.ASSIGNED_TO != j) continue;
    n.ASSIGNED_TO = n.SECOND_TO;
    n.ASSIGNED_DIST = n.SECOND_DIST;
  }
  Update_Cover_Times(p, '-', j, ctx.dialogs);
  p.NODE[j].LOCATED = false;
  // With j closed, k - 1 facilities remain, so the cost is recorded at k - 1.
  Set_Curve(p, k - 1);
  if (!Quiet(p))
    Cost_Lines(p, ctx, "Facility " + std::to_string(k) + " removed from node " + std::to_string(j));
  p.SECOND_VALID = false;
}

std::vector<std::string> Solution_Block(const Problem& p, const std::string& text) {
  const std::string dashes(43, '-');
  std::string sites = "   ";
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].LOCATED) sites += std::to_string(j) + " ";
  return {dashes,
          text,
          "Facilities at Nodes",
          sites,
          "   Total Cost = " + suite::Format_Number(fixed_total_cost(p), 15, 1),
          dashes};
}

void Check_Assigned_Demand(const Problem& p, RunContext& ctx, const std::string& text) {
  Extended assigned = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    const int to = p.NODE[i].ASSIGNED_TO;
    // Counts a node only when its site is a valid node that is open.
    if (to >= 1 && to <= p.Numbnodes && p.NODE[to].LOCATED) assigned += p.NODE[i].DEMAND;
  }
  if (p.TOTAL_DEMAND == 0) return;
  // Warns when assigned and total demand differ by more than one part in 1e9; for example, 990
  // assigned out of 1000 differs by 0.01. Zero total demand skips the check.
  if (std::fabs(p.TOTAL_DEMAND - assigned) / p.TOTAL_DEMAND > 1e-9L)
    ctx.dialogs.Warning("In " + text + " with" + "\r" +
                        "TOTAL DEMAND = " + suite::Format_Number(p.TOTAL_DEMAND, 15, 1) + "\r" +
                        "ASSIGNED DEMAND TO FACILITIES = " + suite::Format_Number(assigned, 15, 1));
}

void swap_nodes_fixed_neighborhood(Problem& p, RunContext& ctx, int d, int i, int c,
                                   Extended saving) {
  Check_Assigned_Demand(p, ctx, "Entering swap_nodes_fixed_neighborhood");
  // Every node served by d moves to i at its distance to i, whether or not i is nearer; the later
  // Reassign_Fixed pass is what finds nearer sites.
  Replace_Open(p, p.NUMB_OPEN, d, i);
  Move_Open_Site(p, ctx, d, i);
  Move_Served(p, d, i);
  Set_Curve(p, c);
  Show_Progress_Line(
      ctx.progress, Quiet(p),
      {"Node " + std::to_string(d) + " removed", "Node " + std::to_string(i) + " replaces it",
       "  Reducing total cost by " + Progress_Number(saving, 16),
       "  NEW TOTAL COST IS " + Progress_Number(fixed_total_cost(p), 16)},
      3);
  Check_Assigned_Demand(p, ctx, "Leaving swap_nodes_fixed_neighborhood");
}

bool Reassign_Fixed(Problem& p, RunContext& ctx, int c) {
  // Each node moves to any listed open site strictly nearer than its current one, and the saving
  // is reported in cost units.
  const Reassignment r = Reassign_To_Nearer_Open(p, p.NUMB_OPEN);
  Show_Progress_Line(
      ctx.progress, Quiet(p),
      {"REASSIGNING DEMAND NODES TO NEW FACILITIES",
       "  Reduces total cost by " + Progress_Currency(p.COST_PER_MILE * r.saving, 16)});
  Set_Curve(p, c);
  return r.changed;
}

}  // namespace

Extended fixed_total_cost(const Problem& p) {
  return Assigned_Cost(p) * p.COST_PER_MILE + Open_Fixed_Cost(p);
}

int fixed_add(Problem& p, RunContext& ctx, int number) {
  // Any negative number means: open sites for as long as that saves.
  const bool optimize = number < 0;
  Reset_To_No_Facility(p);
  int k = 0;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].STATUS == kForcedIn || p.NODE[j].INITIAL_SOLN) Open_Facility(p, ctx, j, ++k);
  for (;;) {
    // Below the target, or with nothing open, the threshold forces the best site in even at a
    // loss; otherwise a site must save more than 0. Example: number 3 with one forced site opens
    // two more whatever their sign, while number -1 forces only the first site.
    const Extended threshold = (k == 0 || k < number) ? kVeryNegative : 0;
    Closer_Lists lists;
    // Rebuilt each round because the last opening changed the assignment the closer lists are
    // built from.
    lists.Build(p);
    Extended best = threshold;
    int site = 0;
    for (int j = 1; j <= p.Numbnodes; ++j) {
      if (p.NODE[j].LOCATED || p.NODE[j].STATUS != kStatusFree) continue;
      // Sum of demand times distance cut over the nodes strictly nearer to j than to their own
      // site.
      const Extended sum = Saving_By_Site(p, lists.Closer(j), j);
      const Extended saving = p.COST_PER_MILE * sum - p.NODE[j].FIXED_COST;
      if (saving > best) {
        best = saving;
        site = j;
      }
    }
    // A site found but not wanted, as when the forced and initial sites already reach number,
    // opens nothing, but the cost at the current count is still recorded.
    if (site > 0 && (optimize || k < number)) {
      Open_Facility(p, ctx, site, ++k);
    } else {
      Set_Curve(p, k);
    }
    // Ends when nothing is left to open, as well as at p facilities: the loop always stops.
    if (site == 0 || k > p.Numbnodes || (!optimize && k >= number)) break;
  }
  p.SECOND_VALID = false;
  p.SOLUTION_READY = false;
  return k;
}

int fixed_drop(Problem& p, RunContext& ctx, int number) {
  Reset_To_No_Facility(p);
  Show_Progress_Line(ctx.progress, Quiet(p),
                     {"<<< ADDING ALL NON-EXCLUDED FACILITIES ... HANG ON >>>"});
  int k = 0;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].STATUS != kForcedOut) Open_Facility(p, ctx, j, ++k);
  // Already at or under the target with everything open, so there is nothing to drop.
  if (number >= k) {
    p.SOLUTION_READY = false;
    return k;
  }
  Show_Progress_Line(ctx.progress, Quiet(p), {"<<< PROCESSING DROP OPTIONS ... HANG ON >>>"});
  // Never closes the last facility; ends when no site may be dropped.
  while (k > 1 && k != number) {
    Find_Second_Closest(p);
    // When number lies between 1 and the current count, the best drop is forced; with number -1 a
    // drop must save more than 0.
    const Extended threshold = (1 <= number && number < k) ? kVeryNegative : 0;
    Extended best = threshold;
    int site = 0;
    for (int j = 1; j <= p.Numbnodes; ++j) {
      if (!p.NODE[j].LOCATED || p.NODE[j].STATUS == kForcedIn) continue;
      // The value only falls node by node: stop as soon as it cannot beat the best.
      Extended value = p.NODE[j].FIXED_COST;
      bool beaten = !(value > best);
      for (int i = 1; i <= p.NUMB_DEMANDS && !beaten; ++i) {
        const auto& n = p.NODE[i];
        if (n.ASSIGNED_TO != j) continue;
        // value is the cost saved by closing j: its fixed cost less the extra travel of its nodes
        // moved to their second sites. The difference is formed in 64 bits so it cannot overflow
        // Int32.
        value -=
            p.COST_PER_MILE *
            (n.DEMAND * static_cast<Extended>(static_cast<Int64>(n.SECOND_DIST) - n.ASSIGNED_DIST));
        // A site whose value only ties the best is rejected, so ties keep the lower-numbered site.
        beaten = !(value > best);
      }
      if (!beaten) {
        best = value;
        site = j;
      }
    }
    // No drop qualifies, so the loop ends above the target.
    if (site == 0) break;
    Close_Facility(p, ctx, site, k);
    --k;
  }
  p.SOLUTION_READY = false;
  return k;
}

Extended fixed_swap_saving(Problem& p, int out, int in) {
  // Example: COST_PER_MILE 2, a distance saving of 30, and fixed costs of 100 out and 80 in give 2
  // x 30 + 100 - 80 = 80.
  return p.COST_PER_MILE * Swap_Savings(p, out, in) + p.NODE[out].FIXED_COST -
         p.NODE[in].FIXED_COST;
}

FixedSwap fixed_best_swap(Problem& p, bool restrict) {
  const Swap best =
      Best_Swap_By(p, restrict, [&](int out, int in) { return fixed_swap_saving(p, out, in); });
  // Best_Swap_By's pair and value map onto FixedSwap's in, out and saving.
  return {best.in, best.out, best.value};
}

void fixed_swap(Problem& p, RunContext& ctx, int out, int in, Extended saving) {
  // The reassignment below reads the second-closest sites of the assignment as it stood before the
  // move.
  if (!p.SECOND_VALID) Find_Second_Closest(p);
  Move_Open_Site(p, ctx, out, in);
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    auto& n = p.NODE[i];
    const Int32 d = p.DIST[i][in];
    if (n.ASSIGNED_TO == out) {
      // A node of the closed site goes to in only when in is strictly nearer than its second site;
      // ties go to the second site.
      if (d < n.SECOND_DIST) {
        n.ASSIGNED_TO = static_cast<Word>(in);
        n.ASSIGNED_DIST = d;
      } else {
        n.ASSIGNED_TO = n.SECOND_TO;
        n.ASSIGNED_DIST = n.SECOND_DIST;
      }
    } else if (d < n.ASSIGNED_DIST) {
      n.ASSIGNED_TO = static_cast<Word>(in);
      n.ASSIGNED_DIST = d;
    }
  }
  p.SECOND_VALID = false;
  p.SOLUTION_READY = false;
  if (Quiet(p)) return;
  // The total is shown with at least two decimals, or more when Decimals_For_Width allows.
  const Extended total = fixed_total_cost(p);
  Show_Progress_Line(
      ctx.progress, false,
      {"Removing node " + std::to_string(out) + " and ",
       "  Replacing it with node " + std::to_string(in),
       "  Reduces total cost by " + Progress_Currency(saving, 16),
       "  NEW TOTAL COST IS " +
           suite::Format_Number(total, 16, std::max(2, suite::Decimals_For_Width(15, total)))},
      3);
}

bool fixed_exchange(Problem& p, RunContext& ctx) {
  const bool any_open = [&] {
    for (int j = 1; j <= p.Numbnodes; ++j)
      if (p.NODE[j].LOCATED) return true;
    return false;
  }();
  // With no open site there is nothing to exchange, and WEIGHTED_DISTANCE is left as it was.
  if (!any_open) return false;
  p.WEIGHTED_DISTANCE = Median_Objective(p);
  // The candidate gauges show the last pair examined; the screen only changes at the pauses,
  // so the display is sent once per pass.
  suite::ExchangeDisplay shown{true, 0, 0, "Dec=0.0", "Tot=0.0"};
  // Gauge position of a site as a rounded percentage of Numbnodes. Example: site 37 of 200 is
  // 18.5, which rounds to 19.
  auto percent_of = [&](int site) {
    return static_cast<int>(std::lround(site * 100.0 / p.Numbnodes));
  };
  int last_out = 0, last_in = 0;
  ctx.progress.Show_Exchange(shown);
  if (!Quiet(p)) ctx.progress.Pause(0, 1);
  bool swapped = false;
  Extended total_saving = 0;
  Closer_Lists lists;
  for (;;) {
    // Second-closest sites and closer lists are rebuilt every pass, because Exchange_Sum reads
    // both for the current assignment.
    Find_Second_Closest(p);
    lists.Build(p);
    Extended best = 0;
    int best_out = 0, best_in = 0;
    // Best improvement over the whole pass: every free open out is tried against every free closed
    // in, and the strict comparison lets the first pair win ties.
    for (int out = 1; out <= p.Numbnodes; ++out) {
      if (!p.NODE[out].LOCATED || p.NODE[out].STATUS != kStatusFree) continue;
      last_out = out;
      const Extended fixed_out = p.NODE[out].FIXED_COST;
      for (int in = 1; in <= p.Numbnodes; ++in) {
        if (in == out || p.NODE[in].LOCATED || p.NODE[in].STATUS != kStatusFree) continue;
        last_in = in;
        const Extended s =
            p.COST_PER_MILE * Exchange_Sum(p, lists, out, in) + fixed_out - p.NODE[in].FIXED_COST;
        if (s > best) {
          best = s;
          best_out = out;
          best_in = in;
        }
      }
    }
    // Ends when no pair saves more than 0.
    if (best_out == 0) break;
    fixed_swap(p, ctx, best_out, best_in, best);
    swapped = true;
    total_saving += best;
    // The gauges show the last out and in scanned in the pass, which need not be the swapped pair.
    shown.out_percent = percent_of(last_out);
    shown.in_percent = percent_of(last_in);
    shown.decrease = "Dec=" + suite::Format_Number(best, 16, 1);
    shown.total = "Tot=" + suite::Format_Number(total_saving, 16, 1);
    ctx.progress.Show_Exchange(shown);
    if (!Quiet(p)) ctx.progress.Pause(0, 1);
  }
  // An empty display clears the gauges.
  ctx.progress.Show_Exchange({});
  p.SOLUTION_READY = false;
  if (swapped) p.WEIGHTED_DISTANCE = Median_Objective(p);
  return swapped;
}

void fixed_neighborhood(Problem& p, RunContext& ctx) {
  if (!Quiet(p)) {
    std::vector<std::string> lines = {"<<< PROCESSING NEIGHBORHOOD OPPORTUNITIES ... HANG ON >>>"};
    if (p.RUN_ALG_CLASS == kHeuristicClass) {
      const auto block = Solution_Block(p, "In fixed_neighborhood");
      lines.insert(lines.end(), block.begin(), block.end());
    }
    Show_Progress_Line(ctx.progress, false, lines, 1);
  }
  List_Open_Sites(p);
  const int c = p.NUMB_OPEN;
  Cycle_Guard guard;
  bool improved;
  do {
    improved = false;
    // Moves replace entries without changing NUMB_OPEN, so c stays the number of open sites.
    for (int pos = 1; pos <= p.NUMB_OPEN; ++pos) {
      const int d = p.OPEN_SITES[pos];
      if (p.NODE[d].STATUS == kForcedIn) continue;
      std::vector<Word> served;
      for (int k = 1; k <= p.NUMB_DEMANDS; ++k)
        if (p.NODE[k].ASSIGNED_TO == d) served.push_back(static_cast<Word>(k));
      Extended best = 0;
      int site = 0;
      for (int i = 1; i <= p.Numbnodes; ++i) {
        const auto& n = p.NODE[i];
        // Only a free, closed node currently assigned to d may take d's place, so a facility moves
        // within its own service area.
        if (i == d || n.LOCATED || n.STATUS != kStatusFree || n.ASSIGNED_TO != d) continue;
        const Extended sum = Saving_By_Site(p, served, i);
        // Saving of moving d's facility to i: the travel cut over d's nodes, plus d's fixed cost,
        // minus i's fixed cost.
        const Extended saving = p.COST_PER_MILE * sum + p.NODE[d].FIXED_COST - n.FIXED_COST;
        if (saving > best) {
          best = saving;
          site = i;
        }
      }
      if (site > 0) {
        swap_nodes_fixed_neighborhood(p, ctx, d, site, c, best);
        improved = true;
      }
    }
    // A pass with moves is followed by reassignment. The search goes on only if that changed an
    // assignment and the resulting state has not been seen before, so it stops on a cycle.
    if (improved) improved = Reassign_Fixed(p, ctx, c) && !guard.Repeats(p);
  } while (improved);
  Set_Curve(p, c);
  p.SOLUTION_READY = false;
  p.SECOND_VALID = false;
}

}  // namespace locavant
