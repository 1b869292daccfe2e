#pragma once
// The questions of matrifix's main form: before a new load and before the program ends.
#include "common/interaction.h"
#include "matrifix/matrix_state.h"

namespace matrifix {

inline constexpr const char* kProgramTitle = "MATRIFIX Program";

// Before loading: with data held, asks whether to delete them; true to go on.
bool Confirm_New_Load(const MatrixState& s, suite::Dialogs& dialogs);

// Closing the main form. An unsaved matrix first asks whether to save it (Yes keeps the
// program open); then the farewell question. On Yes the matrix rows are released,
// "Exiting MATRIFIX." is shown and true is returned: the program may end.
bool Confirm_Exit(MatrixState& s, suite::Dialogs& dialogs);

}  // namespace matrifix
