#pragma once
// The files the results menu saves, written under the names the output options give.
#include <string>
#include <vector>

#include "common/interaction.h"
#include "locavant/cli/solve_options.h"
#include "locavant/problem/problem.h"

namespace locavant::cli {

// --save-solution, --save-assignments, --save-map and --save-tradeoff. A tradeoff file without a
// curve shows the results menu's refusal. False when a file could not be written (the message
// is in the dialogs).
bool Save_Result_Files(const Problem& p, const SolveOptions& options, suite::Dialogs& dialogs);
// Every file the options ask to write (distances, results, picture), for the check of their
// paths before anything is read or written.
std::vector<std::string> Output_Paths(const SolveOptions& options);

}  // namespace locavant::cli
