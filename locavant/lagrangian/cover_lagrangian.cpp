/*
 * Solves the Lagrangian relaxation of maximum covering at one branch-and-bound node.
 * Cover_Lagrangian sets exclusions, multipliers and site values, then loops: it picks P sites by
 * SITE_VALUE, takes the Lagrangian value as an upper bound, scores the chosen sites' real coverage
 * as a lower bound, and moves the multipliers by a subgradient step. All state lives in the
 * Problem node records (LAMBDA, REDUCED_DEMAND, Y_COVER, NTIMES, SOLN_MARK, STATUS) and in
 * LagState (SITE_VALUE, ORDER, ALPHA, FAIL_COUNT). REDUCED_DEMAND and the SOLN_MARK choice must be
 * set before Lagrangian_Value reads them. After the loop it may substitute sites and, at the root,
 * force sites in or out.
 */
#include "locavant/lagrangian/cover_lagrangian.h"

#include "locavant/heuristics/covering.h"
#include "locavant/lagrangian/lag_progress.h"
#include "locavant/lagrangian/subgradient.h"
#include "locavant/problem/coverage.h"

namespace locavant {

namespace {

// These models run the substitution pass after the loop even when the gap already meets
// PCT_DIFF_COVER.
bool Model_Substitutes_Always(char model) {
  return model == kSetCovering || model == kPCenter || model == kPartialPCenter ||
         model == kPartialSetCovering || model == kCoveringMedianTradeoff;
}

}  // namespace

void Init_Multipliers(Problem& p, LagState& s) {
  const Settings& set = p.SETTINGS;
  // avg divides the demand of every node (LAG_TOTAL_DEMAND sums all Numbnodes) by the count of
  // demand nodes only. Example: INIT_CONSTANT 1, avg 50, INIT_SLOPE 0.5 and DEMAND 80 give 25 + 40
  // = 65; DEMAND 20 gives 35, which BOUND_MULTIPLIERS caps at 20.
  const Extended avg = s.LAG_TOTAL_DEMAND / p.NUMB_DEMANDS;
  for (int i = 1; i <= p.Numbnodes; ++i) {
    NODE_RECORD& n = p.NODE[i];
    if (i <= p.NUMB_DEMANDS) {
      n.LAMBDA = set.INIT_CONSTANT * avg * (1 - set.INIT_SLOPE) + set.INIT_SLOPE * n.DEMAND;
      if (set.BOUND_MULTIPLIERS && n.DEMAND < n.LAMBDA) n.LAMBDA = n.DEMAND;
    } else {
      n.LAMBDA = 0;
    }
    n.SUBGRAD_DIR = 0;
  }
}

void Compute_Site_Values(Problem& p, LagState& s) {
  for (int j = 1; j <= p.Numbnodes; ++j) {
    const NODE_RECORD& n = p.NODE[j];
    Extended v = 0;
    if (n.STATUS == kStatusFree && !n.EXCLUDED)
      for (const Word i : n.COVER_LIST) v += p.NODE[i].LAMBDA;
    s.SITE_VALUE[j] = v;
  }
}

void Choose_Lag_Sites(Problem& p, LagState& s, int P) {
  const int n = p.Numbnodes;
  for (int j = 1; j <= n; ++j) {
    // Before Start_Choice runs, excluded sites drop to value 0 and fixed sites to -1, so neither
    // outranks a free site of positive value.
    if (p.EXCLUDE_DOMINATED && p.NODE[j].EXCLUDED) s.SITE_VALUE[j] = 0;
    if (p.NODE[j].STATUS != kStatusFree) s.SITE_VALUE[j] = -1;
  }
  int open = Start_Choice(p, s);
  s.LAST_CHOSEN_VALUE = s.NEXT_VALUE = 0;
  int k = n;
  // ORDER is walked from its last entry down, taking each unmarked free site until P are open;
  // sites already marked by Start_Choice are skipped through SOLN_MARK.
  for (; k >= 1 && open < P; --k) {
    const int j = s.ORDER[k];
    if (p.NODE[j].SOLN_MARK == 0 && p.NODE[j].STATUS == kStatusFree) {
      p.NODE[j].SOLN_MARK = 1;
      ++open;
      s.LAST_CHOSEN_VALUE = s.SITE_VALUE[j];
    }
  }
  // After the last take, k has moved one step further, so NEXT_VALUE is the value of the next
  // entry in ORDER; it stays 0 when ORDER ran out.
  if (k >= 1) s.NEXT_VALUE = s.SITE_VALUE[s.ORDER[k]];
  p.NUMB_OPEN = static_cast<Word>(open);
}

Extended Lagrangian_Value(Problem& p, RunContext& ctx) {
  for (int i = 1; i <= p.Numbnodes; ++i) p.NODE[i].NTIMES = 0;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].SOLN_MARK == 1) Update_Cover_Times(p, '+', j, ctx.dialogs);
  // L is the sum of positive DEMAND - LAMBDA plus each LAMBDA times how often the chosen sites
  // cover that node. Example: reduced demands 30 and -10, with LAMBDA 20 covered twice, give 30 +
  // 40 = 70.
  Extended positive = 0, covered = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i)
    if (p.NODE[i].REDUCED_DEMAND > 0) positive += p.NODE[i].REDUCED_DEMAND;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) covered += p.NODE[i].NTIMES * p.NODE[i].LAMBDA;
  return positive + covered;
}

