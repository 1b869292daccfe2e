/*
 * Converts between test matrices indexed from 0 and MatrixState's DIST indexed from 1, and makes
 * temporary paths unique to the process plus CRLF text files for the matrifix tests.
 */
#include "matrix_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace matrifix::fixture {

MatrixState Make_State(const Matrix& m) {
  MatrixState s;
  Resize_Matrix(s, static_cast<int>(m.size()));
  for (std::size_t r = 0; r < m.size(); ++r)
    for (std::size_t c = 0; c < m.size(); ++c) s.DIST[r + 1][c + 1] = m[r][c];
  return s;
}

Matrix Cells(const MatrixState& s) {
  Matrix m(s.Numbnodes, std::vector<Int32>(s.Numbnodes));
  for (int r = 1; r <= s.Numbnodes; ++r)
    for (int c = 1; c <= s.Numbnodes; ++c) m[r - 1][c - 1] = s.DIST[r][c];
  return m;
}

std::string Temp_Path(const std::string& name) {
  const auto p = std::filesystem::temp_directory_path() /
                 ("matrifix_" + std::to_string(getpid()) + "_" + name);
  // Any leftover from an earlier run is deleted, so each test starts without the file.
  std::filesystem::remove(p);
  return p.string();
}

void Write_Lines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary);
  // Binary mode keeps the stream from translating line ends, so every line ends in exactly CR LF.
  for (const auto& l : lines) out << l << "\r\n";
}

}  // namespace matrifix::fixture
