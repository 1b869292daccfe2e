#include "locavant/problem/distance_file.h"

#include <charconv>
#include <limits>
#include <vector>

#include "common/distance.h"
#include "common/text_file.h"

namespace locavant {

bool Distance_Count_Matches(long long lines, long long nodes) {
  return nodes > 0 && nodes <= kMaxNodes && lines == nodes * nodes;
}

std::optional<Int32> Parse_Distance_Line(std::string_view line) {
  std::size_t k = line.find_first_not_of(" \t");
  if (k == std::string_view::npos) return std::nullopt;
  std::size_t end = line.find_first_of(" \t", k);
  if (end == std::string_view::npos) end = line.size();
  std::string_view token = line.substr(k, end - k);
  if (token.size() > 1 && token[0] == '+' && token[1] != '-') token.remove_prefix(1);
  std::int64_t value = 0;
  const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (ec != std::errc() || ptr != token.data() + token.size()) return std::nullopt;
  if (value < std::numeric_limits<Int32>::min() || value > std::numeric_limits<Int32>::max())
    return std::nullopt;
  return static_cast<Int32>(value);
}

bool Read_Distance_File(Problem& p, const std::string& path, suite::Dialogs& dialogs) {
  const int n = p.Numbnodes;
  for (int i = 1; i <= n; ++i) p.DIST[i].fill(0);
  p.MAX_DIST_READ = 0;
  const long long total = static_cast<long long>(n) * n;
  // One integer per line: the n * n lines of the matrix and nothing more are read.
  const auto lines = suite::ReadTextLines(path, static_cast<std::size_t>(total), 256);
  bool any = false;
  for (long long k = 0; k < total; ++k) {
    const auto v = lines && k < static_cast<long long>(lines->size())
                       ? Parse_Distance_Line((*lines)[k])
                       : std::nullopt;
    if (!v) {
      dialogs.Error(kDistanceCountMessage);
      p.STOP_RUN = true;
      return false;
    }
    p.DIST[k % n + 1][k / n + 1] = *v;
    if (!any || *v > p.MAX_DIST_READ) p.MAX_DIST_READ = *v;
    any = true;
  }
  return true;
}

bool Reload_Distances(Problem& p, suite::Dialogs& dialogs) {
  return Read_Distance_File(p, p.DIST_FILE_PATH, dialogs);
}

void Compute_Distances(Problem& p) {
  // Every metric is symmetric to the last bit (products commute, the cosine is even), so each
  // pair is computed once and mirrored; the loader's tests check the symmetry.
  const int n = p.Numbnodes;
  const bool great_circle = p.METRIC == 'G' || p.METRIC == 'g';
  std::vector<suite::GreatCirclePoint> gc;
  if (great_circle) {
    gc.resize(n + 1);
    for (int i = 1; i <= n; ++i)
      gc[i] = suite::GreatCirclePointOf(p.NODE[i].X_COORD, p.NODE[i].Y_COORD);
  }
  for (int i = 1; i <= n; ++i) {
    const NODE_RECORD& a = p.NODE[i];
    p.DIST[i][i] = 0;
    for (int j = i + 1; j <= n; ++j) {
      const NODE_RECORD& b = p.NODE[j];
      const double raw = great_circle
                             ? suite::GreatCircleBetween(gc[i], gc[j], p.EARTH_DIAMETER)
                             : suite::MetricDistance(p.METRIC, a.X_COORD, a.Y_COORD, b.X_COORD,
                                                     b.Y_COORD, p.EARTH_DIAMETER);
      const Int32 d = suite::RoundDistance(raw);
      p.DIST[i][j] = d;
      p.DIST[j][i] = d;
    }
  }
}

std::string Distance_File_Text(const Problem& p) {
  const int n = p.Numbnodes;
  std::string out;
  out.reserve(static_cast<std::size_t>(n) * n * 8);
  char buf[16];
  // Column by column, the order the reader uses, so that an asymmetric matrix survives a
  // write and a read.
  for (int j = 1; j <= n; ++j) {
    for (int i = 1; i <= n; ++i) {
      const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, p.DIST[i][j]);
      out.append(buf, end);
      out += "\r\n";
    }
  }
  return out;
}

bool Write_Distance_File(const Problem& p, const std::string& path, suite::Dialogs& dialogs) {
  if (suite::WriteFileAtomically(path, Distance_File_Text(p))) return true;
  suite::ShowWriteError(dialogs, path);
  return false;
}

Int32 Largest_Distance(const Problem& p) {
  Int32 largest = -1;
  for (int i = 1; i <= p.Numbnodes; ++i)
    for (int j = 1; j <= p.Numbnodes; ++j)
      if (p.DIST[i][j] > largest) largest = p.DIST[i][j];
  return largest;
}

}  // namespace locavant
