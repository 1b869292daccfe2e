/*
 * Reads a region outline from a plain-text file into p.BORDER_LIST, or hands GIS files to
 * Read_Border_Layer, and turns the list into chart segments. Read_Border_File clears the list
 * first and collects points in a local vector. It moves that vector into the Problem only after
 * the whole file parsed, so any refusal, through Refuse, leaves the list empty and BORDER_LOADED
 * false. Draw_Border joins consecutive points and skips each pair that touches a kBorderBreak
 * coordinate, so a break point separates the pieces before and after it.
 */
#include "locavant/maps/border_file.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "common/convert.h"
#include "common/format.h"
#include "common/gis/point_import.h"
#include "common/text_file.h"
#include "locavant/problem/gis_layers.h"

namespace locavant {

namespace {

// The first two blank-separated words of a line.
std::vector<std::string_view> First_Words(std::string_view line, std::size_t count) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (words.size() < count) {
    i = line.find_first_not_of(" \t", i);
    // Returns fewer than `count` words when the line runs out.
    if (i == std::string_view::npos) break;
    // find_first_of gives npos for the last word; the clamp makes that word end at the line's end.
    const std::size_t end = std::min(line.find_first_of(" \t", i), line.size());
    words.push_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

std::optional<double> Number(std::string_view word) {
  const std::optional<Extended> v = suite::Text_To_Float(word);
  // Infinite and NaN results are refused like text that does not convert.
  if (!v || !std::isfinite(static_cast<double>(*v))) return std::nullopt;
  return static_cast<double>(*v);
}

// A count line starts with an integer; its value is not used.
bool Count_Line(std::string_view line) {
  const std::vector<std::string_view> words = First_Words(line, 1);
  if (words.empty()) return false;
  std::string_view w = words[0];
  // One sign is accepted; a lone "+" or "-" leaves an empty word and is not a count.
  if (!w.empty() && (w[0] == '-' || w[0] == '+')) w.remove_prefix(1);
  return !w.empty() && w.find_first_not_of("0123456789") == std::string_view::npos;
}

bool Refuse(Problem& p, suite::Dialogs& dialogs, const std::string& text) {
  p.BORDER_LOADED = false;
  dialogs.Error(text);
  return false;
}

}  // namespace

bool Read_Border_File(Problem& p, const std::string& name, suite::Dialogs& dialogs) {
  p.BORDER_LIST.clear();
  p.BORDER_LIST.shrink_to_fit();
  // An empty name leaves BORDER_LOADED and BORDER_FILE_NAME as they were and succeeds.
  if (name.empty()) return true;
  const std::string file = "Border file [" + name + "]";
  suite::LineReader reader(name, 4096);
  if (!reader.Open()) return Refuse(p, dialogs, file + " could not be read.");
  std::vector<BorderPoint> points;
  long long number = 0;
  while (const std::optional<std::string> line = reader.Next()) {
    ++number;
    // Only the first word is checked, so a first line without '.' such as "12 34" is taken as the
    // count line and skipped, not read as a point.
    if (number == 1 && line->find('.') == std::string::npos) {
      if (!Count_Line(*line))
        return Refuse(p, dialogs, file + " does not start with a count or a point.");
      continue;
    }
    const std::vector<std::string_view> words = First_Words(*line, 2);
    // Blank lines are still counted, so error messages give the file's own line numbers.
    if (words.empty()) continue;
    // A line with a single word is refused; words after the second are ignored.
    const std::optional<double> x = words.size() == 2 ? Number(words[0]) : std::nullopt;
    const std::optional<double> y = words.size() == 2 ? Number(words[1]) : std::nullopt;
    if (!x || !y)
      return Refuse(p, dialogs,
                    file + ", line " + std::to_string(number) + ": two numbers expected.");
    // The check comes before the push, so exactly kMaxBorderPoints points are accepted and the
    // next one is refused.
    if (points.size() == kMaxBorderPoints)
      return Refuse(p, dialogs,
                    file + " holds more than " +
                        suite::Format_Number(static_cast<Extended>(kMaxBorderPoints), 18, 0) +
                        " points.");
    points.push_back({*x, *y});
  }
  // A read error after some lines also refuses, and the points read so far are dropped.
  if (reader.Failed()) return Refuse(p, dialogs, file + " could not be read.");
  p.BORDER_LIST = std::move(points);
  p.BORDER_FILE_NAME = name;
  p.BORDER_LOADED = true;
  return true;
}

bool Read_Border_Source(Problem& p, const std::string& name, const std::string& layer,
                        suite::Dialogs& dialogs) {
  if (!name.empty() && suite::gis::Is_Gis_File(name))
    return Read_Border_Layer(p, name, layer, dialogs);
  return Read_Border_File(p, name, dialogs);
}

suite::FileDialogRequest Border_File_Request() {
  suite::FileDialogRequest request;
  request.title = "Input the name of the border file";
  request.filter = "Border File|*.brd|All Files|*.*";
  request.default_ext = "*.brd";
  return With_Gis_Layers(request, "GIS Line or Polygon Layers");
}

void Draw_Border(const Problem& p, int x_factor, suite::ChartSeries& border) {
  const std::vector<BorderPoint>& list = p.BORDER_LIST;
  // A list with fewer than two points gives no segments.
  for (std::size_t i = 1; i < list.size(); ++i) {
    const BorderPoint& a = list[i - 1];
    const BorderPoint& b = list[i];
    if (a.x == kBorderBreak || a.y == kBorderBreak || b.x == kBorderBreak || b.y == kBorderBreak)
      continue;
    // Only x is scaled; y is plotted as read.
    border.segments.push_back({x_factor * a.x, a.y, x_factor * b.x, b.y, std::nullopt});
  }
}

}  // namespace locavant
