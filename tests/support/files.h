#pragma once
// Reading a whole file in a test: its bytes, line ends and all (empty when it cannot be read).
#include <fstream>
#include <sstream>
#include <string>

namespace test_support {

inline std::string File_Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace test_support
