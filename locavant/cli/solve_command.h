#pragma once
// locavant-cli solve: load the data, set the parameters, run one model with one algorithm and
// print the solution as text or JSON.
#include "locavant/cli/cli_output.h"

namespace locavant::cli {

void Register_Solve(Tool& tool);

}  // namespace locavant::cli
