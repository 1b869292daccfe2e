/*
 * Splits one solve run into three calls that must be made in order. Prepare_Solve checks the
 * options and builds the Problem into the session. Run_Solve_Session times the model run and
 * records its outcome and diagnosis. Finish_Solve warns, checks the reports and saves the result
 * files. The SolveSession struct carries the problem and results between the calls.
 */
#include "locavant/cli/solve_session.h"

#include <chrono>

#include "common/cli/command_line.h"
#include "locavant/cli/cli_output.h"
#include "locavant/cli/option_checks.h"
#include "locavant/cli/parameter_setup.h"
#include "locavant/cli/result_files.h"
#include "locavant/diagnosis/run_diagnosis.h"
#include "locavant/shell/run_setup.h"

namespace locavant::cli {

int Prepare_Solve(const SolveOptions& o, SolveSession& s, suite::Dialogs& dialogs) {
  // These checks throw before any path is inspected or any file is read.
  Check_Solve_Options(o);
  s.reports = Parse_Reports(o.reports);
  Check_Coverage_Needed(Model_Code(o.model), o.coverage);
  const Int64 coverage = Coverage_Option(o.coverage);
  s.cost = Cost_Option(o.cost_per_mile);

  // Output paths first: a run that cannot write its files reads nothing.
  if (const std::string fault = suite::cli::Output_Paths_Fault(Output_Paths(o)); !fault.empty()) {
    dialogs.Error(fault);
    return kExitUnusableFile;
  }
  s.problem = std::make_unique<Problem>();
  const int rc = Set_Up_Problem(o, coverage, s.cost, *s.problem, dialogs);
  if (rc != kExitOk) return rc;

  // The run form and "Quit and Run".
  s.algorithm = Apply_Run_Form(*s.problem, o);
  // Reports are checked here before the run with false, and again after it in Finish_Solve with
  // true.
  Check_Reports(*s.problem, s.reports, false);
  // Every option is accepted: only now is anything written.
  if (!Save_Distances_Option(o.data, *s.problem, dialogs)) return kExitUnusableFile;
  return kExitOk;
}

void Run_Solve_Session(SolveSession& s, RunContext& ctx) {
  Problem& p = *s.problem;
  const auto started = std::chrono::steady_clock::now();
  s.outcome = Run_Model(p, ctx);
  // Measures only Run_Model, on the steady clock, so adjustments to the wall clock do not change
  // the time.
  s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // Both a failed run and a partial cover that fell short get a diagnosis. Any other run leaves it
  // empty.
  s.diagnosis = s.outcome.Failed() || Partial_Cover_Short(p) ? Diagnose_Run(p) : suite::Diagnosis{};
}

bool Finish_Solve(const SolveOptions& o, SolveSession& s, suite::Dialogs& dialogs) {
  if (Warn_Asymmetric_Coverage(*s.problem)) dialogs.Warning(kAsymmetricCoverageWarning);
  Check_Reports(*s.problem, s.reports, true);
  return Save_Result_Files(*s.problem, o, dialogs);
}

}  // namespace locavant::cli
