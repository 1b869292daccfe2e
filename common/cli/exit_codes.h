#pragma once
// The exit codes of the three command-line tools and the words they use for a path they cannot
// use: the same fault gives the same code and the same message in every tool.
#include <string>
#include <vector>

namespace suite::cli {

enum ExitCode : int {
  kExitOk = 0,
  kExitUsage = 1,         // bad options
  kExitUnusableFile = 2,  // a file that cannot be used: an input that cannot be read, an output
                          // that cannot be written
  kExitFatal = 3,         // the run ended with a fatal error (no solution, nothing written)
};

// Why `path` cannot be read as an input file; empty when it is a readable regular file. A
// missing file, a directory or a FIFO, a file without read permission. Exit code:
// kExitUnusableFile.
std::string Input_Path_Fault(const std::string& path);

// Why a file cannot be written at `path`; empty when it can be (created or replaced). A
// directory, a FIFO or other special file, a missing folder, a file or folder without write
// permission. Checked before anything is read or written. Exit code: kExitUnusableFile.
std::string Output_Path_Fault(const std::string& path);
// The first fault of several output paths (empty ones are skipped).
std::string Output_Paths_Fault(const std::vector<std::string>& paths);

}  // namespace suite::cli
