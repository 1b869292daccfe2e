#pragma once
// locavant-cli info: loads the data and describes them (and their cover lists with --coverage).
#include "locavant/cli/cli_output.h"

namespace locavant::cli {

// Adds the `info` subcommand to the tool.
void Register_Info(Tool& tool);

}  // namespace locavant::cli
