#include "common/text_file.h"

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace suite {

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buf;
  buf << in.rdbuf();
  if (in.bad()) return std::nullopt;
  const std::string data = buf.str();
  std::vector<std::string> lines;
  std::string cur;
  for (std::size_t k = 0; k < data.size(); ++k) {
    const char c = data[k];
    if (c == '\r' || c == '\n') {
      lines.push_back(cur);
      cur.clear();
      if (c == '\r' && k + 1 < data.size() && data[k + 1] == '\n') ++k;
    } else {
      cur.push_back(c);
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

bool WriteFileAtomically(const std::string& path, std::string_view content,
                         const WriteFaults* faults) {
  const std::string tmp = path + ".tmp~";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = true;
  std::size_t n = content.size();
  if (faults && faults->fail_after_bytes < n) {
    n = faults->fail_after_bytes;
    ok = false;
  }
  if (n > 0 && std::fwrite(content.data(), 1, n, f) != n) ok = false;
  if (std::fflush(f) != 0) ok = false;
  if (ok && ::fsync(fileno(f)) != 0) ok = false;
  if (std::fclose(f) != 0) ok = false;
  if (ok && faults && faults->fail_on_rename) ok = false;
  if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) std::remove(tmp.c_str());
  return ok;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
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

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::string BaseName(const std::string& path) {
  const auto p = path.find_last_of("/\\");
  return p == std::string::npos ? path : path.substr(p + 1);
}

std::optional<std::string> ChooseExistingFile(Dialogs& dialogs, const FileDialogRequest& request) {
  for (;;) {
    auto name = dialogs.OpenFileName(request);
    if (!name) return std::nullopt;
    if (FileExists(*name)) return name;
    dialogs.Error("File [" + *name + "] does not exist... Try again.");
  }
}

std::optional<std::string> ChooseSaveFile(Dialogs& dialogs, const FileDialogRequest& request,
                                          bool question_on_own_line) {
  const std::string between = question_on_own_line ? " \r" : " ";
  for (;;) {
    auto name = dialogs.SaveFileName(request);
    if (!name) return std::nullopt;
    if (!FileExists(*name)) return name;
    if (dialogs.AskYesNo(MessageKind::Confirmation, "File [" + *name + "] exists...." + between +
                                                        "Do you want to replace it?"))
      return name;
  }
}

std::string WriteErrorText(const std::string& name) {
  return "SERIOUS ERROR WRITING FILE [" + name + "]" + "\r" +
         "Suggest you DELETE the file and NOT use it" + "\r" + "Probable causes are:" + "\r" +
         " (1) insufficient room on the disk and/or" + "\r" + " (2) a write-protected disk";
}

void ShowWriteError(Dialogs& dialogs, const std::string& name) {
  dialogs.Beep();
  dialogs.Warning(WriteErrorText(name));
}

}  // namespace suite
