#pragma once
// The commands of matrifix-cli: transform (the four distance equations) and set (single cells).
#include "matrifix/cli/tool.h"

namespace matrifix::cli {

void Register_Transform(Tool& tool);
void Register_Set(Tool& tool);

}  // namespace matrifix::cli
