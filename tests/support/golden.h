#pragma once
// Output against a pinned file kept with the tests. With SUITE_UPDATE_GOLDEN set in the
// environment the file is rewritten from the output first (review the diff before committing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/files.h"

namespace test_support {

inline void Expect_Golden(const std::filesystem::path& path, const std::string& text) {
  if (std::getenv("SUITE_UPDATE_GOLDEN") != nullptr) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  if (!std::filesystem::exists(path)) {
    ADD_FAILURE() << "golden file missing: " << path.string();
    return;
  }
  EXPECT_EQ(text, File_Bytes(path.string())) << "golden file " << path.string();
}

}  // namespace test_support
