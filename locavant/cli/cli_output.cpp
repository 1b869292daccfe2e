/*
 * Builds the locavant-cli tool object by passing its description, its name and the two streams to
 * the shared base.
 */
#include "locavant/cli/cli_output.h"

namespace locavant::cli {

Tool::Tool(std::ostream& o, std::ostream& e)
    : suite::cli::Tool("locavant-cli: facility-location models without windows", "locavant-cli", o,
                       e) {}

}  // namespace locavant::cli
