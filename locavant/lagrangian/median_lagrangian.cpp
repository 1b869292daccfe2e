/*
 * Solves the Lagrangian relaxation of the P-median model inside the branch and bound: each
 * demand's assignment constraint is relaxed with its multiplier LAMBDA. One pass repeats
 * subgradient steps until the gap, an iteration limit, the cutoff or the step size stops it. Each
 * iteration turns the product table into site values, picks P sites, counts how many chosen sites
 * each demand takes in the relaxation, evaluates the bound, and builds a primal solution on the
 * chosen sites. The table is built at the root and must be ready before the walks; Free_Products
 * releases it after the tree.
 */
#include "locavant/lagrangian/median_lagrangian.h"

#include <algorithm>
#include <climits>

#include "locavant/heuristics/median.h"
#include "locavant/lagrangian/lag_progress.h"
#include "locavant/lagrangian/subgradient.h"
#include "locavant/problem/algorithm_table.h"
#include "locavant/problem/coverage.h"

namespace locavant {

namespace {

constexpr const char* kNegativeProduct = "In Product Array with negative distance...ERROR!!";

bool Beyond_Weight_Distance(const Problem& p, Int32 d) {
  // The distance is scaled by 10000 in 64-bit arithmetic: with WEIGHT_DISTANCE 50000, d = 5 gives
  // 50000 and is not beyond, while d = 6 gives 60000 and is.
  return static_cast<Int64>(d) * 10000 > p.WEIGHT_DISTANCE;
}

}  // namespace

Extended Weighted_Median_Cost(const Problem& p) {
  Extended distance = 0, beyond = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    const NODE_RECORD& n = p.NODE[i];
    distance += n.DEMAND * n.ASSIGNED_DIST;
    if (Beyond_Weight_Distance(p, n.ASSIGNED_DIST)) beyond += n.DEMAND;
  }
  // Each demand adds demand times distance, and demand assigned beyond the weight distance adds
  // DIST_WEIGHT per unit: demand 3 at distance 8 beyond, with weight 100, adds 24 + 300.
  return distance + p.DIST_WEIGHT * beyond;
}

Extended Median_Product_Entry(const Problem& p, int i, int j) {
  const Extended h = p.NODE[i].DEMAND;
  const Int32 d = p.DIST[i][j];
  // Demand 2 at distance 7 gives 2 * (7 + 100) = 214 beyond the weight distance with DIST_WEIGHT
  // 100, and 2 * 7 = 14 within it.
  return Beyond_Weight_Distance(p, d) ? h * (static_cast<Extended>(d) + p.DIST_WEIGHT) : h * d;
}

bool Build_Product_Table(Problem& p, LagState& s, RunContext& ctx, ProductEntry entry) {
  // A nonzero distance weight turns off the end-of-pass substitution and the searches on
  // improvement for the rest of the run.
  if (p.DIST_WEIGHT != 0) {
    p.SUBSTITUTE = false;
    s.NEIGH_ON_IMPROVE = false;
  }
  const int n = p.Numbnodes;
  s.PRODUCT.Allocate(p.NUMB_DEMANDS, n);
  bool negative = false;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    for (int j = 1; j <= n; ++j) {
      const Extended v = entry(p, i, j);
      s.PRODUCT.At(i, j) = v;
      if (v < 0) negative = true;
    }
    s.PRODUCT.Sort_Row(i, p.NEAREST_SITES[i], n);
    const Extended* row = s.PRODUCT.Near_Row(i);
    // One entry falling below its predecessor along NEAREST_SITES clears monotone for the whole
    // table, which sends the later walks to full scans.
    for (int k = 2; k <= n; ++k)
      if (row[k] < row[k - 1]) s.PRODUCT.monotone = false;
  }
  // One warning per build rather than one per entry.
  if (negative) ctx.dialogs.Warning(kNegativeProduct);
  // The build always reports success; a negative entry only raises the warning.
  s.PRODUCT_READY = true;
  return true;
}

bool Build_Products(Problem& p, LagState& s, RunContext& ctx) {
  return Build_Product_Table(p, s, ctx, Median_Product_Entry);
}

void Free_Products(LagState& s) {
  s.PRODUCT.Free();
  s.PRODUCT_READY = false;
}

