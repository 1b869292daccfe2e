#pragma once
// One run of `solve` apart from what it prints: the option checks, the load and the parameter
// and run forms, the run itself and the files saved after it. locavant-cli and the Python
// module run the same steps in the same order, so that both give the same answers and refuse
// the same options with the same messages.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/diagnosis.h"
#include "common/interaction.h"
#include "locavant/cli/report_option.h"
#include "locavant/cli/solve_options.h"
#include "locavant/problem/problem.h"
#include "locavant/problem/run_context.h"
#include "locavant/shell/solve.h"

namespace locavant::cli {

struct SolveSession {
  std::unique_ptr<Problem> problem;
  std::string algorithm;  // the algorithm's option name
  std::vector<ReportRequest> reports;
  std::optional<Extended> cost;  // --cost-per-mile when given
  RunResult outcome;
  double seconds = 0;          // the run's own time on a monotonic clock
  suite::Diagnosis diagnosis;  // why a fatal run failed, or a partial cover fell short
};

// Everything before the run: option checks (CLI::ValidationError with the tool's message), the
// output paths, the load, the parameters, the run form and --save-distances. Returns kExitOk
// when the run may start, otherwise the exit code after the messages in `dialogs`.
int Prepare_Solve(const SolveOptions& options, SolveSession& session, suite::Dialogs& dialogs);

// The run, timed, and its diagnosis when it failed or a partial cover fell short.
void Run_Solve_Session(SolveSession& session, RunContext& ctx);

// After a run that did not fail: the asymmetric-coverage warning, the reports' check and the
// result files. False when a file could not be written (the message is in `dialogs`).
bool Finish_Solve(const SolveOptions& options, SolveSession& session, suite::Dialogs& dialogs);

}  // namespace locavant::cli
