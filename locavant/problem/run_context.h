#pragma once
// What a solver needs besides the problem: the user-interaction interfaces of the run.
#include "common/interaction.h"

namespace locavant {

struct RunContext {
  suite::Dialogs& dialogs;
  suite::Progress& progress;
  suite::Clock& clock;
};

}  // namespace locavant
