/*
 * Runs one subgradient pass of the integrated model's Lagrangian relaxation. At the root it first
 * clears the node fields, fills the cost table and sets the starting multipliers. Each iteration
 * solves every site's subproblem (ILM_Site_Values fills SITE_VALUE and ASSIGN_ROW) and chooses
 * sites from those values, which sets Y_COVER and the bound L. It then prices a primal solution on
 * the chosen sites and steps the multipliers along Y_COVER - 1. The subproblems must be solved
 * before the choice in every iteration, since the choice reads what they leave. After the loop the
 * pass rebuilds coverage counts and distances, may run a swap search and, at the root, may force
 * sites in or out.
 */
#include "locavant/lagrangian/ilm_lagrangian.h"

#include <cmath>

#include "common/format.h"
#include "locavant/lagrangian/lag_progress.h"
#include "locavant/lagrangian/median_lagrangian.h"
#include "locavant/lagrangian/subgradient.h"
#include "locavant/problem/algorithm_table.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/ilm_model.h"

namespace locavant {

namespace {

Extended Abs(Extended x) {
  return x < 0 ? -x : x;
}

// Resets each site's membership row and its solution fields, so a root pass does not inherit flags
// left by an earlier run.
void Clear_Root_Fields(Problem& p) {
  for (int i = 1; i <= p.Numbnodes; ++i) {
    NODE_RECORD& n = p.NODE[i];
    for (int j = 1; j <= p.Numbnodes; ++j) n.ASSIGN_ROW[j] = 0;
    n.LOCATED = false;
    n.NTIMES = 0;
    n.LAMBDA = 0;
    n.SOLN_MARK = 0;
    n.Y_COVER = 0;
    n.ASSIGNED_TO = 0;
    n.ASSIGNED_DIST = 0;
    n.HEUR_COST = 0;
    n.SECOND_TO = 0;
    n.SECOND_DIST = 0;
    n.SECOND_COST = 0;
    n.ASSIGNED_DEMAND = 0;
  }
}

// The fixed-charge rule for the starting multipliers, with this model's demands.
void Init_ILM_Multipliers(Problem& p) {
  const Settings& set = p.SETTINGS;
  Extended fixed = 0;
  for (int j = 1; j <= p.Numbnodes; ++j) fixed += p.NODE[j].FIXED_COST;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    NODE_RECORD& n = p.NODE[i];
    Extended d2 = 0;
    // The slope term uses the distance to the second nearest site, so it is skipped with a zero
    // slope or with fewer than two sites.
    if (set.FIX_SLOPE != 0 && p.Numbnodes >= 2) d2 = p.DIST[i][p.NEAREST_SITES[i][2]];
    // Example: fixed costs summing to 300 over 3 sites, FIX_FIXED_MULT 1 and every other
    // multiplier 0 give each demand node a LAMBDA of 100.
    n.LAMBDA = set.FIX_FIXED_MULT * (fixed / p.Numbnodes) +
               set.FIX_AVG_MULT * p.TOTAL_DEMAND / p.NUMB_DEMANDS + set.FIX_SLOPE * n.DEMAND * d2 +
               set.FIX_CONSTANT + set.FIX_DEMAND_MULT * n.DEMAND;
    n.SUBGRAD_DIR = 0;
  }
}

// Site choice, Y_COVER and the Lagrangian value.
Extended ILM_Choice(Problem& p, LagState& s, int P) {
  // Y_COVER counts the chosen sites whose subproblem took node i. A node taken by two chosen sites
  // gets 2, so its subgradient Y_COVER - 1 is 1.
  Choose_Sites_By_Value(p, s, P);
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    NODE_RECORD& n = p.NODE[i];
    n.Y_COVER = 0;
    for (int j = 1; j <= p.Numbnodes; ++j)
      if (p.NODE[j].SOLN_MARK == 1) n.Y_COVER += n.ASSIGN_ROW[j];
  }
  return Median_Lag_Value(p, s);
}

