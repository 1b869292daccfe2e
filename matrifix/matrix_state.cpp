#include "matrifix/matrix_state.h"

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
  std::vector<Int32*> rows(s.Numbnodes + 1, nullptr);
  for (int r = 1; r <= s.Numbnodes; ++r) rows[r] = s.DIST[r].data();
  return rows;
}

std::vector<const Int32*> Matrix_Rows(const MatrixState& s) {
  std::vector<const Int32*> rows(s.Numbnodes + 1, nullptr);
  for (int r = 1; r <= s.Numbnodes; ++r) rows[r] = s.DIST[r].data();
  return rows;
}

}  // namespace matrifix
