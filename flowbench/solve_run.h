#pragma once
// The main menu's run: the network check, the timed out-of-kilter solve and what follows it.
#include <functional>
#include <string>
#include <vector>

#include "common/interaction.h"
#include "flowbench/kilter.h"
#include "flowbench/network.h"

namespace flowbench {

// What a solve talks to; the progress may be left out (nobody watches).
struct RunContext {
  suite::Dialogs& dialogs;
  suite::Progress* progress;
  suite::Clock& clock;
};

inline constexpr const char* kInfeasibleInputs =
    "Inputs yield infeasible solution...\rSEVERE WARNING...";
// The warning of a solve that found no feasible circulation while working on link k.
std::string Infeasible_Link_Text(int k);
// "...Problem is solved...\rSolution Time = 1.234 seconds".
std::string Solution_Time_Text(double seconds);

struct TimedSolve {
  KilterResult result;
  double seconds = 0;
};
// Timed_Solve: Out_Of_Kilter between two clock readings; shows the infeasible-link warning when
// the solve failed, then always the solution time (information).
TimedSolve Timed_Solve(Network& net, RunContext& context);

enum class RunOutcome { NoLinks, CheckFailed, Feasible, Infeasible };
struct RunReport {
  RunOutcome outcome = RunOutcome::NoLinks;
  std::vector<std::string> check_messages;  // with CheckFailed: the network check's messages
  double seconds = 0;
};

// Run_Algorithm: nothing without links; otherwise the network check (its messages stop the
// run), the solution zeroed when stale or after an infeasible solve, the timed solve, then the
// infeasible warning or the solved flag and the total cost; the results become unshown and no
// longer stale. `solving` is called with true just before the solve and false just after.
RunReport Run_Algorithm(Network& net, RunContext& context,
                        const std::function<void(bool solving)>& solving = {});

}  // namespace flowbench