// The cheapest open site for demand node i by marginal cost, in list order; with `taken` only
// among the sites whose subproblem took i. 0 when there is none.
int Cheapest_Marginal(const Problem& p, const LagState& s, const IlmWork& w, int i, bool taken) {
  // The marginal cost is the rise in site f's square-root cost from adding h to its current demand
  // D, plus transport. Example: D = 9 and h = 7 give sqrt(16) - sqrt(9) = 1 times the root factor.
  // A strict < keeps the first site in list order on ties, and because w.served grows as nodes are
  // placed, the result depends on the order in which nodes are processed.
  const Extended h = p.NODE[i].DEMAND;
  Extended best = kInfinity;
  int choice = 0;
  for (Word f : w.open) {
    if (taken && p.NODE[i].ASSIGN_ROW[f] != 1) continue;
    const Extended D = w.served[f];
    const Extended m =
        (std::sqrt(Abs(h + D)) - std::sqrt(Abs(D))) * ILM_Root_Factor(p, f) + s.PRODUCT.At(i, f);
    if (m < best) {
      best = m;
      choice = f;
    }
  }
  return choice;
}

// ILM_Upper_Bound: the marked sites serve every node by marginal cost; a cheaper solution than
// the pass's best becomes LOCATED / ASSIGNED_TO and, when asked, is improved by node moves.
void ILM_Upper_Bound(Problem& p, LagState& s, IlmWork& w, RunContext& ctx, int& located, int P) {
  const int n = p.Numbnodes;
  w.open.clear();
  Extended total = 0;
  for (int j = 1; j <= n; ++j) {
    w.served[j] = 0;
    w.members[j] = 0;
    // Only sites chosen by the Lagrangian (SOLN_MARK 1) open, and their fixed costs start the
    // total.
    if (p.NODE[j].SOLN_MARK == 1) {
      w.open.push_back(static_cast<Word>(j));
      total += p.NODE[j].FIXED_COST;
    }
  }
  // Without a chosen site no primal solution is priced, and BEST_UB keeps its value.
  if (w.open.empty()) {
    ctx.dialogs.Warning(kIlmNoFacilities);
    return;
  }
  Extended transport = 0, roots = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    // A node is placed first among the open sites whose subproblem took it, and only if none did,
    // among all open sites.
    int choice = Cheapest_Marginal(p, s, w, i, true);
    if (choice == 0) choice = Cheapest_Marginal(p, s, w, i, false);
    w.WORK_ASSIGN[i] = static_cast<Word>(choice);
    w.served[choice] += p.NODE[i].DEMAND;
    ++w.members[choice];
  }
  // The root costs are taken on the final served totals, so the total is the cost of the finished
  // assignment.
  for (Word f : w.open) roots += ILM_Root_Factor(p, f) * std::sqrt(Abs(w.served[f]));
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) transport += s.PRODUCT.At(i, w.WORK_ASSIGN[i]);
  total = total + roots + transport;
  if (P < 0) {
    // A free site closes only when no node is left at it: its nodes would lose their DC.
    std::vector<Word> kept;
    for (Word f : w.open) {
      // Closing drops the site's fixed cost and clears SOLN_MARK, so the LOCATED flags set below
      // leave it out.
      if (p.NODE[f].STATUS == kStatusFree && w.members[f] == 0) {
        p.NODE[f].SOLN_MARK = 0;
        total -= p.NODE[f].FIXED_COST;
      } else {
        kept.push_back(f);
      }
    }
    w.open.swap(kept);
  }
  // The candidate must beat the pass's best by more than a relative 1e-12. Example: 999.9 against
  // 1000 improves by 1e-4 and is taken.
  if (total < p.BEST_UB && (p.BEST_UB - total) / total > 1e-12L) {
    p.BEST_UB = total;
    for (int j = 1; j <= n; ++j) p.NODE[j].LOCATED = p.NODE[j].SOLN_MARK == 1;
    located = static_cast<int>(w.open.size());
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i) p.NODE[i].ASSIGNED_TO = w.WORK_ASSIGN[i];
    // The node moves take their gains off BEST_UB and may drop empty free sites from w.open, so
    // LOCATED and ASSIGNED_TO are rewritten from the working state.
    if (p.SETTINGS.NEIGH_ON_IMPROVE) {
      ILM_Node_Moves(p, s, w, P);
      for (int i = 1; i <= p.NUMB_DEMANDS; ++i) p.NODE[i].ASSIGNED_TO = w.WORK_ASSIGN[i];
      for (int j = 1; j <= n; ++j) p.NODE[j].LOCATED = false;
      for (Word f : w.open) p.NODE[f].LOCATED = true;
      located = static_cast<int>(w.open.size());
    }
  }
}

