#pragma once
// What the reader fuzz targets share: the input written to a file (the readers take paths), a
// split of one input into two files, and a small solved problem to read into.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

namespace fuzz {

// A file of this process holding `bytes` (in memory-backed /dev/shm when there is one).
inline std::string Input_File(std::string_view bytes, const char* tag) {
  static const std::string dir = [] {
    std::ifstream probe("/dev/shm/.");
    return std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
  }();
  const std::string path = dir + "/suite-fuzz-" + std::to_string(getpid()) + "-" + std::string(tag);
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Two inputs from one: split at the first form feed, or in the middle when there is none.
inline std::pair<std::string_view, std::string_view> Split(std::string_view all) {
  std::size_t cut = all.find('\f');
  if (cut == std::string_view::npos)
    return {all.substr(0, all.size() / 2), all.substr(all.size() / 2)};
  return {all.substr(0, cut), all.substr(cut + 1)};
}

}  // namespace fuzz
