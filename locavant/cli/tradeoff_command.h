#pragma once
// locavant-cli tradeoff: load the data, set the parameters, trace one tradeoff curve and print
// its report, or its points and measures as JSON.
#include "locavant/cli/cli_output.h"

namespace locavant::cli {

void Register_Tradeoff(Tool& tool);

}  // namespace locavant::cli
