/*
 * Maximum covering heuristics built on the NTIMES cover counts. Greedy adding opens the forced-in
 * and initial sites, then keeps opening the site with the largest NEW_COVER. One-for-one
 * substitution then swaps an open site for a closed one while covered demand grows by more than
 * 0.01. Update_Cover_Times keeps NTIMES in step with each opening and closing, and Sole_Cover and
 * Swap_Gain read those counts, so LOCATED and NTIMES must change together.
 * OPEN_SITES[1..NUMB_OPEN] is the open list the substitution scan walks, and Make_Substitution
 * edits it in place.
 */
#include "locavant/heuristics/covering.h"

#include <cmath>
#include <string>

#include "common/format.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/progress_lines.h"

namespace locavant {

namespace {

// Progress lines are suppressed only for kExactClass runs. Greedy_Adding sets RUN_ALG_CLASS to
// kHeuristicClass at its end, so later calls show their lines.
bool Quiet(const Problem& p) {
  return p.RUN_ALG_CLASS == kExactClass;
}

void Open_Site(Problem& p, RunContext& ctx, int site) {
  p.NODE[site].LOCATED = true;
  Update_Cover_Times(p, '+', site, ctx.dialogs);
}

// Demand covered by b alone (NTIMES = 1), in cover-list order.
Extended Sole_Cover(const Problem& p, int b) {
  Extended loss = 0;
  for (Word i : p.NODE[b].COVER_LIST)
    if (p.NODE[i].NTIMES == 1) loss += p.NODE[i].DEMAND;
  return loss;
}

}  // namespace

void Greedy_Adding(Problem& p, RunContext& ctx, int max_facilities) {
  if (p.DOMINATION_STALE) Find_Dominated_Sites(p);
  // Dominated sites start out excluded from selection and from substitution.
  for (int j = 1; j <= p.Numbnodes; ++j) p.NODE[j].EXCLUDED = p.NODE[j].DOMINATED;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    p.NODE[j].NTIMES = 0;
    p.NODE[j].LOCATED = false;
  }

  // NUMB_OPEN counts the sites opened by this run from the start, so that no earlier open list
  // outlives it when nothing is opened.
  int k = 0;
  p.NUMB_OPEN = 0;
  p.CONTINUE_ADDING = true;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    if (p.NODE[j].STATUS == kForcedIn || p.NODE[j].INITIAL_SOLN) {
      ++k;
      Open_Site(p, ctx, j);
      p.OPEN_SITES[k] = static_cast<Word>(j);
      p.NUMB_OPEN = static_cast<Word>(k);
      p.CURVE_VALUE[k] = Covered_Demand(p);
    }
  }
  // k now names the next position to fill, one past the forced and initial sites.
  ++k;

  // k advances only when a site opens. A zero from Select_Best_Site clears CONTINUE_ADDING, which
  // ends the loop without advancing k.
  while (k <= max_facilities && p.CONTINUE_ADDING) {
    Show_Progress_Line(ctx.progress, Quiet(p),
                       {"***** NOW WORKING ON LOCATION " + std::to_string(k) + " *****"});
    Compute_New_Cover(p);
    const int s = Select_Best_Site(p, ctx, k);
    if (s > 0) {
      Open_Site(p, ctx, s);
      p.OPEN_SITES[k] = static_cast<Word>(s);
      p.NUMB_OPEN = static_cast<Word>(k);
      // Per-step substitution needs at least two open sites and is skipped when the new site's
      // COVER_WEIGHT equals its DEMAND.
      if (p.SUBSTITUTE && k >= 2 && p.SUBSTITUTE_EVERY_ITER &&
          p.NODE[s].COVER_WEIGHT != p.NODE[s].DEMAND)
        Substitute_Sites(p, ctx);
      p.CURVE_VALUE[k] = Covered_Demand(p);
      const Extended percent = p.CURVE_VALUE[k] / p.TOTAL_DEMAND * 100;
      Show_Progress_Line(
          ctx.progress, Quiet(p),
          {suite::Format_Number(percent, 10, 4) + " PERCENT OF DEMANDS ARE COVERED"});
      ++k;
    }
  }
  // k is now the number of open sites; with nothing opened it is 0, and CURVE_VALUE[0] receives
  // the covered demand below.
  --k;

  int fixed = 0;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].STATUS == kForcedIn || p.NODE[j].INITIAL_SOLN) ++fixed;
  // The final exchanges run when substitution is on and either was not done per step or nothing
  // was added beyond the fixed sites. They also need CONTINUE_ADDING still set, which
  // Select_Best_Site clears when no site adds cover.
  if (p.SUBSTITUTE && (!p.SUBSTITUTE_EVERY_ITER || k == fixed) && p.CONTINUE_ADDING) {
    Show_Progress_Line(ctx.progress, Quiet(p), {"<<< Trying Final Exchanges...Please Hang On >>>"});
    Substitute_Sites(p, ctx);
  }
  if (k >= 0) p.CURVE_VALUE[k] = Covered_Demand(p);
  p.SOLUTION_READY = true;
  p.RUN_ALG_CLASS = kHeuristicClass;
}