// Each demand node's subgradient is Y_COVER - 1: positive when several chosen sites take it, -1
// when none does. The failure limit is the root's own at the root. A true result ends the pass's
// loop.
bool ILM_Step(Problem& p, LagState& s, Extended L) {
  const Settings& set = p.SETTINGS;
  return Min_Subgradient_Step(p, s, L, s.AT_ROOT ? set.KOVEX_ROOT_MAX_FAIL : set.KOVEX_MAX_FAIL,
                              [&](int i) { return p.NODE[i].Y_COVER - 1; });
}

// ILM_Root_Forcing: sites whose forcing the other way would lift the bound L above the best
// cost are fixed in or out.
void ILM_Root_Forcing(Problem& p, LagState& s, Extended L, Extended incumbent, int P) {
  const int n = p.Numbnodes;
  // An out-of-range value that stands for "no such site" on either side.
  const Extended none = n * 10 * p.BEST_UB;
  Extended v_in = none, v_out = -none;
  // With an optimised count each site is tested alone against a neighbour value of 0. With a fixed
  // count, v_in is the largest value among the free chosen sites and v_out the smallest among the
  // free unchosen ones, the partners of a swap.
  if (P < 0) {
    v_in = v_out = 0;
  } else {
    bool any_in = false, any_out = false;
    for (int j = 1; j <= n; ++j) {
      if (p.NODE[j].STATUS != kStatusFree) continue;
      const Extended v = s.SITE_VALUE[j];
      if (s.ROOT_X[j] == 1 && (!any_in || v > v_in)) {
        v_in = v;
        any_in = true;
      }
      if (s.ROOT_X[j] == 0 && (!any_out || v < v_out)) {
        v_out = v;
        any_out = true;
      }
    }
  }
  s.MIN_IN = v_in;
  s.MAX_OUT = v_out;
  const Extended pct = p.SETTINGS.PCT_DIFF_COVER;
  // The threshold is the better of incumbent and BEST_UB, less half the tolerance, nudged up.
  // Example: PCT_DIFF_COVER 1 and best 1000 give b of about 995.02.
  const Extended b =
      (incumbent < p.BEST_UB ? incumbent : p.BEST_UB) / (1 + pct * 0.005L) * 1.000000001L;
  for (int j = 1; j <= n; ++j) {
    NODE_RECORD& site = p.NODE[j];
    const Extended v = s.SITE_VALUE[j];
    // Opening unchosen site j in place of the chosen site worth v_in would raise L by v - v_in.
    // Example: L 990, v_in 5 and v 20 give 1005 > 995, so j is forced out.
    if (site.STATUS == kStatusFree && s.ROOT_X[j] == 0 && L > 0 && L - v_in + v > b) {
      site.STATUS = kForcedOut;
      ++p.ROOT_FORCED_OUT;
    }
    // Closing chosen site j for the best unchosen one would give L - v + v_out; above b, j must
    // stay and is forced in.
    if (site.STATUS == kStatusFree && s.ROOT_X[j] == 1 && L > 0 && L - v + v_out > b) {
      site.STATUS = kForcedIn;
      ++p.ROOT_FORCED_IN;
    }
  }
  int excluded = 0, in = 0;
  for (int j = 1; j <= n; ++j) {
    if (p.NODE[j].STATUS == kForcedOut) ++excluded;
    if (p.NODE[j].STATUS == kForcedIn) ++in;
  }
  // When the sites not forced out number at most P, every remaining site must open, so the lower
  // bound is set equal to the upper bound.
  if (P > 0 && P >= n - excluded) p.BEST_LB = p.BEST_UB;
  // With all P sites forced in, the bound is set just inside the tolerance. Example:
  // PCT_DIFF_COVER 1 gives 1000 / 1.00995, about 990.15, a gap of 0.995 percent.
  if (in == P) p.BEST_LB = p.BEST_UB / (1 + pct * 0.01L * 0.995L);
}

