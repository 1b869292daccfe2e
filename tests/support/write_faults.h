#pragma once
// Writers under failing writes: a write that fails half-way or at the final rename leaves the
// old file as it was and tells the user; without the fault the same writer replaces the file.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/recording.h"
#include "common/text_file.h"
#include "tests/support/files.h"

namespace test_support {

using FaultyWriter = std::function<bool(const std::string& path, suite::Dialogs& dialogs,
                                        const suite::WriteFaults* faults)>;

inline void Expect_Old_File_Kept(const std::string& path, const FaultyWriter& write) {
  for (const bool at_rename : {false, true}) {
    SCOPED_TRACE(path + (at_rename ? " at the rename" : " half-way"));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "old contents";
    suite::WriteFaults faults;
    if (at_rename)
      faults.fail_on_rename = true;
    else
      faults.fail_after_bytes = 7;
    suite::RecordingDialogs dialogs;
    EXPECT_FALSE(write(path, dialogs, &faults));
    EXPECT_EQ(File_Bytes(path), "old contents");
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{suite::Write_Error_Text(path)});
    EXPECT_TRUE(write(path, dialogs, nullptr));
    EXPECT_NE(File_Bytes(path), "old contents");
  }
}

}  // namespace test_support