void Init_Median_Multipliers(Problem& p, LagState&) {
  const Settings& set = p.SETTINGS;
  for (int i = 1; i <= p.Numbnodes; ++i) p.NODE[i].SUBGRAD_DIR = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    NODE_RECORD& n = p.NODE[i];
    Extended d2 = 0;
    // d2 is the distance to the second nearest site; it needs at least two sites and is read only
    // when MED_SLOPE contributes.
    if (set.MED_SLOPE != 0 && p.Numbnodes >= 2) d2 = p.DIST[i][p.NEAREST_SITES[i][2]];
    // Example: DEMAND_MULT 1 and demand 4, total demand 100 over 20 demand nodes with AVG_MULT 1,
    // constant and slope 0 give LAMBDA 4 + 5 = 9.
    n.LAMBDA = set.DEMAND_MULT * n.DEMAND + p.TOTAL_DEMAND * set.AVG_MULT / p.NUMB_DEMANDS +
               set.MED_CONSTANT + set.MED_SLOPE * n.DEMAND * d2;
  }
}

void Median_Site_Values(Problem& p, LagState& s) {
  const int n = p.Numbnodes;
  for (int j = 1; j <= n; ++j) s.SITE_VALUE[j] = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    const Extended lambda = p.NODE[i].LAMBDA;
    const Int32* near = p.NEAREST_SITES[i].data();
    const Extended* row = s.PRODUCT.Near_Row(i);
    int k = 1;
    // The walk adds each negative reduced cost to its site and stops at the first one that is not
    // negative: products 3, 5, 9 with lambda 6 add -3 and -1 and leave REACH 2.
    for (; k <= n; ++k) {
      const Extended t = row[k] - lambda;
      if (!(t < 0)) break;
      s.SITE_VALUE[near[k]] += t;
    }
    s.REACH[i] = k - 1;
  }
}

void Choose_Median_Sites(Problem& p, LagState& s, int P) {
  const int n = p.Numbnodes;
  // The walk below takes P - forced-in sites, skips at most the forced-in and forced-out ones and
  // reads one more: the order beyond that is never looked at.
  int forced_out = 0;
  for (int j = 1; j <= n; ++j)
    if (p.NODE[j].STATUS == kForcedOut) ++forced_out;
  int open = Start_Choice(p, s, P + forced_out + 1);
  s.LAST_CHOSEN_VALUE = s.NEXT_VALUE = 0;
  int k = 1;
  // Sites are taken in ORDER, skipping those already marked and those not free, until P are open.
  for (; k <= n && open < P; ++k) {
    const int j = s.ORDER[k];
    if (p.NODE[j].SOLN_MARK == 0 && p.NODE[j].STATUS == kStatusFree) {
      p.NODE[j].SOLN_MARK = 1;
      ++open;
      s.LAST_CHOSEN_VALUE = s.SITE_VALUE[j];
    }
  }
  // NEXT_VALUE is the value at the first position the loop did not take; it stays 0 when the order
  // ran out.
  if (k <= n) s.NEXT_VALUE = s.SITE_VALUE[s.ORDER[k]];
  p.NUMB_OPEN = static_cast<Word>(open);
}

Int32 Relaxed_Assignments(const Problem& p, const LagState& s, int i) {
  Int32 count = 0;
  if (s.PRODUCT.monotone) {
    // Rows grow along NEAREST_SITES: the negative entries are exactly the walked prefix, so the
    // chosen sites placed within it are counted, by position when there are fewer of them.
    const int reach = s.REACH[i];
    // Scanning the chosen list costs its size and the walk costs reach, so the shorter loop is
    // used: 3 chosen sites with reach 10 compare 3 ranks against 10.
    if (static_cast<int>(s.CHOSEN_SITES.size()) < reach) {
      for (const Word j : s.CHOSEN_SITES)
        if (s.PRODUCT.Rank(i, j) <= reach) ++count;
      return count;
    }
    const NodeRow& near = p.NEAREST_SITES[i];
    for (int k = 1; k <= reach; ++k)
      if (s.CHOSEN[near[k]]) ++count;
  } else {
    // Without monotone rows every chosen site is tested against lambda directly.
    const Extended lambda = p.NODE[i].LAMBDA;
    for (int j = 1; j <= p.Numbnodes; ++j)
      if (s.CHOSEN[j] && s.PRODUCT.At(i, j) - lambda < 0) ++count;
  }
  return count;
}

void Count_Assignments(Problem& p, LagState& s) {
  Mark_Chosen(p, s);
  // Median_Step uses ASSIGN_COUNT[i] - 1 as the subgradient: 0 when the relaxation assigns demand
  // i once, negative when it assigns none, positive when it assigns several.
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) s.ASSIGN_COUNT[i] = Relaxed_Assignments(p, s, i);
}

