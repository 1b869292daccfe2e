/*
 * Builds the matrifix-cli tool on the shared suite command-line base.
 */
#include "matrifix/cli/tool.h"

namespace matrifix::cli {

Tool::Tool(std::ostream& o, std::ostream& e)
    : suite::cli::Tool("matrifix-cli: transforms a distance matrix without windows", "matrifix-cli",
                       o, e) {}

}  // namespace matrifix::cli
