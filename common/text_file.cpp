#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace suite {

LineReader::LineReader(const std::string& path, std::size_t max_line_chars)
    : max_line_chars_(max_line_chars) {
  // Non-blocking, so that opening a FIFO without a writer does not wait; the descriptor is kept
  // only for a regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

LineReader::~LineReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool LineReader::Fill() {
  if (eof_ || failed_ || fd_ < 0) return false;
  buffer_.erase(0, pos_);
  pos_ = 0;
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd_, chunk, sizeof chunk);
    if (n > 0) {
      buffer_.append(chunk, static_cast<std::size_t>(n));
      return true;
    }
    if (n == 0) {
      eof_ = true;
      return false;
    }
    if (errno != EINTR) {
      failed_ = true;
      return false;
    }
  }
}

std::optional<std::string> LineReader::Next() {
  if (fd_ < 0) return std::nullopt;
  std::string line;
  bool any = false;
  for (;;) {
    if (pos_ >= buffer_.size() && !Fill()) {
      if (failed_) return std::nullopt;
      return any && !line.empty() ? std::optional<std::string>(line) : std::nullopt;
    }
    any = true;
    const char c = buffer_[pos_++];
    if (c == '\r' || c == '\n') {
      if (c == '\r') {
        if (pos_ >= buffer_.size()) Fill();
        if (pos_ < buffer_.size() && buffer_[pos_] == '\n') ++pos_;
      }
      return line;
    }
    if (line.size() < max_line_chars_) line.push_back(c);
  }
}

std::optional<std::vector<std::string>> Read_Text_Lines(const std::string& path,
                                                        std::size_t max_lines,
                                                        std::size_t max_line_chars) {
  LineReader reader(path, max_line_chars);
  if (!reader.Open()) return std::nullopt;
  std::vector<std::string> lines;
  while (lines.size() < max_lines) {
    auto line = reader.Next();
    if (!line) break;
    lines.push_back(std::move(*line));
  }
  if (reader.Failed()) return std::nullopt;
  return lines;
}

namespace {

// The file a save really writes: a symbolic link is followed to its target (which need not
// exist yet), so the link stays a link.
std::string Resolve_Links(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path p(path);
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(p, ec)) break;
    const fs::path target = fs::read_symlink(p, ec);
    if (ec) break;
    p = target.is_absolute() ? target : p.parent_path() / target;
  }
  return p.string();
}

// Writes all of `data` to `fd`, retrying short writes; false on any error.
bool Write_All(int fd, const char* data, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, data, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    data += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

// The bytes a save writes: all of `content`, or the part a test lets through.
std::size_t Bytes_To_Write(std::string_view content, const WriteFaults* faults, bool& ok) {
  if (faults && faults->fail_after_bytes < content.size()) {
    ok = false;
    return faults->fail_after_bytes;
  }
  return content.size();
}

// A character device (a terminal, /dev/null, /dev/full) cannot be replaced by renaming; it is
// written in place and every step is checked, so a full device reports the failure.
bool Write_In_Place(const std::string& path, std::string_view content, const WriteFaults* faults) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = true;
  const std::size_t n = Bytes_To_Write(content, faults, ok);
  if (!Write_All(fd, content.data(), n)) ok = false;
  if (::close(fd) != 0) ok = false;
  return ok;
}

}  // namespace

bool Write_File_Atomically(const std::string& path, std::string_view content,
                           const WriteFaults* faults) {
  const std::string target = Resolve_Links(path);
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && S_ISCHR(st.st_mode)) return Write_In_Place(target, content, faults);
  // Directories, pipes, sockets and block devices are never overwritten by a save.
  if (exists && !S_ISREG(st.st_mode)) return false;

  const std::string tmp = target + ".tmp~";
  ::unlink(tmp.c_str());  // a stale temporary of an earlier failure (or a planted link)
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = true;
  // The replacement keeps the permissions of the file it replaces.
  if (exists && ::fchmod(fd, st.st_mode & 07777) != 0) ok = false;
  const std::size_t n = Bytes_To_Write(content, faults, ok);
  if (ok && !Write_All(fd, content.data(), n)) ok = false;
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && faults && faults->fail_on_rename) ok = false;
  if (ok && std::rename(tmp.c_str(), target.c_str()) != 0) ok = false;
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

std::string Join_CrLf(const std::vector<std::string>& lines) {
  std::size_t total = 0;
  for (const auto& l : lines) total += l.size() + 2;
  std::string out;
  out.reserve(total);
  for (const auto& l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

bool Looks_Like_Text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return true;
  char buffer[4096];
  in.read(buffer, sizeof buffer);
  const std::streamsize n = in.gcount();
  std::streamsize odd = 0;
  for (std::streamsize i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(buffer[i]);
    if (c == 0) return false;
    const bool blank = c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    // 0x1A ends some old text files.
    if ((c < 0x20 && !blank && c != 0x1A) || c == 0x7F) ++odd;
  }
  return odd * 100 <= n;
}

std::string Not_Text_File_Message(const std::string& path) {
  return "File [" + Base_Name(path) +
         "] is not a text data file (it holds binary data, such as a picture)." +
         "\rPlease choose another file.";
}

bool File_Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::string Base_Name(const std::string& path) {
  const auto p = path.find_last_of("/\\");
  return p == std::string::npos ? path : path.substr(p + 1);
}

std::optional<std::string> Choose_Existing_File(Dialogs& dialogs,
                                                const FileDialogRequest& request) {
  for (;;) {
    auto name = dialogs.Open_File_Name(request);
    if (!name) return std::nullopt;
    if (File_Exists(*name)) return name;
    dialogs.Error("File [" + *name + "] does not exist... Try again.");
  }
}

std::optional<std::string> Choose_Save_File(Dialogs& dialogs, const FileDialogRequest& request,
                                            bool question_on_own_line) {
  const std::string between = question_on_own_line ? " \r" : " ";
  for (;;) {
    auto name = dialogs.Save_File_Name(request);
    if (!name) return std::nullopt;
    if (!File_Exists(*name)) return name;
    if (dialogs.Ask_Yes_No(MessageKind::Confirmation, "File [" + *name + "] exists...." + between +
                                                          "Do you want to replace it?"))
      return name;
  }
}

std::string Write_Error_Text(const std::string& name) {
  return "SERIOUS ERROR WRITING FILE [" + name + "]" + "\r" +
         "Suggest you DELETE the file and NOT use it" + "\r" + "Probable causes are:" + "\r" +
         " (1) insufficient room on the disk and/or" + "\r" + " (2) a write-protected disk";
}

void Show_Write_Error(Dialogs& dialogs, const std::string& name) {
  dialogs.Beep();
  dialogs.Warning(Write_Error_Text(name));
}

}  // namespace suite