void Primal_Check(Problem& p, LagState& s, RunContext& ctx) {
  const Extended x = Covered_Demand(p);
  // The first iteration always records its solution, so that LOCATED never describes an
  // earlier tree node even when no cover beats the starting bound.
  const bool improved = x > p.BEST_LB;
  if (improved || p.LAG_ITER == 1) {
    if (improved) p.BEST_LB = x;
    for (int j = 1; j <= p.Numbnodes; ++j) {
      p.NODE[j].BEST_NTIMES = p.NODE[j].NTIMES;
      p.NODE[j].LOCATED = p.NODE[j].SOLN_MARK != 0;
    }
  }
  // A new best is improved by single swaps while the best swap gains more than 0.01, keeping
  // LOCATED, NTIMES and OPEN_SITES in step; BEST_LB and BEST_NTIMES are then re-recorded.
  if (improved && p.SETTINGS.EXCHANGE_ON_IMPROVE) {
    List_Open_Sites(p);
    bool swapped = false;
    for (;;) {
      const Substitution best = Best_Substitution(p, true);
      if (!(best.gain > 0.01L) || best.open_site == 0) break;
      p.NODE[best.close_site].LOCATED = false;
      Update_Cover_Times(p, '-', best.close_site, ctx.dialogs);
      p.NODE[best.open_site].LOCATED = true;
      Update_Cover_Times(p, '+', best.open_site, ctx.dialogs);
      for (int k = 1; k <= p.NUMB_OPEN; ++k)
        if (p.OPEN_SITES[k] == best.close_site) p.OPEN_SITES[k] = static_cast<Word>(best.open_site);
      swapped = true;
    }
    if (swapped) {
      p.BEST_LB = Covered_Demand(p);
      for (int j = 1; j <= p.Numbnodes; ++j) p.NODE[j].BEST_NTIMES = p.NODE[j].NTIMES;
    }
  }
  // LAG_LB is raised only when every demand node's relaxed Y_COVER agrees with whether the chosen
  // sites really cover it.
  bool consistent = true;
  for (int i = 1; i <= p.NUMB_DEMANDS && consistent; ++i)
    consistent = (p.NODE[i].Y_COVER == 1) == (p.NODE[i].NTIMES > 0);
  if (consistent && x > s.LAG_LB) s.LAG_LB = x;
}

