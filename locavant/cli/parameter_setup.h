#pragma once
// What solve and tradeoff do before their run form: load the data, then the parameter form
// (coverage distance, cost per mile, cover lists, status and initial-solution files), and the
// main menu's demand restore.
#include "locavant/cli/cli_output.h"
#include "locavant/cli/solve_options.h"
#include "locavant/problem/problem.h"

namespace locavant::cli {

// The problem set up for a run, or the exit code (after the messages) when it cannot be.
// `coverage` and `cost` are the checked option values.
int Set_Up_Problem(const SolveOptions& options, Int64 coverage, std::optional<Extended> cost,
                   Problem& p, suite::Dialogs& dialogs);

// The messages of a failed --json run go to standard error; returns `code`.
int Fail_With_Messages(const SolveOptions& options, const ToolDialogs& dialogs, Tool& tool,
                       int code);

}  // namespace locavant::cli
