/*
 * Checks the text file layer: line reading, the binary-content test, atomic saving and the open
 * and save dialog loops. Read_Text_Lines returns an empty optional on any failure, and otherwise
 * returns lines split at CRLF, LF or CR. Write_File_Atomically leaves the old file and no
 * temporary in place when it fails. The dialog loops are driven by RecordingDialogs, which hands
 * out queued file names and answers and logs every message. The later tests feed devices, a pipe,
 * a directory and symbolic links to the readers and writers.
 */
#include "common/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "common/recording.h"

namespace suite {
namespace {

// Names are fixed, so each run overwrites the files of the last one in the shared temporary
// directory.
std::string Temp_Path(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("suite_tf_" + name)).string();
}

TEST(TextFile, ReadsEveryLineEnd) {
  const auto p = Temp_Path("ends.txt");
  { std::ofstream(p, std::ios::binary) << "a\r\nb\nc\rd"; }
  auto lines = Read_Text_Lines(p);
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_FALSE(Read_Text_Lines(Temp_Path("missing.txt")));
}

TEST(TextFile, BinaryContentIsNoTextFile) {
  struct Case {
    const char* name;
    std::string bytes;
    bool text;
  };
  // Tab, form feed, vertical tab and byte 0x1A pass as text, and so do bytes above 127. A NUL or
  // other control byte marks the file as binary, even after fifty letters.
  const Case cases[] = {
      {"crlf.euc", "1 0 0 10 10 100 North\r\n2 3 4 20 20 200\r\n", true},
      {"tabs.txt", "a\tb\fc\vd\x1a", true},
      {"empty.txt", "", true},
      {"latin1.txt", "S\xe3o Paulo\n", true},
      {"png.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), false},
      {"nul.txt", std::string("1 2 3\n\0", 7), false},
      {"controls.bin", std::string(50, 'a') + "\x01\x02\x03\x04", false},
  };
  for (const Case& c : cases) {
    const auto p = Temp_Path(c.name);
    { std::ofstream(p, std::ios::binary) << c.bytes; }
    EXPECT_EQ(Looks_Like_Text(p), c.text) << c.name;
  }
  EXPECT_TRUE(Looks_Like_Text(Temp_Path("missing.txt")));  // reading it reports the fault
  // Only the last path component appears in the message.
  EXPECT_EQ(Not_Text_File_Message("/x/y/map.png"),
            "File [map.png] is not a text data file (it holds binary data, such as a "
            "picture).\rPlease choose another file.");
}

TEST(TextFile, FailedWriteKeepsTheOldFile) {
  const auto p = Temp_Path("keep.txt");
  ASSERT_TRUE(Write_File_Atomically(p, "old\r\n"));
  // fail_after_bytes cuts the write short, and fail_on_rename lets the whole write succeed but
  // fails the final rename.
  WriteFaults half;
  half.fail_after_bytes = 3;
  EXPECT_FALSE(Write_File_Atomically(p, "new content\r\n", &half));
  WriteFaults rename;
  rename.fail_on_rename = true;
  EXPECT_FALSE(Write_File_Atomically(p, "new content\r\n", &rename));
  EXPECT_EQ(*Read_Text_Lines(p), std::vector<std::string>{"old"});
  // Neither failure leaves the ".tmp~" temporary beside the target.
  EXPECT_FALSE(File_Exists(p + ".tmp~"));
  EXPECT_FALSE(Write_File_Atomically("/nonexistent-dir/x.txt", "x"));
}

TEST(TextFile, OpenLoopRetriesMissingFilesAndSaveLoopAsksToReplace) {
  const auto existing = Temp_Path("exists.txt");
  ASSERT_TRUE(Write_File_Atomically(existing, "x"));
  RecordingDialogs d;
  // Names are handed out in order: the missing one gives one message, then the existing one is
  // returned.
  d.file_names = {Temp_Path("nope.txt"), existing};
  EXPECT_EQ(Choose_Existing_File(d, {}), existing);
  ASSERT_EQ(d.log.size(), 1u);
  EXPECT_EQ(d.log[0].text, "File [" + Temp_Path("nope.txt") + "] does not exist... Try again.");

  RecordingDialogs s;
  // The first replace question is answered No, so the loop asks for another name. The second is
  // answered Yes, and the third name is never used.
  s.file_names = {existing, existing, std::nullopt};
  s.answers = {false, true};
  EXPECT_EQ(Choose_Save_File(s, {}), existing);
  EXPECT_EQ(s.log.size(), 2u);
  EXPECT_EQ(s.log[0].text, "File [" + existing + "] exists.... Do you want to replace it?");
  RecordingDialogs c;
  // With no names queued the dialog yields none and the loop gives up with nullopt.
  EXPECT_EQ(Choose_Save_File(c, {}), std::nullopt);
}

}  // namespace
}  // namespace suite

