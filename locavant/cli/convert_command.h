#pragma once
// locavant-cli convert FROM TO: a point layer to a node file, or a node file to a point layer,
// so that the GUI and matrifix can read GIS data and GIS programs the node files.
#include "locavant/cli/cli_output.h"

namespace locavant::cli {

void Register_Convert(Tool& tool);

}  // namespace locavant::cli
