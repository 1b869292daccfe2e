#pragma once
// What every matrifix form shares: the matrix state, the dialogs, the hints switch and the
// navigation between forms.
#include "common/interaction.h"
#include "matrifix/forms/navigation.h"
#include "matrifix/matrix_state.h"

namespace ui {
class Hints;
}

namespace matrifix {

struct FormContext {
  MatrixState& state;
  suite::Dialogs& dialogs;
  ui::Hints& hints;
  Navigation& navigation;
};

}  // namespace matrifix
