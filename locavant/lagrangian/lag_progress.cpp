/*
 * Turns the Problem and LagState of a running Lagrangian pass into the fields of the progress
 * form's display. Build_Lag_Display fills everything for a live refresh, and
 * Build_Final_Lag_Display starts from it and overrides the counters, bounds, gap and gauge for the
 * end of the run. The refresh functions stamp RUN_NOW_TIME from the clock before building, so the
 * final display shows the time of the last stamp.
 */
#include "locavant/lagrangian/lag_progress.h"

#include <cmath>

#include "common/format.h"
#include "locavant/problem/model_table.h"

namespace locavant {

namespace {

using suite::Format_Number;

// The number format of the form: thousands separators, 16 significant digits.
std::string Num(Extended x, int decimals) {
  // Numbers on this form are 16 wide.
  return Format_Number(x, 16, decimals);
}

// Only these models show a coverage distance and a "based on" label.
bool Covering_Family(char model) {
  return model == kMaxCovering || model == kSetCovering || model == kPCenter ||
         model == kPartialSetCovering || model == kPartialPCenter;
}

}  // namespace

// Each step down the path halves the weight, and a '+' adds it. Example: "+-+" gives 0.5 + 0.125 =
// 0.625, shown as 63 after rounding.
int Tree_Gauge_Percent(const std::string& path) {
  double weight = 1, share = 0;
  for (const char c : path) {
    weight /= 2;
    if (c == '+') share += weight;
  }
  return static_cast<int>(std::lround(share * 100));
}

suite::LagrangianDisplay Build_Lag_Display(const Problem& p, const LagState& s, double now) {
  const char model = p.MODEL_CODE;
  const Settings& set = p.SETTINGS;
  suite::LagrangianDisplay d;
  d.caption_suffix = Progress_Caption_Suffix(model);
  // Abort and the tree counters are offered only away from the root.
  d.abort_enabled = !s.AT_ROOT;
  d.counters_visible = !s.AT_ROOT;
  // For these models the best Lagrangian and Lagrangian lower bound rows stay empty.
  const bool no_lag_rows = model == kCoveringMedianTradeoff || model == kFixedCharge ||
                           model == kPMedian || model == kIlm;
  d.upper_bound_label = model == kPMedian ? "Best Upper Bound" : "Upper Bound";

  d.locations = suite::Int_Pad(p.NUMB_OPEN, 13);
  d.iterations = suite::Int_Pad(p.LAG_ITER, 13);
  if (Covering_Family(model))
    d.coverage_distance = Num(static_cast<Extended>(p.COVERAGE_DISTANCE) / 10000, 1);

  if (set.DO_BRANCH) {
    d.abort_visible = true;
    int in = 0, out = 0, free = 0;
    // One row for each 20 sites, led by its starting index, with '+', '-' or '0' per site and a
    // bar after the tenth unless that site is the last. Example: 25 sites give rows led by 0 and
    // 20, the second holding 5 marks.
    for (int start = 0; start < p.Numbnodes; start += 20) {
      std::string line = suite::Int_Pad(start, 4) + "  ";
      for (int j = start + 1; j <= p.Numbnodes && j <= start + 20; ++j) {
        const int status = p.NODE[j].STATUS;
        line += status == kForcedIn ? '+' : status == kForcedOut ? '-' : '0';
        if (j == start + 10 && j < p.Numbnodes) line += '|';
      }
      d.force_box.push_back(line);
    }
    for (int j = 1; j <= p.Numbnodes; ++j) {
      if (p.NODE[j].STATUS == kForcedIn)
        ++in;
      else if (p.NODE[j].STATUS == kForcedOut)
        ++out;
      else
        ++free;
    }
    d.numb_in = suite::Int_Pad(in, 3) + " In";
    d.numb_out = suite::Int_Pad(out, 3) + " Out";
    d.numb_unknown = suite::Int_Pad(free, 3) + " Unknown";
    // Counts, written like Iterations beside them.
    d.bb_nodes = suite::Int_Pad(p.BB_NODES, 13);
    // Iterations count across the tree, since ITER_OFFSET holds the total before this pass.
    d.bb_iterations = suite::Int_Pad(s.ITER_OFFSET + p.LAG_ITER, 13);
    d.bb_level = suite::Int_Pad(s.TREE_LEVEL - 1, 13);
    if (model == kFixedCharge || model == kIlm) {
      // A BEST_COST below 1e30 means an incumbent exists; the other models signal one by an
      // INCUMBENT_IN above -1.
      if (s.BEST_COST < 1e30L) {
        d.target = Format_Number(s.BEST_COST, 14, 1);
        d.target_label = "Best Value";
      }
    } else if (s.INCUMBENT_IN > -1) {
      d.target = Format_Number(s.INCUMBENT_IN, 14, 1);
      d.target_label = model == kMaxCovering ? "Best Value" : "Target Value";
    }
  }

  if (Covering_Family(model))
    d.based_on_label = set.LAG_LB_IN_STEP == 1 ? "Lagrange LB" : "Lower Bound";
  d.upper_bound = Num(p.BEST_UB, 2);
  // The upper bound is shown bold when it equals the total demand.
  d.upper_bound_bold = p.BEST_UB == p.TOTAL_DEMAND;
  if (!no_lag_rows) {
    d.best_lag_ub = Num(s.PREV_BEST_L, 2);
    d.lag_lb = Num(s.LAG_LB, 2);
  }
  d.lower_bound = Num(p.BEST_LB, 2);
  d.percent = Num(s.LAG_GAP, 7);
  d.alpha = Num(s.ALPHA, 10);
  d.failures = Num(s.FAIL_COUNT, 0);
  // The decimals are chosen so that the step fits a width of 12.
  d.step_size = Num(s.STEP, suite::Decimals_For_Width(12, s.STEP));
  if (model == kCoveringMedianTradeoff || model == kIlm)
    d.weight = Num(p.DIST_WEIGHT, suite::Decimals_For_Width(12, p.DIST_WEIGHT));
  d.exchange = p.SUBSTITUTE ? "EXCHANGE ON" : "exchange off";

  d.tree_path = p.TREE_PATH;
  d.gauge_percent = Tree_Gauge_Percent(p.TREE_PATH);
  d.time_done = suite::Format_Fixed(suite::Elapsed_Fix(now - p.RUN_START_TIME), 18, 2);
  return d;
}

suite::LagrangianDisplay Build_Final_Lag_Display(const Problem& p, const LagState& s, double now) {
  suite::LagrangianDisplay d = Build_Lag_Display(p, s, now);
  const char model = p.MODEL_CODE;
  // The final count is the pass's own LAG_ITER, without the tree offset.
  if (p.SETTINGS.DO_BRANCH) d.bb_iterations = suite::Int_Pad(p.LAG_ITER, 13);
  Extended ub = p.BEST_UB, lb = p.BEST_LB;
  // The P-median figures come from the _DD bounds instead.
  if (model == kPMedian) {
    ub = p.BEST_UB_DD;
    lb = p.BEST_LB_DD;
    d.upper_bound = Num(ub, 2);
    d.lower_bound = Num(lb, 2);
  }
  if (model == kMaxCovering || model == kPMedian || model == kFixedCharge) {
    // The gap is recomputed from the shown bounds; a bound of zero or below with a larger upper
    // bound shows 1e8.
    const Extended gap = lb > 0 ? (ub - lb) * 100 / lb : (ub > lb ? 1e8L : 0);
    d.percent = Num(gap, 7);
  }
  // The gauge fills only when the run ended without abort or stop.
  if (!p.ABORT_REQUESTED && !p.STOP_RUN) d.gauge_percent = 100;
  return d;
}

void Show_Final_Lag_Progress(const Problem& p, const LagState& s, RunContext& ctx) {
  if (p.SHOW_LAG_PROGRESS)
    ctx.progress.Show_Lagrangian_End(Build_Final_Lag_Display(p, s, p.RUN_NOW_TIME));
}

// The opening form carries only the caption and the abort and counter flags.
void Show_Lag_Form(Problem& p, const LagState& s, RunContext& ctx) {
  suite::LagrangianDisplay d;
  d.caption_suffix = Progress_Caption_Suffix(p.MODEL_CODE);
  d.abort_enabled = !s.AT_ROOT;
  d.abort_visible = p.SETTINGS.DO_BRANCH;
  d.counters_visible = !s.AT_ROOT;
  ctx.progress.Show_Lagrangian(d);
}

void Refresh_Lag_Progress(Problem& p, const LagState& s, RunContext& ctx) {
  p.RUN_NOW_TIME = ctx.clock.Seconds();
  ctx.progress.Show_Lagrangian(Build_Lag_Display(p, s, p.RUN_NOW_TIME));
  // Each refresh waits for the configured pause.
  ctx.progress.Pause(0, p.SETTINGS.LAG_REFRESH_PAUSE);
}

void Refresh_Lag_Progress_Every(Problem& p, const LagState& s, RunContext& ctx, Int32 every) {
  // Iterations 1, every + 1, 2 * every + 1, ...; with every = 1 that is each iteration (a plain
  // "remainder is 1" test would never refresh, and the run could not be aborted).
  if (every > 0 && (s.ITER_OFFSET + p.LAG_ITER) % every == 1 % every && p.SHOW_LAG_PROGRESS)
    Refresh_Lag_Progress(p, s, ctx);
}

}  // namespace locavant
