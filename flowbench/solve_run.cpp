/*
 * Runs the out-of-kilter solve for the main menu and builds its messages. Run_Algorithm checks the
 * network and zeroes a stale or infeasible solution. It then calls Timed_Solve, which times
 * Out_Of_Kilter on the context's clock and shows the warning and solution time, and finally
 * records the outcome on the network.
 */
#include "flowbench/solve_run.h"

#include "common/format.h"
#include "flowbench/network_check.h"

namespace flowbench {

std::string Infeasible_Link_Text(int k) {
  return "<<< INFEASIBLE SOLUTION FOUND...WORKING ON LINK " + std::to_string(k) + " >>>" + "\r" +
         "<<<          FATAL ERROR ... SORRY         >>>" + "\r" +
         "<<< CHECK COMPATABILITY OF BOUNDS ON LINKS >>>";
}

std::string Solution_Time_Text(double seconds) {
  return "...Problem is solved...\rSolution Time = " + suite::Format_Number(seconds, 10, 3) +
         " seconds";
}

TimedSolve Timed_Solve(Network& net, RunContext& context) {
  TimedSolve t;
  const double start = context.clock.Seconds();
  t.result = Out_Of_Kilter(net, context.progress);
  // The raw clock difference passes through Elapsed_Fix before it is shown or stored.
  t.seconds = suite::Elapsed_Fix(context.clock.Seconds() - start);
  if (t.result.infeasible) context.dialogs.Warning(Infeasible_Link_Text(t.result.link));
  context.dialogs.Information(Solution_Time_Text(t.seconds));
  return t;
}

RunReport Run_Algorithm(Network& net, RunContext& context,
                        const std::function<void(bool solving)>& solving) {
  RunReport report;
  // With no links the report keeps its default NoLinks outcome; not even the check runs.
  if (net.LinkCount == 0) return report;
  report.check_messages = Check_Network(net);
  if (!report.check_messages.empty()) {
    report.outcome = RunOutcome::CheckFailed;
    return report;
  }
  if (net.ResultsStale || net.Infeasible) Zero_Solution(net);
  if (solving) solving(true);
  const TimedSolve t = Timed_Solve(net, context);
  if (solving) solving(false);
  report.seconds = t.seconds;
  if (t.result.infeasible) {
    context.dialogs.Warning(kInfeasibleInputs);
    report.outcome = RunOutcome::Infeasible;
  } else {
    net.Solved = true;
    net.TotalCost = Total_Cost(net);
    report.outcome = RunOutcome::Feasible;
  }
  // Both solve outcomes end here; only a feasible one has set Solved and TotalCost above.
  net.ResultsStale = false;
  net.ResultsUnshown = true;
  return report;
}

}  // namespace flowbench
