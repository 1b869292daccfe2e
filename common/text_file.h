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

// Reads a text file into lines, accepting CR LF, LF or a lone CR as line end. A final line
// without a line end counts as a line. Nothing when the file cannot be opened or read.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);

// Faults a test can inject into WriteFileAtomically.
struct WriteFaults {
  std::size_t fail_after_bytes = std::numeric_limits<std::size_t>::max();
  bool fail_on_rename = false;
};

// Writes `content` to a temporary file beside `path` and renames it over `path`, so an existing
// file survives any failure. False on failure (the temporary file is removed).
bool WriteFileAtomically(const std::string& path, std::string_view content,
                         const WriteFaults* faults = nullptr);

// Joins lines with CR LF after each one, as every file of the suite is written.
std::string JoinCrLf(const std::vector<std::string>& lines);

bool FileExists(const std::string& path);
// The name without its directory.
std::string BaseName(const std::string& path);

// Open dialog that repeats with "File [name] does not exist... Try again." until an existing
// file is chosen; nothing when cancelled.
std::optional<std::string> ChooseExistingFile(Dialogs& dialogs, const FileDialogRequest& request);
// Save dialog that asks "File [name] exists.... Do you want to replace it?" for an existing
// file and reopens on No; nothing when cancelled. Some forms put the question on a line of its
// own ("File [name] exists.... " and "Do you want to replace it?" parted by a carriage return).
std::optional<std::string> ChooseSaveFile(Dialogs& dialogs, const FileDialogRequest& request,
                                          bool question_on_own_line = false);

// The message shown (with a beep) when creating, writing or closing a file fails.
std::string WriteErrorText(const std::string& name);
void ShowWriteError(Dialogs& dialogs, const std::string& name);

}  // namespace suite
