#pragma once
// Small matrices and files for the matrifix tests.
#include <string>
#include <vector>

#include "matrifix/matrix_state.h"

namespace matrifix::fixture {

using Matrix = std::vector<std::vector<Int32>>;

// A state holding `m` (row r of `m` is row r + 1 of DIST), saved.
MatrixState Make_State(const Matrix& m);
// DIST as rows 1..n without the unused row and column 0.
Matrix Cells(const MatrixState& s);
// A path in the temporary directory, unique to this test program's process; removed first.
std::string Temp_Path(const std::string& name);
void Write_Lines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace matrifix::fixture
