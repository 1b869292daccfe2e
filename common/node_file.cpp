/*
 * Splits node data lines into space-separated fields, checks each value, and turns a line into
 * coordinates, a weighted demand, a fixed cost and an optional name. Each failed check fills a
 * NodeFieldError, which Node_Field_Message turns into a message naming the field, the line and the
 * file. Read_Node_Lines ties these steps together: it reads up to the allowed number of lines,
 * parses them in order, passes each node to the caller's callback, and stops at the first bad
 * line.
 */
#include "common/node_file.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "common/convert.h"
#include "common/text_file.h"

namespace suite {

namespace {

// Numbers are the 1-based field positions stored in NodeFieldError.
const char* Field_Caption(int field) {
  switch (field) {
    case 2:
      return "x coordinate";
    case 3:
      return "y coordinate";
    case 4:
      return "demand 1";
    case 5:
      return "demand 2";
    case 6:
      return "fixed cost";
  }
  return "field";
}

// Demands and fixed costs are written back 15 characters wide without decimals, and their
// products with distances and costs per mile must stay finite: below 1e15 in magnitude.
constexpr Extended kLargestNodeValue = 1e15L;
constexpr const char* kDemandRule = "demands are 0 or more";

// A real field of a node line: it must convert and fit a double (coordinates) or stay below
// kLargestNodeValue (demands and fixed cost, fields 4 to 6).
std::optional<Extended> Real_Field(const NodeLineFields& f, int field, NodeFieldError* error) {
  const std::string& text = f[field - 1];
  const auto v = text.empty() ? std::nullopt : Text_To_Float(text);
  // Coordinates may equal DBL_MAX, but fields 4 to 6 must stay strictly below 1e15; an empty field
  // counts as missing and is not converted.
  const Extended limit = field >= 4 ? kLargestNodeValue : static_cast<Extended>(DBL_MAX);
  if (v && (field >= 4 ? std::fabs(*v) < limit : std::fabs(*v) <= limit)) return v;
  // With negative false and an empty rule, Node_Field_Message chooses between a missing field, a
  // value out of range, and text that is not a number.
  if (error) *error = NodeFieldError{field, text, false, ""};
  return std::nullopt;
}

// A field that must not be negative: demands and fixed costs. Every model weighs distances or
// coverage by the demands, and the searches rely on a move that saves weighted distance (or a
// closed facility that saves its cost) making the solution better.
std::optional<Extended> Non_Negative_Field(const NodeLineFields& f, int field, const char* rule,
                                           NodeFieldError* error) {
  const auto v = Real_Field(f, field, error);
  // Zero passes; -0.5 is refused and flagged as negative.
  if (v && *v < 0) {
    if (error) *error = NodeFieldError{field, f[field - 1], true, rule};
    return std::nullopt;
  }
  return v;
}

// A coordinate of great-circle data: degrees within +-limit.
std::optional<Extended> Degree_Field(const NodeLineFields& f, int field, Extended limit,
                                     const char* rule, NodeFieldError* error) {
  const auto v = Real_Field(f, field, error);
  // The limit is inclusive, so 180 and -90 pass while 180.5 is refused.
  if (v && std::fabs(*v) > limit) {
    if (error) *error = NodeFieldError{field, f[field - 1], false, rule};
    return std::nullopt;
  }
  return v;
}

}  // namespace

NodeLineFields Split_Node_Line(std::string_view line) {
  NodeLineFields f;
  // Runs of spaces separate the fields. The first six are single words and the seventh takes the
  // rest of the line with its inner spaces, so "1 2.5 3 10 0 5 New York" gives "New York" as field
  // 7. A shorter line leaves the later fields empty.
  std::size_t k = line.find_first_not_of(' ');
  if (k == std::string_view::npos) return f;
  for (int i = 0; i < 6 && k < line.size(); ++i) {
    const std::size_t end = std::min(line.find(' ', k), line.size());
    f[i] = std::string(line.substr(k, end - k));
    k = line.find_first_not_of(' ', end);
    if (k == std::string_view::npos) return f;
  }
  if (k < line.size()) f[6] = std::string(line.substr(k));
  return f;
}

bool Names_Present(std::string_view first_line) {
  return !Split_Node_Line(first_line)[6].empty();
}

std::string Clean_Name(std::string_view raw) {
  // Leading spaces and '<' and trailing spaces and '>' are stripped, so " <Depot A> " becomes
  // "Depot A"; a longer name is cut to kMaxNameLength.
  const std::size_t first = raw.find_first_not_of(" <");
  if (first == std::string_view::npos) return {};
  const std::size_t last = raw.find_last_not_of(" >");
  if (last == std::string_view::npos || last < first) return {};
  std::string name(raw.substr(first, last - first + 1));
  if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
  return name;
}

std::optional<NodeValues> Parse_Node_Line(std::string_view line, NodeKind kind, double weight,
                                          bool with_name, NodeFieldError* error, char metric) {
  const NodeLineFields f = Split_Node_Line(line);
  NodeValues v;
  // Lower-case 'g' also counts as great-circle; x is then checked as a longitude and y as a
  // latitude.
  const bool degrees = metric == 'G' || metric == 'g';
  const auto x = degrees ? Degree_Field(f, 2, 180, "longitudes are -180 to 180", error)
                         : Real_Field(f, 2, error);
  if (!x) return std::nullopt;
  const auto y =
      degrees ? Degree_Field(f, 3, 90, "latitudes are -90 to 90", error) : Real_Field(f, 3, error);
  if (!y) return std::nullopt;
  v.x = static_cast<double>(*x);
  v.y = static_cast<double>(*y);
  // Only demand nodes read fields 4 and 5; other kinds keep the default demand of NodeValues.
  if (kind == NodeKind::Demand) {
    const auto d1 = Non_Negative_Field(f, 4, kDemandRule, error);
    if (!d1) return std::nullopt;
    const auto d2 = Non_Negative_Field(f, 5, kDemandRule, error);
    if (!d2) return std::nullopt;
    const Extended w = weight;
    // W blends the two demands: W = 0.25 with demands 8 and 4 gives 0.25*8 + 0.75*4 = 5.
    v.demand = w * *d1 + (1 - w) * *d2;
  }
  const auto cost = Non_Negative_Field(f, 6, "fixed costs are 0 or more", error);
  if (!cost) return std::nullopt;
  v.fixed_cost = *cost;
  // Without with_name, even a seventh field present on the line is ignored.
  if (with_name) v.name = Clean_Name(f[6]);
  return v;
}

std::string Node_Field_Message(const NodeFieldError& error, int line_number,
                               const std::string& file_name) {
  std::string text = "Cannot read field " + std::to_string(error.field) + " (" +
                     Field_Caption(error.field) + ") on line " + std::to_string(line_number) +
                     " of file [" + file_name + "]: ";
  if (error.text.empty()) return text + "the field is missing";
  if (error.negative) return text + "\"" + error.text + "\" is negative (" + error.rule + ")";
  if (!error.rule.empty())
    return text + "\"" + error.text + "\" is out of range (" + error.rule + ")";
  // Text that converts but carries no rule passed the parse and failed the size limit.
  if (Text_To_Float(error.text)) return text + "\"" + error.text + "\" is out of range";
  return text + "\"" + error.text + "\" is not a number";
}

bool Read_Node_Lines(const std::string& path, const std::string& file_name, const NodeFileRead& how,
                     Dialogs& dialogs, const std::function<void(const NodeValues&)>& add) {
  // A room of 0 or less parses no lines and returns true, without calling add, when the file can
  // be read.
  const std::size_t room = how.room > 0 ? static_cast<std::size_t>(how.room) : 0;
  const auto lines = Read_Text_Lines(path, room);
  if (!lines) {
    dialogs.Error("Cannot read file [" + file_name + "]");
    return false;
  }
  for (std::size_t k = 0; k < lines->size() && k < room; ++k) {
    NodeFieldError error;
    const auto v =
        Parse_Node_Line((*lines)[k], how.kind, how.weight, how.with_names, &error, how.metric);
    if (!v) {
      // Lines are numbered from 1 in the message; nodes already passed to add before the bad line
      // stay with the caller.
      dialogs.Error(Node_Field_Message(error, static_cast<int>(k + 1), file_name));
      return false;
    }
    add(*v);
  }
  return true;
}

}  // namespace suite
