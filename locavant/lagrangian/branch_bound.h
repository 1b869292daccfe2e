#pragma once
// Depth-first branch and bound around the Lagrangian passes: branching fixes one site out
// (STATUS -1, explored first) and then in (STATUS 1). Each procedure restores the statuses it
// changed; root forcing may leave further statuses that the run's driver restores
// (SAVED_STATUS). Levels count from 1 at the root; a node explores children only while
// MAX_DEPTH is -1 or at least its level.
#include <cstdint>
#include <vector>

#include "locavant/lagrangian/lag_state.h"
#include "locavant/lagrangian/search_result.h"

namespace locavant {

inline constexpr const char* kImpossibleCover =
    "<<< IMPOSSIBLE TO COVER ALL DEMAND WITH ALLOWABLE CANDIDATE SITES >>>";
inline constexpr const char* kImpossiblePartialCover =
    "<<< IMPOSSIBLE TO COVER SUFFICIENT DEMAND WITH ALLOWABLE CANDIDATE SITES >>>";

// The statuses of every site, taken before a search changes them and put back after.
class StatusSnapshot {
 public:
  void Take(const Problem& p);
  void Put_Back(Problem& p) const;

 private:
  std::vector<std::int8_t> status_;
};

// The two children of a node of the fixed-charge and integrated trees, branching on free site
// m: first m forced out (without a search, bound `closed`, unless `out_possible()`), then m
// forced in while no abort is pending and `worth_in()` holds. `explore(bound)` searches a child;
// both bounds start at `node_bound`. The node's statuses, root forcing included, and their counts
// are put back after each child.
template <typename OutPossible, typename Explore, typename WorthIn>
void Branch_Restoring(Problem& p, LagState& s, int level, int m, Extended node_bound,
                      Extended closed, Extended& out_bound, Extended& in_bound,
                      OutPossible out_possible, Explore explore, WorthIn worth_in);

// True while MAX_DEPTH (-1: unlimited) lets a node of `level` explore children.
bool Depth_Allows(const Problem& p, int level);
// The tree path gets one character per level below the root, with a blank before levels 11,
// 21, ... (counted from the parent's level); Path_Pop takes the last one off again.
void Path_Push(Problem& p, int level, char c);
void Path_Pop(Problem& p);
// SAVED_STATUS := STATUS, at the root of a tree: the run's driver restores it at the end.
void Save_Statuses(Problem& p);

// Convergence of a subtree: its bound differs from the incumbent by more than PCT_DIFF_COVER
// percent, by more than 1e-13 relative and by at least 0.9 (objectives are sums of integer
// terms). Max_ for maximization (bound above the incumbent), Min_ for minimization.
bool Max_Gap_Open(const Problem& p, Extended bound, Extended incumbent);
bool Min_Gap_Open(const Problem& p, Extended bound, Extended incumbent);

// LOCATED := exactly the forced-in sites; NTIMES rebuilt.
void Fix_Solution(Problem& p, RunContext& ctx);
// BEST_LOCATED := LOCATED.
void Save_Best(Problem& p);
// LOCATED := BEST_LOCATED with NTIMES rebuilt; returns the number located.
int Copy_Best_Located(Problem& p, RunContext& ctx);
// True when every demand node is covered (NTIMES above 0).
bool Every_Demand_Covered(const Problem& p);
// The open free site with the largest COVER_WEIGHT (lowest number on ties), or 0.
int Cover_Branch_Site(const Problem& p);
// The open free site serving the most demand (lowest number on ties); the first free site when
// no open site is free; 0 when no site is free.
int Median_Branch_Site(const Problem& p);

// Maximum covering with P facilities. `node_bound` (an upper bound, 1e30 at the root) and
// `incumbent` (-1 at the root) are updated; the incumbent's sites are in BEST_LOCATED.
void Branch_Max_Cover(Problem& p, LagState& s, RunContext& ctx, int parent_level, int P,
                      Extended& node_bound, Extended& incumbent);
// P-median (weighted when DIST_WEIGHT is not 0). Totals of demand x distance: `node_bound` (a
// lower bound, 0 at the root) and `incumbent` (1e30 at the root). `success` is false when the
// products could not be built.
void Branch_Median(Problem& p, LagState& s, RunContext& ctx, int parent_level, int P,
                   Extended& node_bound, bool& success, Extended& incumbent);
// Feasibility search: can P facilities cover at least `required`? True when they can; sets
// FEASIBLE_FOUND and saves the cover found. Counts its tree nodes in `nodes` (and BB_NODES).
bool Branch_Cover(Problem& p, LagState& s, RunContext& ctx, int P, Int32& nodes, Extended required,
                  int parent_level);
// Set covering (partial off) and partial set covering by COVER_TYPE 'N' (NODES_TO_COVER nodes)
// or fraction COVER_FRACTION of the demand: the fewest facilities that cover the requirement,
// found by feasibility searches with one facility less each time. Leaves the answer in LOCATED,
// BEST_LOCATED and NTIMES. Infeasible when the allowed sites cannot cover the requirement (after
// its message) or, for set covering, leave a demand node uncovered; the incumbent is the number
// of facilities, tree_nodes counts the feasibility searches' nodes. DO_BRANCH is on while it
// runs.
SearchResult Solve_Set_Cover(Problem& p, LagState& s, RunContext& ctx, bool partial);

// Requirement of the partial models: with COVER_TYPE 'N' every demand node's DEMAND becomes
// 100000 + i (the true demands go to `saved`) and the requirement counts nodes; otherwise the
// smallest integer not below TOTAL_DEMAND x COVER_FRACTION. TOTAL_DEMAND and the cover weights
// follow the demands.
Extended Partial_Requirement(Problem& p, std::vector<Extended>& saved);
// Puts the demands saved by Partial_Requirement back (nothing when `saved` is empty).
void Restore_Partial_Demands(Problem& p, std::vector<Extended>& saved);

template <typename OutPossible, typename Explore, typename WorthIn>
void Branch_Restoring(Problem& p, LagState& s, int level, int m, Extended node_bound,
                      Extended closed, Extended& out_bound, Extended& in_bound,
                      OutPossible out_possible, Explore explore, WorthIn worth_in) {
  StatusSnapshot snapshot;
  snapshot.Take(p);
  p.NODE[m].STATUS = kForcedOut;
  s.AT_ROOT = false;
  ++p.NUMB_FORCED_OUT;
  out_bound = node_bound;
  if (!out_possible()) {
    out_bound = closed;
  } else {
    Path_Push(p, level, '-');
    explore(out_bound);
    Path_Pop(p);
  }
  snapshot.Put_Back(p);
  Count_Forced(p);
  in_bound = node_bound;
  if (!p.ABORT_REQUESTED && worth_in()) {
    p.NODE[m].STATUS = kForcedIn;
    ++p.NUMB_FORCED_IN;
    Path_Push(p, level, '+');
    explore(in_bound);
    Path_Pop(p);
    snapshot.Put_Back(p);
    Count_Forced(p);
  }
}

}  // namespace locavant