Extended Median_Lag_Value(const Problem& p, const LagState& s) {
  Extended sum_lambda = 0, sum_values = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) sum_lambda += p.NODE[i].LAMBDA;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].SOLN_MARK == 1) sum_values += s.SITE_VALUE[j];
  // The site values are sums of negative reduced costs, so the bound is the multipliers' sum
  // lowered by the chosen sites' values.
  return sum_lambda + sum_values;
}

Extended Cheapest_Chosen_Product(const Problem& p, const LagState& s, int i) {
  const int n = p.Numbnodes;
  Extended best = 1e30L;
  if (s.PRODUCT.monotone) {
    // The first chosen site along NEAREST_SITES: the one of lowest position when few are chosen
    // (the walk would take about n / chosen steps), else found by the walk.
    const int chosen = static_cast<int>(s.CHOSEN_SITES.size());
    // With 100 sites, 10 chosen sites take the rank scan and 11 take the walk.
    if (chosen * chosen <= n) {
      int first = n + 1;
      for (const Word j : s.CHOSEN_SITES) first = std::min<int>(first, s.PRODUCT.Rank(i, j));
      // first stays n + 1 only when no site is chosen, and 1e30 is then returned.
      return first <= n ? s.PRODUCT.Near_Row(i)[first] : best;
    }
    const NodeRow& near = p.NEAREST_SITES[i];
    for (int k = 1; k <= n; ++k) {
      if (s.CHOSEN[near[k]]) {
        best = s.PRODUCT.Near_Row(i)[k];
        break;
      }
    }
  } else {
    for (int j = 1; j <= n; ++j)
      if (s.CHOSEN[j] && s.PRODUCT.At(i, j) < best) best = s.PRODUCT.At(i, j);
  }
  return best;
}

void Median_Primal(Problem& p, LagState& s, RunContext& ctx, int) {
  const int n = p.Numbnodes;
  Extended total = 0;
  Mark_Chosen(p, s);
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    const Extended best = Cheapest_Chosen_Product(p, s, i);
    s.PRIMAL_COST[i] = best;
    total += best;
  }
  // An improvement copies the choice into LOCATED; when the searches are on, the full assignment
  // and the neighbourhood search follow, and their assigned cost replaces BEST_UB.
  if (total < p.BEST_UB) {
    p.BEST_UB = total;
    for (int j = 1; j <= n; ++j) p.NODE[j].LOCATED = p.NODE[j].SOLN_MARK == 1;
    if (s.NEIGH_ON_IMPROVE) {
      Assign_All(p, ctx);
      Neighborhood_Search(p, ctx, Count_Located(p), false);
      p.BEST_UB = Assigned_Cost(p);
    }
  }
}

bool Median_Step(Problem& p, LagState& s, Extended L) {
  const Settings& set = p.SETTINGS;
  // The fail limit is ROOT_MAX_FAIL at the root and MAX_FAIL below it.
  return Min_Subgradient_Step(p, s, L, s.AT_ROOT ? set.ROOT_MAX_FAIL : set.MAX_FAIL,
                              [&](int i) { return s.ASSIGN_COUNT[i] - 1; });
}

void Assign_From_Located(Problem& p, RunContext& ctx) {
  for (int i = 1; i <= p.Numbnodes; ++i) p.NODE[i].NTIMES = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    p.NODE[i].ASSIGNED_TO = 0;
    // Starting at INT32_MAX lets the first located site take each demand; a demand with no located
    // site keeps ASSIGNED_TO 0.
    p.NODE[i].ASSIGNED_DIST = INT32_MAX;
  }
  for (int j = 1; j <= p.Numbnodes; ++j) {
    if (!p.NODE[j].LOCATED) continue;
    Update_Cover_Times(p, '+', j, ctx.dialogs);
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
      if (p.DIST[i][j] < p.NODE[i].ASSIGNED_DIST) {
        p.NODE[i].ASSIGNED_DIST = p.DIST[i][j];
        p.NODE[i].ASSIGNED_TO = static_cast<Word>(j);
      }
    }
  }
  p.SECOND_VALID = false;
}

