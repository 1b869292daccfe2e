/*
 * Checks, before a tool reads or writes anything, whether a path can serve as input or output,
 * returning the message for the user or an empty text.
 */
#include "common/cli/exit_codes.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace suite::cli {

namespace fs = std::filesystem;

std::string Input_Path_Fault(const std::string& path) {
  std::error_code ec;
  // The error code keeps status from throwing; a path whose status cannot be read has an unknown
  // type, which exists treats as missing.
  const fs::file_status st = fs::status(path, ec);
  if (!fs::exists(st)) return "File [" + path + "] does not exist";
  if (fs::is_directory(st)) return "File [" + path + "] is a directory, not a file";
  if (!fs::is_regular_file(st)) return "File [" + path + "] is not a regular file";
  // access tests read permission for the process's real user.
  if (access(path.c_str(), R_OK) != 0) return "File [" + path + "] cannot be read";
  return {};
}

std::string Output_Path_Fault(const std::string& path) {
  const std::string head = "Cannot write file [" + path + "]: ";
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (fs::is_directory(st)) return head + "it is a directory";
  if (fs::exists(st) && !fs::is_regular_file(st)) return head + "it is not a regular file";
  fs::path folder = fs::path(path).parent_path();
  // A bare file name lies in the current folder.
  if (folder.empty()) folder = ".";
  if (!fs::is_directory(folder, ec))
    return head + "folder [" + folder.string() + "] does not exist";
  // The file is written beside itself and renamed over: the folder must take new files.
  if (access(folder.c_str(), W_OK) != 0 || (fs::exists(st) && access(path.c_str(), W_OK) != 0))
    return head + "permission denied";
  return {};
}

std::string Output_Paths_Fault(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    // An empty path stands for an output not asked for and is skipped.
    if (path.empty()) continue;
    if (std::string fault = Output_Path_Fault(path); !fault.empty()) return fault;
  }
  return {};
}

}  // namespace suite::cli
