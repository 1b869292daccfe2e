/*
 * Writes single cell values into DIST; a change only marks the matrix unsaved until
 * Save_Cell_Changes writes it.
 */
#include "matrifix/cell_change.h"

#include "matrifix/matrix_file.h"

namespace matrifix {

void Change_Cell(MatrixState& s, int r, int c, Int32 value) {
  s.DIST.at(r).at(c) = value;
  s.MATRIX_SAVED = false;
}

void Save_Cell_Changes(MatrixState& s, suite::Dialogs& dialogs, const suite::WriteFaults* faults) {
  const std::string name = Ask_Matrix_File_Name(s, dialogs);
  if (!name.empty()) Write_And_Report(s, name, dialogs, faults);
}

}  // namespace matrifix