bool Subgradient_Step(Problem& p, LagState& s, Extended L) {
  const Settings& set = p.SETTINGS;
  Halve_Alpha_After_Failures(s, s.AT_ROOT ? set.ROOT_MAX_FAIL : set.MAX_FAIL);
  const Extended sum =
      Damped_Directions(p, [&](int i) { return p.NODE[i].NTIMES - p.NODE[i].Y_COVER; });
  if (sum == 0) return true;
  const Extended lb = set.LAG_LB_IN_STEP == 1 ? s.LAG_LB : p.BEST_LB;
  // Example: L 1000, lb 900, ALPHA 2 and sum 50 give STEP 4.
  s.STEP = (L - lb) * s.ALPHA / sum;
  Move_Multipliers(p, s.STEP, set.BOUND_MULTIPLIERS);
  // Site values are rebuilt from every demand node's COVERERS; Choose_Lag_Sites resets fixed and
  // excluded sites on the next iteration.
  for (int j = 1; j <= p.Numbnodes; ++j) s.SITE_VALUE[j] = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i)
    for (const Word j : p.NODE[i].COVERERS) s.SITE_VALUE[j] += p.NODE[i].LAMBDA;
  return false;
}

void Root_Forcing(Problem& p, LagState& s, const LagState::SiteValues& values, Extended L,
                  bool force_in, bool force_out, int P) {
  s.MIN_IN = 1e30L;
  s.MAX_OUT = 0;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    if (p.NODE[j].STATUS != kStatusFree) continue;
    // MIN_IN is the weakest free site of the root choice; MAX_OUT is the strongest free,
    // non-excluded site outside it.
    if (s.ROOT_X[j] == 1 && values[j] < s.MIN_IN) s.MIN_IN = values[j];
    if (s.ROOT_X[j] == 0 && !p.NODE[j].EXCLUDED && values[j] > s.MAX_OUT) s.MAX_OUT = values[j];
  }
  // A site is fixed only when its bound falls below BEST_LB by more than a relative 1e-9.
  const Extended t = p.BEST_LB * 0.999999999L;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    if (p.NODE[j].STATUS != kStatusFree || s.ROOT_X[j] != 0) continue;
    // Opening this unchosen site in place of the weakest chosen one bounds coverage by L - MIN_IN
    // + values[j]. Below t, no solution containing it beats BEST_LB. Example: L 1000, MIN_IN 120,
    // values[j] 80 and t 990 give 960, so the site is forced out.
    if (force_out && t > L - s.MIN_IN + values[j]) {
      p.NODE[j].STATUS = kForcedOut;
      ++p.ROOT_FORCED_OUT;
    }
  }
  for (int j = 1; j <= p.Numbnodes; ++j) {
    if (p.NODE[j].STATUS != kStatusFree || s.ROOT_X[j] != 1) continue;
    // Closing this chosen site for the best outside one bounds coverage by L - values[j] +
    // MAX_OUT. Below t, the site must stay in.
    if (force_in && t > L - values[j] + s.MAX_OUT) {
      p.NODE[j].STATUS = kForcedIn;
      ++p.ROOT_FORCED_IN;
    }
  }
  int out = 0;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].STATUS == kForcedOut) ++out;
  // The count includes earlier forced-out sites. When no more than P sites remain, all of them can
  // open, so the node closes with BEST_UB = BEST_LB.
  if (p.Numbnodes - out <= P) p.BEST_UB = p.BEST_LB;
}

