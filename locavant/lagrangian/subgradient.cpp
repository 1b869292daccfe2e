/*
 * Implements the shared steps of the minimising subgradient passes, working on the Problem's node
 * records and the LagState. A pass starts with Start_Subgradient. Each iteration records its
 * Lagrangian value with Note_Lagrangian_Value, which counts the failures that
 * Halve_Alpha_After_Failures later consumes. It then moves LAMBDA with Move_Multipliers and builds
 * a relaxed choice with Choose_Sites_By_Value on top of the ORDER that Start_Choice sorts.
 * Keep_Root_Choice copies SOLN_MARK into ROOT_X, which Force_Against_Bound reads to fix free sites
 * in or out. Demand nodes run 1..NUMB_DEMANDS and sites 1..Numbnodes.
 */
#include "locavant/lagrangian/subgradient.h"

#include "common/quick_sort.h"

namespace locavant {

void Start_Subgradient(Problem& p, LagState& s) {
  p.LAG_ITER = 1;
  s.ALPHA = 2;
  s.FAIL_COUNT = 0;
  s.STEP = 0;
}

void Halve_Alpha_After_Failures(LagState& s, Int32 fail_limit) {
  if (s.FAIL_COUNT >= fail_limit) {
    s.FAIL_COUNT = 0;
    s.ALPHA /= 2;
  }
}

void Move_Multipliers(Problem& p, Extended step, bool bound_by_demand) {
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    NODE_RECORD& n = p.NODE[i];
    // The move goes against the direction and is then clipped, e.g. LAMBDA 3, step 2, direction 2
    // gives -1, stored as 0.
    Extended m = n.LAMBDA - step * n.SUBGRAD_DIR;
    if (m < 0) m = 0;
    if (bound_by_demand && m > n.DEMAND) m = n.DEMAND;
    if (m != n.LAMBDA) n.LAMBDA = m;
  }
}

int Start_Choice(Problem& p, LagState& s, int upto) {
  const int n = p.Numbnodes;
  int open = 0;
  for (int j = 1; j <= n; ++j) {
    p.NODE[j].SOLN_MARK = 0;
    if (p.NODE[j].STATUS == kForcedIn) {
      p.NODE[j].SOLN_MARK = 1;
      ++open;
    }
  }
  suite::Quick_Sort_Extended_Prefix(1, n, upto, s.SITE_VALUE, s.ORDER);
  return open;
}

void Choose_Sites_By_Value(Problem& p, LagState& s, int P) {
  const int n = p.Numbnodes;
  // count starts at the forced-in count, so forced-in sites use up P: with P 3 and one forced-in
  // site, at most two free sites are added.
  int count = Start_Choice(p, s);
  int marked = count;
  for (int k = 1; k <= n; ++k) {
    const int j = s.ORDER[k];
    if (P < 0) {
      // The order is ascending, so the first non-negative value ends the scan for the unbounded
      // case.
      if (!(s.SITE_VALUE[j] < 0)) break;
    } else if (count >= P) {
      break;
    }
    if (p.NODE[j].SOLN_MARK == 0 && p.NODE[j].STATUS == kStatusFree) {
      p.NODE[j].SOLN_MARK = 1;
      ++count;
      ++marked;
      s.LAST_CHOSEN_VALUE = s.SITE_VALUE[j];
    }
  }
  // marked includes the forced-in sites, so the fallback runs only when none are forced in and
  // nothing was chosen, e.g. P 0, or P < 0 with no negative value.
  if (marked == 0) {
    for (int k = 1; k <= n; ++k) {
      const int j = s.ORDER[k];
      if (p.NODE[j].STATUS == kStatusFree) {
        p.NODE[j].SOLN_MARK = 1;
        s.LAST_CHOSEN_VALUE = s.SITE_VALUE[j];
        break;
      }
    }
  }
}

void Keep_Best_Choice(Problem& p, LagState& s) {
  s.BEST_SITE_VALUE = s.SITE_VALUE;
  for (int j = 1; j <= p.Numbnodes; ++j) s.BEST_X[j] = p.NODE[j].SOLN_MARK;
}

void Note_Lagrangian_Value(Problem& p, LagState& s, Extended L, Extended& best_L) {
  // BEST_LB is the bound over all passes, while best_L is the best of this pass only.
  if (p.BEST_LB < L) {
    p.BEST_LB = L;
    Keep_Best_Choice(p, s);
  }
  if (best_L < L) {
    best_L = L;
    if (p.SETTINGS.RESTART_FAILS) s.FAIL_COUNT = 0;
  } else {
    ++s.FAIL_COUNT;
  }
  s.PREV_BEST_L = best_L;
}

void Keep_Root_Choice(Problem& p, LagState& s) {
  for (int j = 1; j <= p.Numbnodes; ++j) s.ROOT_X[j] = p.NODE[j].SOLN_MARK;
}

Extended Min_Gap_Percent(const Problem& p) {
  // E.g. BEST_UB 110 and BEST_LB 100 give 10 percent.
  if (p.BEST_LB > 0) return (p.BEST_UB - p.BEST_LB) * 100 / p.BEST_LB;
  return p.BEST_UB > 0 ? 1e8L : 0;
}

void Force_Against_Bound(Problem& p, LagState& s, const LagState::SiteValues& values, Extended L,
                         Extended t, Extended none, bool force_in, bool force_out, int P) {
  Extended largest_in = none, smallest_out = -none;
  if (P < 0) {
    // With P < 0 the tests below reduce to t < L + value for forcing out and t < L - value for
    // forcing in.
    largest_in = smallest_out = 0;
  } else {
    bool any_in = false, any_out = false;
    for (int j = 1; j <= p.Numbnodes; ++j) {
      if (p.NODE[j].STATUS != kStatusFree) continue;
      if (s.ROOT_X[j] == 1 && (!any_in || values[j] > largest_in)) {
        largest_in = values[j];
        any_in = true;
      }
      if (s.ROOT_X[j] == 0 && (!any_out || values[j] < smallest_out)) {
        smallest_out = values[j];
        any_out = true;
      }
    }
  }
  s.MIN_IN = largest_in;
  s.MAX_OUT = smallest_out;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    if (p.NODE[j].STATUS != kStatusFree) continue;
    // E.g. L 100, largest_in -5, value 8 and t 110 give 113 > 110, so the unchosen site is forced
    // out; ROOT_X decides which of the two tests a site meets.
    if (s.ROOT_X[j] == 0 && t < L - largest_in + values[j] && p.BEST_LB > 0 && force_out) {
      p.NODE[j].STATUS = kForcedOut;
      ++p.ROOT_FORCED_OUT;
    } else if (s.ROOT_X[j] == 1 && t < L - values[j] + smallest_out && L > 0 && force_in) {
      p.NODE[j].STATUS = kForcedIn;
      ++p.ROOT_FORCED_IN;
    }
  }
}

}  // namespace locavant
