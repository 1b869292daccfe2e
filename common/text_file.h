#pragma once
// Reading and writing the suite's plain-text files, and the file-dialog loops every program
// shares (the does-not-exist loop of opening, the replace question of saving).
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/interaction.h"

namespace suite {

// Reads a text file line by line, accepting CR LF, LF or a lone CR as line end; a final line
// without a line end counts as a line. Only regular files are opened (a pipe, a terminal or a
// device never ends or never answers), and a line keeps at most `max_line_chars` characters
// (the rest of it is read and dropped), so memory stays bounded whatever the input.
class LineReader {
 public:
  static constexpr std::size_t kDefaultLineChars = 65536;
  explicit LineReader(const std::string& path, std::size_t max_line_chars = kDefaultLineChars);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // The file is open: it exists, is a regular file and could be opened for reading.
  bool Open() const { return fd_ >= 0; }
  // The next line; nothing at the end of the file or after a read error (see Failed).
  std::optional<std::string> Next();
  bool Failed() const { return failed_; }

 private:
  bool Fill();
  int fd_ = -1;
  std::size_t max_line_chars_;
  std::string buffer_;
  std::size_t pos_ = 0;
  bool eof_ = false;
  bool failed_ = false;
};

// The first `max_lines` lines of a text file read with LineReader. Nothing when the file is not
// a regular file or cannot be opened or read.
std::optional<std::vector<std::string>> Read_Text_Lines(
    const std::string& path, std::size_t max_lines = std::numeric_limits<std::size_t>::max(),
    std::size_t max_line_chars = LineReader::kDefaultLineChars);

// Faults a test can inject into Write_File_Atomically.
struct WriteFaults {
  std::size_t fail_after_bytes = std::numeric_limits<std::size_t>::max();
  bool fail_on_rename = false;
};

// Writes `content` to a temporary file beside `path` and renames it over `path`, so an existing
// file survives any failure; the replacement keeps the old file's permissions. A symbolic link
// is followed and its target replaced (the link stays). A character device is written in place;
// any other file that is not a regular one (directory, pipe, socket, block device) is refused.
// Every write, the flush to disk and the close are checked. False on failure (the temporary file
// is removed).
bool Write_File_Atomically(const std::string& path, std::string_view content,
                           const WriteFaults* faults = nullptr);

// Joins lines with CR LF after each one, as every file of the suite is written.
std::string Join_CrLf(const std::vector<std::string>& lines);

bool File_Exists(const std::string& path);
// False when the start of the file shows binary content (a zero byte, or more than a few
// control characters that no text file holds): a picture, an archive, a program. True for text
// and for a file that cannot be read (reading it reports that).
bool Looks_Like_Text(const std::string& path);
// "File [name] is not a text data file ...": a file Looks_Like_Text refused.
std::string Not_Text_File_Message(const std::string& path);
// The name without its directory.
std::string Base_Name(const std::string& path);

// Open dialog that repeats with "File [name] does not exist... Try again." until an existing
// file is chosen; nothing when cancelled.
std::optional<std::string> Choose_Existing_File(Dialogs& dialogs, const FileDialogRequest& request);
// Save dialog that asks "File [name] exists.... Do you want to replace it?" for an existing
// file and reopens on No; nothing when cancelled. Some forms put the question on a line of its
// own ("File [name] exists.... " and "Do you want to replace it?" parted by a carriage return).
std::optional<std::string> Choose_Save_File(Dialogs& dialogs, const FileDialogRequest& request,
                                            bool question_on_own_line = false);

// The message shown (with a beep) when creating, writing or closing a file fails.
std::string Write_Error_Text(const std::string& name);
void Show_Write_Error(Dialogs& dialogs, const std::string& name);

}  // namespace suite
