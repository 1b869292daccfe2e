/*
 * Reads and writes distance files: one integer per line, in column order. Read_Distance_Matrix
 * zeroes the matrix, reads the lines and parses each with Parse_Distance_Line. It refuses
 * out-of-range values through Distance_Value_Fault and reports the first problem through dialogs.
 * Distance_File_Text writes the same order back.
 */
#include "common/distance_file.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "common/text_file.h"

namespace suite {

bool Distance_Count_Matches(long long lines, long long nodes, long long max_nodes) {
  // E.g. 3 nodes match only a 9-line file; 0 or a negative node count never matches.
  return nodes > 0 && nodes <= max_nodes && lines == nodes * nodes;
}

std::optional<Int32> Parse_Distance_Line(std::string_view line) {
  std::size_t k = line.find_first_not_of(" \t");
  if (k == std::string_view::npos) return std::nullopt;
  std::size_t end = line.find_first_of(" \t", k);
  if (end == std::string_view::npos) end = line.size();
  std::string_view token = line.substr(k, end - k);
  // std::from_chars accepts no '+', so one leading plus is dropped. "+-5" and a lone "+" keep
  // theirs and are refused.
  if (token.size() > 1 && token[0] == '+' && token[1] != '-') token.remove_prefix(1);
  std::int64_t value = 0;
  const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  // The whole token must be consumed, so "12x" or "1.5" gives nothing.
  if (ec != std::errc() || ptr != token.data() + token.size()) return std::nullopt;
  if (value < std::numeric_limits<Int32>::min() || value > std::numeric_limits<Int32>::max())
    return std::nullopt;
  return static_cast<Int32>(value);
}

std::string Distance_Value_Fault(Int32 value, long long line, const std::string& file_name) {
  if (value >= 0 && value <= kLargestDistance) return {};
  const std::string text = "Cannot read line " + std::to_string(line) + " of file [" + file_name +
                           "]: \"" + std::to_string(value) + "\" is ";
  if (value < 0) return text + "negative (distances are 0 or more)";
  return text + "out of range (distances are 0 to " + std::to_string(kLargestDistance) + ")";
}

DistanceReadResult Read_Distance_Matrix(const std::string& path, const std::string& file_name,
                                        std::span<Int32* const> rows, int n, Dialogs& dialogs) {
  // The cells are zeroed first so that an early return leaves every unread cell at 0.
  for (int r = 1; r <= n; ++r) std::fill(rows[r] + 1, rows[r] + n + 1, 0);
  DistanceReadResult result;
  const long long total = static_cast<long long>(n) * n;
  // One integer per line: the n * n lines of the matrix and nothing more are read.
  const auto lines = Read_Text_Lines(path, static_cast<std::size_t>(total), 256);
  for (long long k = 0; k < total; ++k) {
    // A file that could not be read, a file with too few lines and an unparsable line all end with
    // the same count message.
    const auto v = lines && k < static_cast<long long>(lines->size())
                       ? Parse_Distance_Line((*lines)[k])
                       : std::nullopt;
    if (!v) {
      dialogs.Error(kDistanceCountMessage);
      return result;
    }
    const std::string fault = Distance_Value_Fault(*v, k + 1, file_name);
    if (!fault.empty()) {
      dialogs.Error(fault);
      return result;
    }
    // Value k goes to row k mod n + 1, column k div n + 1. With n = 3, k = 1 lands in rows[2][1]
    // and k = 3 in rows[1][2].
    rows[k % n + 1][k / n + 1] = *v;
    if (k == 0 || *v > result.largest) result.largest = *v;
  }
  result.complete = true;
  return result;
}

std::string Distance_File_Text(std::span<const Int32* const> rows, int n) {
  std::string out;
  out.reserve(static_cast<std::size_t>(n) * n * 8);
  char buf[16];
  // Column by column, the order the reader uses, so that an asymmetric matrix survives a
  // write and a read.
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      // An Int32 needs at most 11 characters, so the 16-byte buffer always suffices.
      const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, rows[r][c]);
      out.append(buf, end);
      out += "\r\n";
    }
  }
  return out;
}

}  // namespace suite