namespace suite {
namespace {

// Paths that are no regular file: reading them would never end, block or fail half-way.
std::vector<std::string> Odd_Inputs() {
  const std::string fifo = Temp_Path("fifo");
  // The old pipe is removed first because mkfifo fails when the path exists.
  std::filesystem::remove(fifo);
  // EXPECT rather than ASSERT, since a gtest ASSERT cannot be used in a function that returns a
  // value.
  EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  return {"/dev/zero", "/dev/urandom", "/dev/null", fifo,
          std::filesystem::temp_directory_path().string()};
}

TEST(TextFile, ReadersTakeRegularFilesOnlyAndStopWhereAsked) {
  for (const std::string& path : Odd_Inputs()) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(Read_Text_Lines(path));
    EXPECT_FALSE(LineReader(path).Open());
  }
  const auto p = Temp_Path("long.txt");
  {
    std::ofstream out(p, std::ios::binary);
    for (int k = 0; k < 1000; ++k) out << k << "\r\n";
    out << std::string(100000, 'x') << "\r\n";
  }
  EXPECT_EQ(*Read_Text_Lines(p, 3), (std::vector<std::string>{"0", "1", "2"}));
  // The arguments cap the line count at 5000 and each line at 10 characters, so all 1001 lines
  // come back and the long one is cut.
  const auto all = Read_Text_Lines(p, 5000, 10);
  ASSERT_EQ(all->size(), 1001u);
  EXPECT_EQ(all->back(), std::string(10, 'x'));  // the rest of a long line is dropped
}

TEST(TextFile, SaveWritesThroughALinkAndIntoADevice) {
  const auto target = Temp_Path("target.txt");
  const auto link = Temp_Path("link.txt");
  std::filesystem::remove(link);
  ASSERT_TRUE(Write_File_Atomically(target, "old\r\n"));
  // Owner-only permissions are set so the check below shows that replacing through the link keeps
  // them.
  std::filesystem::permissions(
      target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::create_symlink(target, link);
  ASSERT_TRUE(Write_File_Atomically(link, "new\r\n"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(*Read_Text_Lines(target), std::vector<std::string>{"new"});
  EXPECT_EQ(std::filesystem::status(target).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  // A dangling link creates its target.
  std::filesystem::remove(target);
  ASSERT_TRUE(Write_File_Atomically(link, "again\r\n"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(*Read_Text_Lines(target), std::vector<std::string>{"again"});

  // A device is written in place, and a full one says so.
  EXPECT_TRUE(Write_File_Atomically("/dev/null", "x\r\n"));
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_FALSE(Write_File_Atomically("/dev/full", "x\r\n"));
  }
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));

  // A pipe or a directory is never replaced.
  const auto fifo = Temp_Path("fifo_out");
  std::filesystem::remove(fifo);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A pipe and a directory are refused and left as they were.
  EXPECT_FALSE(Write_File_Atomically(fifo, "x"));
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_FALSE(Write_File_Atomically(std::filesystem::temp_directory_path().string(), "x"));
}

}  // namespace
}  // namespace suite
