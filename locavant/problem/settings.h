#pragma once
// Solver settings of every family. Each setting is one row of the settings table
// (settings_table.h): name, kind, default, range and caption live there and nowhere else.
#include <string>

#include "common/types.h"

namespace locavant {

struct Settings {
  // Filled in by the solver families as they arrive; Reset() brings back every default.
  void Reset();
};

}  // namespace locavant
