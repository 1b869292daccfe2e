#pragma once
// The one table of solver settings: name, kind, default, range and caption of each. Defaults,
// Reset_Problem, the settings forms and `locavant-cli --set NAME=VALUE` all read it.
#include <string>

#include "locavant/problem/settings.h"

namespace locavant {

// Sets the setting `name` (its table name, case-insensitive) from text with the table's range
// check. False with `error` filled (the message the settings form would show) otherwise.
bool Set_Setting_From_Text(Settings& s, const std::string& name, const std::string& value,
                           std::string& error);

}  // namespace locavant