int Select_Best_Site(Problem& p, RunContext& ctx, int k) {
  Extended best = -1;
  int site = 0;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    const auto& n = p.NODE[j];
    // STATUS below 0 bars a site. best starts at -1, so any non-negative NEW_COVER is taken, and
    // the strict comparison keeps the lowest-numbered site on ties. Example: NEW_COVER 0, 5, 5
    // picks site 2.
    if (!n.EXCLUDED && n.STATUS >= 0 && n.NEW_COVER > best) {
      best = n.NEW_COVER;
      site = j;
    }
  }
  // A best of 0 means no site adds uncovered demand.
  if (best > 0) return site;
  p.CONTINUE_ADDING = false;
  Show_Progress_Line(
      ctx.progress, Quiet(p),
      {"*** " + std::to_string(k - 1) + " FACILITES COVER AS MUCH DEMAND AS POSSIBLE ***"});
  return 0;
}

bool Substitute_Sites(Problem& p, RunContext& ctx) {
  bool made = false;
  // Rewrite the open list in ascending order; its length stays as it is.
  int pos = 0;
  for (int j = 1; j <= p.Numbnodes && pos < p.NUMB_OPEN; ++j)
    if (p.NODE[j].LOCATED) p.OPEN_SITES[++pos] = static_cast<Word>(j);
  for (;;) {
    const Substitution s = Best_Substitution(p, true);
    // Stops unless a swap raises covered demand by more than 0.01. With first_improvement the scan
    // returns after the first open site that offers such a gain.
    if (!(s.gain > 0.01L)) break;
    Make_Substitution(p, ctx, s.close_site, s.open_site, false, 0, false, 0, s.gain);
    made = true;
  }
  return made;
}

Substitution Best_Substitution(const Problem& p, bool first_improvement, bool restrict) {
  Substitution best;
  for (int pos = 1; pos <= p.NUMB_OPEN; ++pos) {
    const int b = p.OPEN_SITES[pos];
    if (p.NODE[b].STATUS == kForcedIn) continue;
    const Extended loss = Sole_Cover(p, b);
    for (int d = 1; d <= p.Numbnodes; ++d) {
      const auto& n = p.NODE[d];
      // A candidate is skipped unless its COVER_WEIGHT exceeds the demand that b alone covers.
      if (n.LOCATED || n.EXCLUDED || n.STATUS < 0 || !(n.COVER_WEIGHT > loss)) continue;
      if (restrict && p.NODE[b].SOLN_MARK == 1 && n.SOLN_MARK == 0) continue;
      const Extended g = Swap_Gain(p, true, b, d, loss);
      if (g > best.gain) {
        best.gain = g;
        best.open_site = d;
        best.close_site = b;
      }
    }
    // The break comes only after b's whole candidate scan, so the best d for that b is kept rather
    // than the first improving one.
    if (first_improvement && best.gain > 0.01L) break;
  }
  return best;
}

Extended Swap_Gain(const Problem& p, bool use_given_loss, int b, int d, Extended loss) {
  // Gain starts at minus the demand only b covers, then adds each node in d's list that is
  // uncovered or covered only by b. Example: b covers {2,5}, d covers {3,5}, NTIMES are 1, 0, 1
  // for nodes 2, 3, 5, and each demand is 10. The gain is -20 + 10 + 10 = 0.
  Extended gain = -(use_given_loss ? loss : Sole_Cover(p, b));
  const auto& lb = p.NODE[b].COVER_LIST;
  auto it = lb.begin();  // both lists ascend: walk b's list alongside d's
  for (Word i : p.NODE[d].COVER_LIST) {
    while (it != lb.end() && *it < i) ++it;
    const Int32 t = p.NODE[i].NTIMES;
    if (t == 0 || (t == 1 && it != lb.end() && *it == i)) gain += p.NODE[i].DEMAND;
  }
  return gain;
}

void Make_Substitution(Problem& p, RunContext& ctx, int b, int d, bool avg_flag,
                       Extended cost_change, bool cost_flag, Extended avg_change,
                       Extended cover_change) {
  if (!Quiet(p)) {
    auto show = [&](const std::string& line) { Show_Progress_Line(ctx.progress, false, {line}); };
    show("   SUBSTITUTING NODE " + std::to_string(d) + " FOR " + std::to_string(b));
    show((cover_change >= 0 ? "WHICH INCREASES COVERAGE BY " : "WHICH DECREASES COVERAGE BY ") +
         suite::Format_Number(std::fabs(cover_change), 12, 0));
    if (avg_flag)
      show((avg_change > 0 ? "AND DECREASES AVG. DIST. BY " : "AND INCREASES AVG. DIST. BY ") +
           Progress_Number(std::fabs(avg_change), 16));
    if (cost_flag)
      show((cost_change > 0 ? "AND DECREASES TOT. COST BY " : "AND INCREASES TOT. COST BY ") +
           Progress_Currency(std::fabs(cost_change), 16));
  }
  // b's cover counts come off and d's go on. The matching OPEN_SITES entry is overwritten, so the
  // list keeps its length.
  p.NODE[b].LOCATED = false;
  p.NODE[d].LOCATED = true;
  Update_Cover_Times(p, '-', b, ctx.dialogs);
  Update_Cover_Times(p, '+', d, ctx.dialogs);
  for (int pos = 1; pos <= p.NUMB_OPEN; ++pos)
    if (p.OPEN_SITES[pos] == b) p.OPEN_SITES[pos] = static_cast<Word>(d);
  p.SUBSTITUTION_MADE = true;
}

}  // namespace locavant
