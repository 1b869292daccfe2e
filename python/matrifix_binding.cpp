/*
 * Exposes matrifix's two matrix changes to Python. State_Of copies a square NumPy matrix into a
 * fresh MatrixState with rows from 1, the equation transform or the cell changes run on that copy,
 * and Matrix_Of copies the result into a new array indexed from 0. Messages the engine shows go to
 * recording dialogs and come back as terminal text.
 */
#include "python/matrifix_binding.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <string>

#include "common/cli/command_line.h"
#include "common/recording.h"
#include "matrifix/cell_change.h"
#include "matrifix/equations.h"
#include "matrifix/matrix_state.h"

namespace locavant::python {

namespace py = pybind11;

namespace {

using Matrix = py::array_t<suite::Int32, py::array::c_style | py::array::forcecast>;

// A square matrix of matrifix's size into the state, rows and columns from 1.
matrifix::MatrixState State_Of(const Matrix& matrix) {
  // The shape is checked before the size: a 0 x 0 or 3 x 4 array is refused, a 1 x 1 array is
  // accepted.
  if (matrix.ndim() != 2 || matrix.shape(0) != matrix.shape(1) || matrix.shape(0) < 1)
    throw py::value_error("the distance matrix must be square and not empty");
  const int n = static_cast<int>(matrix.shape(0));
  if (n > matrifix::kMaxMatrixNodes)
    throw py::value_error("the distance matrix has " + std::to_string(n) + " nodes, more than " +
                          std::to_string(matrifix::kMaxMatrixNodes));
  matrifix::MatrixState s;
  matrifix::Resize_Matrix(s, n);
  const auto m = matrix.unchecked<2>();
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) s.DIST[r][c] = m(r - 1, c - 1);
  return s;
}

py::array_t<suite::Int32> Matrix_Of(const matrifix::MatrixState& s) {
  const py::ssize_t n = s.Numbnodes;
  py::array_t<suite::Int32> out({n, n});
  auto m = out.mutable_unchecked<2>();
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) m(r - 1, c - 1) = s.DIST[r][c];
  return out;
}

std::vector<std::string> Texts(const suite::RecordingDialogs& dialogs) {
  std::vector<std::string> texts;
  for (const auto& m : dialogs.log) texts.push_back(suite::cli::Terminal_Text(m.text));
  return texts;
}

py::tuple Transform(const Matrix& matrix, suite::Int32 coverage,
                    const std::vector<double>& equations, std::optional<suite::Int32> scale) {
  matrifix::MatrixState s = State_Of(matrix);
  // Prepares the state as showing the equation form does, before the given values are set over it.
  matrifix::Equation_Form_Show(s);
  if (equations.size() != static_cast<std::size_t>(matrifix::kEquationFields))
    throw py::value_error("twelve equation values are needed");
  // Each of the twelve values goes through the form's own field check, and the first refusal
  // becomes the ValueError.
  for (int field = 0; field < matrifix::kEquationFields; ++field)
    if (const auto fault = matrifix::Set_Equation_Field(s.EQUATIONS, field, equations[field]))
      throw py::value_error(*fault);
  if (scale && (*scale < matrifix::kScaleDistanceLow || *scale > matrifix::kScaleDistanceHigh))
    throw py::value_error("scale: must be " + std::to_string(matrifix::kScaleDistanceLow) + " to " +
                          std::to_string(matrifix::kScaleDistanceHigh));
  s.COVERAGE_DISTANCE = coverage;
  // None means no scaling: SCALE_DISTANCES is false and the scale keeps kDefaultScaleDistance.
  s.SCALE_DISTANCE = scale.value_or(matrifix::kDefaultScaleDistance);
  s.SCALE_DISTANCES = scale.has_value();
  suite::RecordingDialogs dialogs;
  bool done = false;
  {
    py::gil_scoped_release unlocked;
    // The GIL is released only while Transform_Matrix runs on the C++ copy.
    done = matrifix::Transform_Matrix(s, dialogs);
  }
  // A refusal raises the last recorded message, or "refused" when none was shown.
  if (!done) throw py::value_error(Texts(dialogs).empty() ? "refused" : Texts(dialogs).back());
  return py::make_tuple(Matrix_Of(s), Texts(dialogs));
}

py::array_t<suite::Int32> Set_Cells(const Matrix& matrix,
                                    const std::vector<std::tuple<int, int, long long>>& cells) {
  matrifix::MatrixState s = State_Of(matrix);
  for (const auto& [r, c, v] : cells) {
    // Values arrive as long long and are range-checked before narrowing to Int32. An out-of-range
    // cell raises at once, and the cells already changed were changed only on the copy, which is
    // dropped.
    if (r < 1 || r > s.Numbnodes || c < 1 || c > s.Numbnodes || v < matrifix::kCellValueLow ||
        v > matrifix::kCellValueHigh)
      throw py::value_error("cell (" + std::to_string(r) + ", " + std::to_string(c) +
                            "): row and column must be 1.." + std::to_string(s.Numbnodes) +
                            " and the value " + std::to_string(matrifix::kCellValueLow) + ".." +
                            std::to_string(matrifix::kCellValueHigh) + ", not " +
                            std::to_string(v));
    // Cells are applied one at a time in list order through the same routine as the cell form.
    matrifix::Change_Cell(s, r, c, static_cast<suite::Int32>(v));
  }
  return Matrix_Of(s);
}

}  // namespace

void Add_Matrifix(py::module_& m) {
  m.def("matrifix_transform", &Transform, py::arg("matrix"), py::arg("coverage"),
        py::arg("equations"), py::arg("scale"),
        "The four distance equations (twelve values, row by row) applied to a square matrix, "
        "scaled to `scale` unless None; the new matrix and the messages.");
  m.def("matrifix_set_cells", &Set_Cells, py::arg("matrix"), py::arg("cells"),
        "The matrix with cells (row, column, value), numbered from 1, replaced.");
}

}  // namespace locavant::python
