#pragma once
// One run of `tradeoff` apart from what it prints: the option checks, the load and the tradeoff
// form, the run and the files saved after it. locavant-cli and the Python module run the same
// steps, so that both trace the same curves and refuse the same options with the same messages.
#include <memory>
#include <string>
#include <vector>

#include "common/interaction.h"
#include "locavant/cli/cli_output.h"
#include "locavant/cli/report_option.h"
#include "locavant/cli/solve_options.h"
#include "locavant/lagrangian/search_result.h"
#include "locavant/problem/problem.h"
#include "locavant/problem/run_context.h"

namespace locavant::cli {

struct TradeoffSession {
  std::unique_ptr<Problem> problem;
  std::string algorithm;  // the algorithm's option name
  std::vector<ReportRequest> reports;
  RunResult outcome;
};

// Everything before the run: option checks (CLI::ValidationError with the tool's message), the
// output paths, the load, the tradeoff form and --save-distances. Returns kExitOk when the run
// may start, otherwise the exit code after the messages in `dialogs`.
int Prepare_Tradeoff(const SolveOptions& options, TradeoffSession& session,
                     suite::Dialogs& dialogs);

// The tradeoff run.
void Run_Tradeoff_Session(TradeoffSession& session, RunContext& ctx);

// After a run that did not fail: the reports' check and the result files. False when a file
// could not be written (the message is in `dialogs`).
bool Finish_Tradeoff(const SolveOptions& options, TradeoffSession& session,
                     suite::Dialogs& dialogs);

// The curve as `tradeoff --json` prints it.
nlohmann::ordered_json Tradeoff_Json(const Problem& p, const std::string& algorithm, bool stopped,
                                     const ToolDialogs& dialogs);

}  // namespace locavant::cli
