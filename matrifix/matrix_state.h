#pragma once
// The state of matrifix: the square distance matrix and what the equation form keeps between
// visits. One instance, created by main and passed by reference.
#include <string>
#include <vector>

#include "common/distance_transform.h"
#include "common/types.h"

namespace matrifix {

using suite::Extended;
using suite::Int32;

// Demand nodes and extra candidate sites together.
inline constexpr int kMaxMatrixNodes = 700;
inline constexpr Int32 kDefaultScaleDistance = 10000;

struct MatrixState {
  int Numbnodes = 0;
  // DIST[r][c], r and c = 1..Numbnodes (row and column 0 unused).
  std::vector<std::vector<Int32>> DIST = std::vector<std::vector<Int32>>(1);

  // What was loaded.
  char METRIC = 'E';
  std::string DATA_EXT = ".EUC";
  std::string MAIN_FILE_NAME, EXTRA_FILE_NAME, DIST_FILE_NAME;
  bool COMPUTE_DISTANCES = true;

  // The equation form's values; the coverage distance keeps its last value while the program
  // runs, the others are set again whenever the form is shown.
  Int32 COVERAGE_DISTANCE = 0;
  suite::EquationTable EQUATIONS{};
  Int32 SCALE_DISTANCE = kDefaultScaleDistance;
  bool SCALE_DISTANCES = true;

  bool MATRIX_SAVED = true;        // false after a change not yet written
  bool EQUATIONS_ENABLED = false;  // the twelve equation fields may be edited
};

// True once a matrix is held.
inline bool Data_Loaded(const MatrixState& s) {
  return s.Numbnodes > 0;
}
// A fresh n x n matrix of zeros; Numbnodes := n.
void Resize_Matrix(MatrixState& s, int n);
// Releases the matrix rows; Numbnodes := 0.
void Free_Matrix(MatrixState& s);
// Row pointers for the shared matrix routines: rows[r] points at DIST[r] (rows[0] unused).
std::vector<Int32*> Matrix_Rows(MatrixState& s);
std::vector<const Int32*> Matrix_Rows(const MatrixState& s);

}  // namespace matrifix
