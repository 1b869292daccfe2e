#include "common/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/recording.h"

namespace suite {
namespace {

std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("suite_tf_" + name)).string();
}

TEST(TextFile, ReadsEveryLineEnd) {
  const auto p = TempPath("ends.txt");
  { std::ofstream(p, std::ios::binary) << "a\r\nb\nc\rd"; }
  auto lines = ReadTextLines(p);
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_FALSE(ReadTextLines(TempPath("missing.txt")));
}

TEST(TextFile, FailedWriteKeepsTheOldFile) {
  const auto p = TempPath("keep.txt");
  ASSERT_TRUE(WriteFileAtomically(p, "old\r\n"));
  WriteFaults half;
  half.fail_after_bytes = 3;
  EXPECT_FALSE(WriteFileAtomically(p, "new content\r\n", &half));
  WriteFaults rename;
  rename.fail_on_rename = true;
  EXPECT_FALSE(WriteFileAtomically(p, "new content\r\n", &rename));
  EXPECT_EQ(*ReadTextLines(p), std::vector<std::string>{"old"});
  EXPECT_FALSE(FileExists(p + ".tmp~"));
  EXPECT_FALSE(WriteFileAtomically("/nonexistent-dir/x.txt", "x"));
}

TEST(TextFile, OpenLoopRetriesMissingFilesAndSaveLoopAsksToReplace) {
  const auto existing = TempPath("exists.txt");
  ASSERT_TRUE(WriteFileAtomically(existing, "x"));
  RecordingDialogs d;
  d.file_names = {TempPath("nope.txt"), existing};
  EXPECT_EQ(ChooseExistingFile(d, {}), existing);
  ASSERT_EQ(d.log.size(), 1u);
  EXPECT_EQ(d.log[0].text, "File [" + TempPath("nope.txt") + "] does not exist... Try again.");

  RecordingDialogs s;
  s.file_names = {existing, existing, std::nullopt};
  s.answers = {false, true};
  EXPECT_EQ(ChooseSaveFile(s, {}), existing);
  EXPECT_EQ(s.log.size(), 2u);
  EXPECT_EQ(s.log[0].text, "File [" + existing + "] exists.... Do you want to replace it?");
  RecordingDialogs c;
  EXPECT_EQ(ChooseSaveFile(c, {}), std::nullopt);
}

}  // namespace
}  // namespace suite