void Warn_Negative_Gap(Problem& p, LagState& s, IlmWork& w, RunContext& ctx) {
  // The gap and both bounds go into one message with carriage returns between them, and the full
  // listing follows.
  ctx.dialogs.Warning("Negative Percent Difference of " + suite::Format_Number(s.LAG_GAP, 10, 5) +
                      "% !!!" + "\r" + "Upper Bound = " + suite::Format_Number(p.BEST_UB, 15, 5) +
                      "\r" + "Lower Bound = " + suite::Format_Number(p.BEST_LB, 15, 5));
  ILM_Diagnostics(p, s, w, ctx);
}

}  // namespace

void IlmWork::Size(const Problem& p) {
  // The arrays are indexed from 1, hence one extra slot each.
  const std::size_t demands = static_cast<std::size_t>(p.NUMB_DEMANDS) + 1;
  const std::size_t sites = static_cast<std::size_t>(p.Numbnodes) + 1;
  WORK_ASSIGN.assign(demands, 0);
  served.assign(sites, 0);
  members.assign(sites, 0);
  open.clear();
  reduced.assign(demands, 0);
  keys.assign(demands, 0);
  order.assign(demands, 0);
}

void ILM_Build_Rows(Problem& p, LagState& s, IlmWork& w) {
  // The table holds NUMB_DEMANDS by Numbnodes entries and is filled once per run; the ready flag
  // also tells Branch_ILM that the root pass ran.
  s.PRODUCT.Allocate(p.NUMB_DEMANDS, p.Numbnodes);
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i)
    for (int j = 1; j <= p.Numbnodes; ++j) s.PRODUCT.At(i, j) = ILM_Transport_Cost(p, i, j);
  s.PRODUCT_READY = true;
  w.Size(p);
}

void ILM_Free_Rows(LagState& s) {
  // Clearing the flag makes a second call do nothing.
  if (!s.PRODUCT_READY) return;
  s.PRODUCT.Free();
  s.PRODUCT_READY = false;
}

void ILM_Site_Values(Problem& p, LagState& s, IlmWork& w) {
  // Every membership row is cleared first, so only the current prefixes are marked.
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i)
    for (int j = 1; j <= p.Numbnodes; ++j) p.NODE[i].ASSIGN_ROW[j] = 0;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    int best_k = 0;
    const Extended best =
        ILM_Site_Walk(p, s, w, j, best_k, [](int, int, Extended, Extended, Extended, bool) {});
    s.SITE_VALUE[j] = best + p.NODE[j].FIXED_COST;
    // w.order is overwritten by the next site's walk, so site j's prefix is read right after its
    // own walk.
    for (int k = 1; k <= best_k; ++k) p.NODE[w.order[k]].ASSIGN_ROW[j] = 1;
  }
}

