#pragma once
// The pieces of the damped subgradient method that the covering, median and fixed-charge
// relaxations share: the failure rule, the directions, the multiplier move and the bookkeeping
// of the best relaxed choice.
#include <climits>

#include "locavant/lagrangian/lag_state.h"

namespace locavant {

// Counters of a fresh pass: LAG_ITER 1, ALPHA 2, no failures, no step yet.
void Start_Subgradient(Problem& p, LagState& s);

// The failure rule: after `fail_limit` failures in a row ALPHA is halved and the count restarts.
void Halve_Alpha_After_Failures(LagState& s, Int32 fail_limit);

// SUBGRAD_DIR(i) := DAMPING x SUBGRAD_DIR(i) + term(i) for every demand node, with directions
// below 1e-6 in size cleared every 20th iteration. Returns the sum of their squares.
template <typename Term>
Extended Damped_Directions(Problem& p, Term term) {
  const Settings& set = p.SETTINGS;
  const bool clean = p.LAG_ITER % 20 == 0;
  Extended sum = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    NODE_RECORD& n = p.NODE[i];
    n.SUBGRAD_DIR = set.DAMPING * n.SUBGRAD_DIR + term(i);
    if (clean && (n.SUBGRAD_DIR < 0 ? -n.SUBGRAD_DIR : n.SUBGRAD_DIR) < 1e-6L) n.SUBGRAD_DIR = 0;
    sum += n.SUBGRAD_DIR * n.SUBGRAD_DIR;
  }
  return sum;
}

// LAMBDA(i) := max(0, LAMBDA(i) - step x SUBGRAD_DIR(i)), and at most DEMAND(i) when
// `bound_by_demand`.
void Move_Multipliers(Problem& p, Extended step, bool bound_by_demand);

// One step of a minimising relaxation (median, fixed charge): the failure rule, the directions
// from term(i), STEP := ALPHA x (BEST_UB - L) / sum of squares and the multiplier move. True
// when the direction is zero (nothing moved).
template <typename Term>
bool Min_Subgradient_Step(Problem& p, LagState& s, Extended L, Int32 fail_limit, Term term) {
  Halve_Alpha_After_Failures(s, fail_limit);
  const Extended sum = Damped_Directions(p, term);
  if (sum <= 0) return true;
  s.STEP = (p.BEST_UB - L) * s.ALPHA / sum;
  Move_Multipliers(p, s.STEP, false);
  return false;
}

// The start of a relaxed choice: SOLN_MARK := 1 exactly for the forced-in sites, ORDER := the
// sites by ascending SITE_VALUE (the quick sort's permutation), exact up to position `upto`
// (all of it by default). Returns the forced-in count.
int Start_Choice(Problem& p, LagState& s, int upto = INT_MAX);

// The relaxed choice of the fixed-charge and integrated models, by ascending SITE_VALUE: the
// forced-in sites, then free sites until P are chosen, or with P < 0 every free site of negative
// value; when nothing is chosen at all, the first free site of the order. Sets SOLN_MARK and
// LAST_CHOSEN_VALUE.
void Choose_Sites_By_Value(Problem& p, LagState& s, int P);

// BEST_SITE_VALUE and BEST_X take the current SITE_VALUE and choice (SOLN_MARK).
void Keep_Best_Choice(Problem& p, LagState& s);

// The bookkeeping of a minimising pass after its Lagrangian value L: a better bound becomes
// BEST_LB with its choice kept; a value above the best of the pass (`best_L`) restarts the
// failure count when RESTART_FAILS is on, any other adds a failure; PREV_BEST_L := best_L.
void Note_Lagrangian_Value(Problem& p, LagState& s, Extended L, Extended& best_L);

// ROOT_X takes the current choice (SOLN_MARK), for root forcing.
void Keep_Root_Choice(Problem& p, LagState& s);

// The gap of a minimising relaxation in percent of BEST_LB; 1e8 while BEST_LB is not positive
// and BEST_UB is (0 when neither is).
Extended Min_Gap_Percent(const Problem& p);

// Root forcing of a minimising relaxation with bound L and threshold t. The reference values
// are the largest value among the chosen free sites and the smallest among the unchosen ones
// (`none` and -`none` when there is no such site, both 0 when P < 0); they are kept in MIN_IN
// and MAX_OUT. An unchosen free site is forced out when L - largest in + its value exceeds t
// (with BEST_LB > 0 and `force_out`), a chosen one forced in when L - its value + smallest out
// exceeds t (with L > 0 and `force_in`).
void Force_Against_Bound(Problem& p, LagState& s, const LagState::SiteValues& values, Extended L,
                         Extended t, Extended none, bool force_in, bool force_out, int P);

}  // namespace locavant