void Median_Root_Forcing(Problem& p, LagState& s, const LagState::SiteValues& values, Extended L,
                         bool force_in, bool force_out, int P) {
  // Without a chosen (unchosen) free site the reference value lies beyond every bound, so that
  // nothing is forced on its account.
  const Extended t = p.BEST_UB_DD / (1 + 0.005L * p.SETTINGS.PCT_DIFF_COVER) * 1.000000001L;
  Force_Against_Bound(p, s, values, L, t, 1e30L, force_in, force_out, P);
  int out = 0;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].STATUS == kForcedOut) ++out;
  // When no more sites remain than P after those forced out, the lower bound is set to the upper
  // one, closing the gap.
  if (p.Numbnodes - out <= P) {
    p.BEST_LB = p.BEST_UB;
    p.BEST_LB_DD = p.BEST_UB_DD;
  }
}

void Median_Lagrangian(Problem& p, LagState& s, RunContext& ctx, int P, bool& success,
                       Extended cutoff, Int32 iter_offset, int level) {
  // An abort already requested ends the pass before any state changes.
  if (Poll_Abort(p, ctx)) return;
  const Settings& set = p.SETTINGS;
  s.ITER_OFFSET = iter_offset;
  s.TREE_LEVEL = level;
  s.INCUMBENT_IN = -10;

  // Products and starting multipliers are built only at the root; deeper passes start from the
  // multipliers left in the node records.
  if (s.AT_ROOT) {
    success = Build_Products(p, s, ctx);
    if (!success) return;
    Init_Median_Multipliers(p, s);
  }

  Median_Site_Values(p, s);
  // During the loop BEST_LB and BEST_UB hold totals for this pass; they become averages only after
  // it.
  p.BEST_LB = 0;
  p.BEST_UB = 1e30L;
  Extended best_L = 0;
  Start_Subgradient(p, s);

  Extended L = 0;
  for (;;) {
    Choose_Median_Sites(p, s, P);
    Count_Assignments(p, s);
    L = Median_Lag_Value(p, s);
    if (p.BEST_LB < L) {
      p.BEST_LB = L;
      Keep_Best_Choice(p, s);
    }
    // FAIL_COUNT counts iterations without a new best bound; with RESTART_FAILS an improvement
    // resets it.
    if (L <= best_L) {
      ++s.FAIL_COUNT;
    } else {
      best_L = L;
      if (set.RESTART_FAILS) s.FAIL_COUNT = 0;
    }
    s.PREV_BEST_L = best_L;
    Median_Primal(p, s, ctx, P);
    s.LAG_GAP = Min_Gap_Percent(p);
    Refresh_Lag_Progress_Every(p, s, ctx, set.MED_REFRESH_EVERY);

    const Int32 limit = s.AT_ROOT ? set.ROOT_ITER : set.MAX_ITER;
    // The pass ends when the gap is within PCT_DIFF_COVER, the iteration limit is reached, the
    // bound passes the cutoff or the step factor falls below MIN_ALPHA.
    if (s.LAG_GAP <= set.PCT_DIFF_COVER || p.LAG_ITER >= limit || cutoff < p.BEST_LB ||
        s.ALPHA < set.MIN_ALPHA)
      break;
    if (Median_Step(p, s, L)) break;
    ++p.LAG_ITER;
    if (Poll_Abort(p, ctx)) break;
    // New multipliers change every reduced cost, so the site values are recomputed before the next
    // choice.
    Median_Site_Values(p, s);
  }

  Assign_From_Located(p, ctx);
  // The substitution search runs only while the gap is open and the bound has not passed the
  // cutoff; its assigned cost becomes the upper total.
  if (p.SUBSTITUTE && s.LAG_GAP > set.PCT_DIFF_COVER && cutoff >= p.BEST_LB) {
    const int k = Count_Located(p);
    p.NUMB_OPEN = static_cast<Word>(k);
    if (set.TERMINAL_ALG == kAlgExchange)
      Exchange_Search(p, ctx, k);
    else
      Neighborhood_Search(p, ctx, k, true);
    p.BEST_UB_DD = Assigned_Cost(p);
  } else {
    p.BEST_UB_DD = p.BEST_UB;
  }
  p.BEST_LB_DD = p.BEST_LB;
  p.BEST_UB = p.BEST_UB_DD / p.TOTAL_DEMAND;
  // BEST_LB was copied to BEST_LB_DD first, so the total survives the division into an average.
  p.BEST_LB = p.BEST_LB / p.TOTAL_DEMAND;

  // Root forcing uses the last iteration's site values and bound L.
  if (s.AT_ROOT && set.ROOT_FORCING) {
    Keep_Root_Choice(p, s);
    Median_Root_Forcing(p, s, s.SITE_VALUE, L, true, true, P);
  }
  Count_Forced(p);
}

}  // namespace locavant
