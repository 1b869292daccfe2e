#pragma once
// What an exact search hands back: how it ended, its bounds, its best solution and the size of
// its tree. The exact searches (Solve_Lagrangian, the branch-and-bound trees, the set covering
// and center searches) return it; the solution itself also stays in the problem (LOCATED,
// BEST_LOCATED, ASSIGNED_TO) for the reports and maps.
#include <vector>

#include "locavant/problem/problem.h"

namespace locavant {

// "No bound yet": the incumbent of a minimising tree before its first solution, the bound of a
// node that cannot be feasible.
inline constexpr Extended kInfinity = 1e30L;

enum class RunStatus {
  Proved,         // the search closed: the incumbent is optimal within the settings' tolerance
  Completed,      // a heuristic run ended with a solution (nothing is proved)
  StoppedByUser,  // the user aborted; the best solution found so far is kept
  LimitReached,   // the tree was cut short (depth, no branching) with its gap still open
  Infeasible,     // no solution exists with the allowed sites (set covering, center search)
  Failed,         // the input cannot be solved or no solution was found; a message was shown
};

struct SearchResult {
  RunStatus status = RunStatus::Proved;
  Extended upper_bound = 0;  // in the model's units (BEST_UB)
  Extended lower_bound = 0;  // (BEST_LB)
  Extended incumbent = 0;    // the objective of the best solution found
  std::vector<int> located;  // the sites of the best solution, ascending
  Int32 tree_nodes = 0;      // branch-and-bound nodes (BB_NODES, or the searches' own count)
  Int32 iterations = 0;      // Lagrangian iterations of the whole run

  bool Has_Solution() const { return !located.empty(); }
  bool Stopped_By_User() const { return status == RunStatus::StoppedByUser; }
  bool Failed() const { return status == RunStatus::Failed || status == RunStatus::Infeasible; }
};

// The result of a whole run (a model, or a tradeoff): the search's figures (SearchResult: status,
// bounds, incumbent, sites, tree nodes, iterations) with the run's objective and what the menus may
// offer next.
struct RunResult : SearchResult {
  Extended objective = 0;         // WEIGHTED_DISTANCE (the assignment cost of the ILM model)
  bool results_enabled = false;   // "Display Results" and "Map Results"
  bool exchange_enabled = false;  // "Exchange Sites"
};
// How a search that ran to its end (or was aborted) stands: StoppedByUser when ABORT_REQUESTED,
// else LimitReached when `gap_open`, else Proved.
RunStatus Search_End_Status(const Problem& p, bool gap_open);
// The located sites (LOCATED) in ascending order.
std::vector<int> Located_Sites(const Problem& p);

}  // namespace locavant
