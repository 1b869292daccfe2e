#include "locavant/shell/solution_check.h"

#include <algorithm>
#include <cmath>

#include "common/format.h"
#include "locavant/heuristics/median.h"
#include "locavant/problem/coverage.h"

namespace locavant {

namespace {

int Open_Count(const Problem& p) {
  int n = 0;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].LOCATED) ++n;
  return n;
}

// The lowest-numbered closed, allowed site (STATUS 0), skipping EXCLUDED (dominated) sites
// unless `with_excluded`; 0 when none.
int Lowest_Closed_Site(const Problem& p, bool with_excluded) {
  for (int j = 1; j <= p.Numbnodes; ++j) {
    const auto& n = p.NODE[j];
    if (!n.LOCATED && n.STATUS == kStatusFree && (with_excluded || !n.EXCLUDED)) return j;
  }
  return 0;
}

// Sites a run may still open: closed and not forced out.
int Allowed_Closed(const Problem& p) {
  int n = 0;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (!p.NODE[j].LOCATED && p.NODE[j].STATUS >= 0) ++n;
  return n;
}

}  // namespace

int Complete_Covering_Sites(Problem& p, RunContext& ctx, int wanted) {
  int opened = 0;
  for (int k = Open_Count(p) + 1; k <= wanted && k <= p.NODE_CAPACITY; ++k) {
    int s = Lowest_Closed_Site(p, false);
    if (s == 0) s = Lowest_Closed_Site(p, true);  // dominated sites, when nothing else is left
    if (s == 0) break;
    p.NODE[s].LOCATED = true;
    Update_Cover_Times(p, '+', s, ctx.dialogs);
    p.CURVE_VALUE[k] = Covered_Demand(p);
    ++opened;
  }
  if (opened > 0) List_Open_Sites(p);
  return opened;
}

int Complete_Median_Sites(Problem& p, RunContext& ctx, int wanted) {
  int opened = 0;
  for (int k = Open_Count(p) + 1; k <= wanted && k <= p.NODE_CAPACITY; ++k) {
    const int s = Lowest_Closed_Site(p, true);
    if (s == 0) break;
    Add_Median(p, ctx, k, s);
    ++opened;
  }
  return opened;
}

std::string Solution_Fault(const Problem& p) {
  const int open = Open_Count(p);
  if (open == 0) return "The run located no facility: there is no solution to report.";
  int wanted = 0;
  // Max covering may stop short of P once every demand is covered: that is its answer.
  if (p.SOLVED_MODEL == kPMedian) wanted = p.NUMB_TO_LOCATE;
  if (p.SOLVED_MODEL == kFixedCharge) wanted = p.NUMB_FIXED_TO_LOCATE;
  if (open < wanted && Allowed_Closed(p) > 0)
    return "The run located " + std::to_string(open) + " of the " + std::to_string(wanted) +
           " facilities asked for: there is no complete solution to report.";
  // A lower bound above the best solution found disproves the bound or the solution: no proof
  // to report. Rounding of sums of reals may put the bound a hair above an optimal solution.
  // The center searches keep bounds of their last covering run, not of their answer.
  const bool center = p.SOLVED_MODEL == kPCenter || p.SOLVED_MODEL == kPartialPCenter;
  if (p.RUN_ALG_CLASS == kExactClass && !center &&
      p.BEST_LB - p.BEST_UB > 1e-9L * std::max<Extended>(1, std::fabs(p.BEST_UB)))
    return "The lower bound " + suite::Format_Number(p.BEST_LB, 18, 2) +
           " is above the best solution found, " + suite::Format_Number(p.BEST_UB, 18, 2) +
           ": there is no proven solution to report.";
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    const int a = p.NODE[i].ASSIGNED_TO;
    if (a < 1 || a > p.Numbnodes || !p.NODE[a].LOCATED)
      return "Demand node " + std::to_string(i) +
             " is not assigned to an open facility: there is no solution to report.";
  }
  return {};
}

}  // namespace locavant
