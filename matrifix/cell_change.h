#pragma once
// Changing single cells of the matrix (the cell form).
#include "common/interaction.h"
#include "common/text_file.h"
#include "matrifix/matrix_state.h"

namespace matrifix {

// The new value of a cell: 0 .. 10000; -1 (the field's default) means no value.
inline constexpr Int32 kCellValueLow = 0;
inline constexpr Int32 kCellValueHigh = 10000;
inline constexpr Int32 kNoValue = -1;

// DIST[r][c] := value, and the matrix is no longer saved. Needs 1 <= r, c <= Numbnodes.
void Change_Cell(MatrixState& s, int r, int c, Int32 value);

// "&Quit and Save Changes" of the cell form: the save question, then with a file name the
// matrix is written and reported; without one nothing is written and nothing is shown.
void Save_Cell_Changes(MatrixState& s, suite::Dialogs& dialogs,
                       const suite::WriteFaults* faults = nullptr);

}  // namespace matrifix
