#pragma once
// Writing the matrix as a distance file, and the save dialog and messages of the equation and
// cell forms.
#include <string>

#include "common/interaction.h"
#include "common/text_file.h"
#include "matrifix/matrix_state.h"

namespace matrifix {

// The save dialog of the equation and cell forms: their own filter list, the data file's
// extension with its last letter replaced by "D" as default extension (".EUC" gives "EUD"),
// and filter index 1..4 for ".EUC", ".GRT", ".MAN", ".NET", 5 otherwise.
suite::FileDialogRequest Matrix_Save_Request(const std::string& data_ext);

// Writes the matrix column by column (for c = 1..n, for r = 1..n) atomically: a failed write
// leaves any old file as it was. False on failure. `faults` lets tests break the write.
bool Write_Matrix_File(const MatrixState& s, const std::string& path,
                       const suite::WriteFaults* faults = nullptr);

std::string Written_Message(const std::string& name, long long records);
std::string Write_Failed_Message(const std::string& name);

// Writes the matrix and reports it: the records message (information) and MATRIX_SAVED set,
// or the fatal-error message (warning) and MATRIX_SAVED cleared. True when written.
bool Write_And_Report(MatrixState& s, const std::string& path, suite::Dialogs& dialogs,
                      const suite::WriteFaults* faults = nullptr);

// The save question of the equation and cell forms (see suite::Ask_Distance_File_Name) with
// Matrix_Save_Request: the chosen name, empty for none.
std::string Ask_Matrix_File_Name(const MatrixState& s, suite::Dialogs& dialogs);

}  // namespace matrifix