void ILM_Lagrangian(Problem& p, LagState& s, IlmWork& w, RunContext& ctx, int& located, int P,
                    Extended incumbent, Int32 iter_offset, int level) {
  // An abort here leaves PRODUCT_READY false at the root, which Branch_ILM reads as a pass that
  // never ran.
  if (Poll_Abort(p, ctx)) return;
  const Settings& set = p.SETTINGS;
  ILM_Set_Safety_Term(p);
  s.ITER_OFFSET = iter_offset;
  s.TREE_LEVEL = level;
  if (s.AT_ROOT) {
    Clear_Root_Fields(p);
    ILM_Build_Rows(p, s, w);
    Init_ILM_Multipliers(p);
  }
  ILM_Site_Values(p, s, w);
  // The bounds belong to this pass; the tree's best cost is carried in `incumbent`.
  p.BEST_LB = 0;
  p.BEST_UB = kInfinity;
  Extended best_L = 0;
  Start_Subgradient(p, s);

  Extended L = 0;
  for (;;) {
    L = ILM_Choice(p, s, P);
    Note_Lagrangian_Value(p, s, L, best_L);
    ILM_Upper_Bound(p, s, w, ctx, located, P);
    s.LAG_GAP = Min_Gap_Percent(p);
    Refresh_Lag_Progress_Every(p, s, ctx, 50);
    // At the root a negative gap shows its warning and listing on each iteration where it occurs.
    if (s.AT_ROOT && s.LAG_GAP < -1e-6L) Warn_Negative_Gap(p, s, w, ctx);

    const Int32 limit = s.AT_ROOT ? set.KOVEX_ROOT_ITER : set.KOVEX_MAX_ITER;
    // The pass stops at convergence, at the iteration limit, when the incumbent lies within half
    // the tolerance of the bound (PCT_DIFF_COVER 1 and BEST_LB 1000 stop below 1005), or once
    // alpha falls under its minimum.
    if (s.LAG_GAP <= set.PCT_DIFF_COVER + 1e-13L || p.LAG_ITER >= limit ||
        incumbent < (1 + set.PCT_DIFF_COVER * 0.005L) * p.BEST_LB || s.ALPHA < set.MIN_ALPHA)
      break;
    if (ILM_Step(p, s, L)) break;
    ++p.LAG_ITER;
    if (Poll_Abort(p, ctx)) break;
    // The subproblems are solved again with the stepped multipliers before the next choice reads
    // them.
    ILM_Site_Values(p, s, w);
  }

  // Coverage counts are rebuilt from zero by one '+' update for each located site.
  for (int j = 1; j <= p.Numbnodes; ++j) p.NODE[j].NTIMES = 0;
  located = 0;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    if (!p.NODE[j].LOCATED) continue;
    Update_Cover_Times(p, '+', j, ctx.dialogs);
    ++located;
  }
  // Distances are filled only when a solution exists; without one ASSIGNED_TO is still 0.
  if (located > 0)
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i)
      p.NODE[i].ASSIGNED_DIST = p.DIST[i][p.NODE[i].ASSIGNED_TO];
  p.SOLUTION_READY = false;
  p.SECOND_VALID = false;
  // The swap search runs only while the gap is still open and the bound does not exceed the
  // incumbent. It uses the neighborhood variant unless the terminal algorithm is the exchange.
  if (p.SUBSTITUTE && s.LAG_GAP > set.PCT_DIFF_COVER && p.BEST_LB <= incumbent && located > 0 &&
      p.MODEL_CODE == kIlm) {
    ILM_Swap_Search(p, s, w, ctx, P, set.FIXED_TERMINAL_ALG != kAlgExchange);
    located = Count_Located(p);
  }
  p.NUMB_OPEN = static_cast<Word>(located);
  p.SOLUTION_READY = false;
  // Keep_Root_Choice runs before the forcing, which reads ROOT_X for each site.
  if (s.AT_ROOT && set.KOVEX_ROOT_FORCING) {
    Keep_Root_Choice(p, s);
    ILM_Root_Forcing(p, s, L, incumbent, P);
  }
  Count_Forced(p);
}

}  // namespace locavant