void Cover_Lagrangian(Problem& p, LagState& s, RunContext& ctx, int P, Int32 iter_offset,
                      Extended target, int level) {
  if (Poll_Abort(p, ctx)) return;
  const Settings& set = p.SETTINGS;
  s.INCUMBENT_IN = target;
  s.ITER_OFFSET = iter_offset;
  s.TREE_LEVEL = level;

  s.LAG_TOTAL_DEMAND = 0;
  // The total demand over every node seeds the multipliers and serves as the starting BEST_UB,
  // since no cover can exceed it.
  for (int i = 1; i <= p.Numbnodes; ++i) s.LAG_TOTAL_DEMAND += p.NODE[i].DEMAND;

  if (p.EXCLUDE_DOMINATED) {
    if (p.DOMINATION_STALE) Find_Dominated_Sites(p);
    for (int j = 1; j <= p.Numbnodes; ++j) p.NODE[j].EXCLUDED = p.NODE[j].DOMINATED;
  } else {
    for (int j = 1; j <= p.Numbnodes; ++j) p.NODE[j].EXCLUDED = false;
  }

  // Below the root, the multipliers left by the previous pass are reused.
  if (s.AT_ROOT) Init_Multipliers(p, s);
  Compute_Site_Values(p, s);

  // BEST_LB starts at 1 so the gap division never divides by zero. PREV_BEST_L starts huge so the
  // first L counts as an improvement.
  p.BEST_LB = 1;
  s.LAG_LB = 0;
  p.BEST_UB = s.LAG_TOTAL_DEMAND;
  s.PREV_BEST_L = 1e30L;
  Start_Subgradient(p, s);

  Extended L = 0;
  for (;;) {
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
      NODE_RECORD& n = p.NODE[i];
      n.REDUCED_DEMAND = n.DEMAND - n.LAMBDA;
      // In the relaxation, a node is covered exactly when its demand is at least its multiplier.
      n.Y_COVER = n.REDUCED_DEMAND >= 0 ? 1 : 0;
    }
    Choose_Lag_Sites(p, s, P);
    L = Lagrangian_Value(p, ctx);
    if (L < p.BEST_UB) {
      p.BEST_UB = L;
      Keep_Best_Choice(p, s);
    }
    if (s.PREV_BEST_L <= L) {
      ++s.FAIL_COUNT;
    } else {
      s.PREV_BEST_L = L;
      if (set.RESTART_FAILS) s.FAIL_COUNT = 0;
    }
    Primal_Check(p, s, ctx);
    // The gap is a percent of BEST_LB: BEST_UB 1050 and BEST_LB 1000 give 5.
    s.LAG_GAP = (p.BEST_UB - p.BEST_LB) * 100 / p.BEST_LB;
    Refresh_Lag_Progress_Every(p, s, ctx, 250);

    const Int32 limit = s.AT_ROOT ? set.ROOT_ITER : set.MAX_ITER;
    // The loop also stops when BEST_UB falls below INCUMBENT_IN, because this node cannot reach
    // what the tree needs from it.
    if (s.LAG_GAP <= set.PCT_DIFF_COVER || p.LAG_ITER >= limit || s.ALPHA < set.MIN_ALPHA ||
        p.BEST_UB < s.INCUMBENT_IN)
      break;
    if (Subgradient_Step(p, s, L)) break;
    ++p.LAG_ITER;
    if (Poll_Abort(p, ctx)) break;
  }

  // NTIMES goes back to that of the best primal solution, so it matches LOCATED.
  for (int i = 1; i <= p.Numbnodes; ++i) p.NODE[i].NTIMES = p.NODE[i].BEST_NTIMES;

  const char model = p.MODEL_CODE;
  // Substitution needs SUBSTITUTE, an open gap or a model listed above, a node not cut off, and a
  // target above BEST_LB unless the model is maximum covering or the tradeoff.
  if (p.SUBSTITUTE && (s.LAG_GAP > set.PCT_DIFF_COVER || Model_Substitutes_Always(model)) &&
      p.BEST_UB >= s.INCUMBENT_IN &&
      (s.INCUMBENT_IN > p.BEST_LB || model == kMaxCovering || model == kCoveringMedianTradeoff)) {
    List_Open_Sites(p);
    Substitute_Sites(p, ctx);
    p.BEST_LB = Covered_Demand(p);
  }

  if (s.AT_ROOT && p.BEST_LB < p.BEST_UB && set.ROOT_FORCING) {
    Keep_Root_Choice(p, s);
    Root_Forcing(p, s, s.SITE_VALUE, L, true, true, P);
  }
  Count_Forced(p);
}

}  // namespace locavant
