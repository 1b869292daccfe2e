#include "locavant/lagrangian/center_search.h"

#include <cctype>
#include <cstdint>

#include "common/expects.h"
#include "common/format.h"
#include "common/scoped_value.h"
#include "locavant/lagrangian/branch_bound.h"
#include "locavant/problem/coverage.h"

namespace locavant {

namespace {

constexpr Int64 kUnit = 10000;  // one whole distance unit in fixed point

std::string Units(Int64 fixed_point) {
  return suite::Format_Number(static_cast<Extended>(fixed_point / kUnit), 18, 0);
}

struct Search {
  Problem& p;
  LagState& s;
  RunContext& ctx;
  int P;
  bool partial;
  bool weighted;
  Extended required = 0;
  std::vector<Extended> factors;  // the true demands: weights of the weighted partial model
  StatusSnapshot statuses;
  bool lines_started;
  Int32 nodes = 0;

  // The search's lines replace whatever the progress list held before them.
  void Message(const std::string& line) {
    if (!lines_started) ctx.progress.Clear_Lines();
    lines_started = true;
    ctx.progress.Add_Line(line);
  }

  void Build_Lists(Int64 distance) {
    p.COVERAGE_DISTANCE = distance;
    if (weighted)
      Build_Weighted_Cover_Lists(p, factors);
    else
      Build_Cover_Lists(p);
    if (!p.STOP_RUN) Sum_Cover_Weights(p);
  }

  // Trial(D): can P facilities cover the requirement within distance D?
  bool Trial(Int64 distance) {
    Build_Lists(distance);
    if (p.STOP_RUN) return false;
    s.AT_ROOT = true;
    p.SUBSTITUTE = true;
    p.DOMINATION_STALE = true;
    p.FEASIBLE_FOUND = false;
    p.TREE_PATH.clear();
    const bool found = Branch_Cover(p, s, ctx, P, nodes, required, 0);
    statuses.Put_Back(p);
    Count_Status_Short(p);
    return found;
  }

  // The largest (weighted) distance of the data: any trial at least this large covers every
  // demand node that some allowed site can serve.
  Int64 Largest_Distance() const {
    Extended largest = 0;
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
      const Extended f = weighted ? factors[i] : 1;
      for (int j = 1; j <= p.Numbnodes; ++j) {
        const Extended d = f * p.DIST[i][j];
        if (d > largest) largest = d;
      }
    }
    const Extended cap = static_cast<Extended>(INT64_MAX / kUnit / 8);
    return static_cast<Int64>(largest < cap ? largest : cap) * kUnit + kUnit;
  }
};

}  // namespace

namespace {

// Phase 1: make the upper estimate feasible, doubling it. A failed trial at a distance beyond
// every distance of the data means no P allowed sites can meet the requirement. Proved when a
// feasible upper estimate was found.
RunStatus Raise_Upper_Estimate(Search& search) {
  Problem& p = search.p;
  const Int64 largest = search.Largest_Distance();
  if (p.UPPER_ESTIMATE < kUnit) p.UPPER_ESTIMATE = kUnit;
  for (int doublings = 0;; ++doublings) {
    if (search.Trial(p.UPPER_ESTIMATE)) return RunStatus::Proved;
    if (p.STOP_RUN || p.ABORT_REQUESTED)
      return p.ABORT_REQUESTED ? RunStatus::StoppedByUser : RunStatus::Failed;
    if (p.UPPER_ESTIMATE >= largest || p.UPPER_ESTIMATE > INT64_MAX / 4 ||
        doublings >= kMaxDoublings) {
      search.ctx.dialogs.Information(search.partial ? kImpossiblePartialCover : kImpossibleCover);
      p.STOP_RUN = true;
      return RunStatus::Infeasible;
    }
    const Int64 u = p.UPPER_ESTIMATE;
    search.Message("UPPER Estimate of " + Units(u) +
                   " too small to cover all demands.  It will be doubled.");
    search.Message("      LOWER Estimate will be set to " + Units(u));
    p.LOWER_ESTIMATE = u;
    p.UPPER_ESTIMATE = 2 * u;
  }
}

// Phase 2: make the lower estimate infeasible, halving it. True when zero distance covers.
bool Lower_Lower_Estimate(Search& search) {
  Problem& p = search.p;
  while (!p.ABORT_REQUESTED && search.Trial(p.LOWER_ESTIMATE)) {
    const Int64 l = p.LOWER_ESTIMATE;
    if (l <= 0) {
      p.UPPER_ESTIMATE = p.LOWER_ESTIMATE = 0;
      search.ctx.dialogs.Information("Able to cover all demands with zero distance");
      return true;
    }
    search.Message("LOWER Estimate of " + Units(l) + " too big.  It will be halved.");
    search.Message("      UPPER Etimate will be set to " + Units(l));
    if (l < p.UPPER_ESTIMATE) p.UPPER_ESTIMATE = l;
    p.LOWER_ESTIMATE = l / kUnit / 2 * kUnit;
  }
  return false;
}

// Phase 3: bisection on whole distance units.
void Bisect(Search& search) {
  Problem& p = search.p;
  while (p.UPPER_ESTIMATE != p.LOWER_ESTIMATE && !p.ABORT_REQUESTED) {
    const Int64 d = (p.LOWER_ESTIMATE + p.UPPER_ESTIMATE) / kUnit / 2 * kUnit;
    if (search.Trial(d)) {
      p.UPPER_ESTIMATE = d;
      Save_Best(p);
    } else if (!p.ABORT_REQUESTED) {
      p.LOWER_ESTIMATE = d + kUnit;
    }
  }
}

}  // namespace

