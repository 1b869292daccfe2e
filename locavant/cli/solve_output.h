#pragma once
// What locavant-cli solve prints after a run: a short text summary or one JSON object.
#include <ostream>
#include <string>

#include "common/diagnosis.h"
#include "locavant/cli/cli_output.h"
#include "locavant/problem/problem.h"

namespace locavant::cli {

// The text summary of the held solution: model, algorithm, facilities, the model's objective,
// distances and coverage, the total cost when a cost per mile was given, and for exact runs the
// bounds (maximum covering, P-median, fixed charge), Lagrangian iterations, tree nodes and time.
void Print_Solve_Text(std::ostream& out, const Problem& p, const std::string& algorithm,
                      bool cost_given);

// The JSON object of the run (keys in the documented order); `stopped` tells an aborted or
// fatal run; `seconds` is the solve's own time on a monotonic clock; `diagnosis` says why a
// fatal run failed (empty otherwise).
nlohmann::ordered_json Solve_Json(const Problem& p, const std::string& algorithm, bool stopped,
                                  double seconds, const ToolDialogs& dialogs,
                                  const suite::Diagnosis& diagnosis = {});
// Solve_Json written one member per line.
void Print_Solve_Json(std::ostream& out, const Problem& p, const std::string& algorithm,
                      bool stopped, double seconds, const ToolDialogs& dialogs,
                      const suite::Diagnosis& diagnosis = {});

}  // namespace locavant::cli
