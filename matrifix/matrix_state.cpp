/*
 * The matrix is kept one row and one column larger than Numbnodes so indices run from 1. Row 0 is
 * emptied by Resize_Matrix and is the only row Free_Matrix leaves.
 */
#include "matrifix/matrix_state.h"

#include "common/distance_file.h"

namespace matrifix {

void Resize_Matrix(MatrixState& s, int n) {
  s.DIST.assign(n + 1, std::vector<Int32>(n + 1, 0));
  s.DIST[0].clear();
  s.Numbnodes = n;
}

void Free_Matrix(MatrixState& s) {
  s.DIST.assign(1, {});
  s.DIST.shrink_to_fit();
  s.Numbnodes = 0;
}

std::vector<Int32*> Matrix_Rows(MatrixState& s) {
  return suite::Row_Pointers(s.DIST, s.Numbnodes);
}

std::vector<const Int32*> Matrix_Rows(const MatrixState& s) {
  return suite::Row_Pointers(s.DIST, s.Numbnodes);
}

}  // namespace matrifix