SearchResult Center_Search(Problem& p, LagState& s, RunContext& ctx, bool partial) {
  SUITE_EXPECTS(p.NUMB_TO_LOCATE >= 1, "at least one facility to locate");
  const int P = p.NUMB_TO_LOCATE;
  SearchResult result;
  Search search{p, s, ctx, P, partial, partial && p.DO_WEIGHTED, 0, {}, {}, false};
  search.statuses.Take(p);
  Count_Status_Short(p);
  p.NUMB_OPEN = static_cast<Word>(P);
  const suite::ScopedValue<bool> branch(p.SETTINGS.DO_BRANCH, true);
  p.TOTAL_LAG_ITER = 0;

  std::vector<Extended> saved_demands;
  search.factors.assign(p.NUMB_DEMANDS + 1, 0);
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) search.factors[i] = p.NODE[i].DEMAND;
  if (partial) {
    p.COVER_TYPE = static_cast<char>(std::toupper(static_cast<unsigned char>(p.COVER_TYPE)));
    search.required = Partial_Requirement(p, saved_demands);
  } else {
    p.COVER_TYPE = ' ';
    search.required = p.TOTAL_DEMAND;
  }
  auto finish_early = [&](RunStatus status) {
    Restore_Partial_Demands(p, saved_demands);
    result.status = status;
    result.tree_nodes = search.nodes;
    return result;
  };

  const RunStatus upper = Raise_Upper_Estimate(search);
  if (upper != RunStatus::Proved) return finish_early(upper);
  const bool zero = Lower_Lower_Estimate(search);
  if (p.STOP_RUN) return finish_early(RunStatus::Failed);
  if (!zero) Bisect(search);

  search.Build_Lists(p.UPPER_ESTIMATE);
  const bool aborted = p.ABORT_REQUESTED;
  // An aborted search only has a heuristic answer.
  p.RUN_ALG_CLASS = aborted ? kHeuristicClass : kExactClass;
  p.MODEL_CODE = p.SOLVED_MODEL = partial ? kPartialPCenter : kPCenter;
  Copy_Best_Located(p, ctx);
  List_Open_Sites(p);
  p.FEASIBLE_FOUND = Every_Demand_Covered(p);
  Restore_Partial_Demands(p, saved_demands);
  result.status = aborted ? RunStatus::StoppedByUser : RunStatus::Proved;
  result.upper_bound = static_cast<Extended>(p.UPPER_ESTIMATE);
  result.lower_bound = static_cast<Extended>(p.LOWER_ESTIMATE);
  result.incumbent = static_cast<Extended>(p.COVERAGE_DISTANCE);
  result.located = Located_Sites(p);
  result.tree_nodes = search.nodes;
  return result;
}

}  // namespace locavant
