#pragma once
// Node files (demand nodes and extra candidate sites): one node per line, six blank-separated
// fields and an optional name. Shared by every program that loads node data.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/interaction.h"
#include "common/types.h"

namespace suite {

// The seven fields of a node line. Leading blanks are skipped; fields 1..6 each run to the next
// blank (only ' ' separates, never a tab) and the blanks after each are skipped; field 7 is the
// rest of the line. A missing field is empty.
using NodeLineFields = std::array<std::string, 7>;
NodeLineFields Split_Node_Line(std::string_view line);

// True when the line carries a name: after six fields some text remains.
bool Names_Present(std::string_view first_line);

// Strips leading blanks and '<', trailing blanks and '>', then cuts to 39 characters.
std::string Clean_Name(std::string_view raw);
inline constexpr std::size_t kMaxNameLength = 39;

enum class NodeKind { Demand, ExtraSite };

// The values one node line gives. Extra sites have zero demand (fields 4 and 5 unconverted).
struct NodeValues {
  double x = 0;
  double y = 0;
  Extended demand = 0;
  Extended fixed_cost = 0;
  std::string name;
};

// The first field of a line that does not convert.
struct NodeFieldError {
  int field = 0;          // 2..6
  std::string text;       // the field as read; empty when missing
  bool negative = false;  // a demand or fixed cost that converts but is below 0
  std::string rule;       // the rule a value that converts breaks, e.g. "fixed costs are 0 or more"
};

// Converts one line: demand = weight * field 4 + (1 - weight) * field 5 for demand nodes, both
// fields 0 or more; demands and the fixed cost (0 or more) below 1e15; the name (cleaned) only
// when `with_name`. Great-circle data (metric 'G') hold longitudes (x) within -180..180 and
// latitudes (y) within -90..90. On failure `error` names the first bad field.
std::optional<NodeValues> Parse_Node_Line(std::string_view line, NodeKind kind, double weight,
                                          bool with_name, NodeFieldError* error, char metric = 0);

// What the user is told about a field that does not convert.
std::string Node_Field_Message(const NodeFieldError& error, int line_number,
                               const std::string& file_name);

// How one node file is read: the node kind, the demand weight, whether names are taken, and
// how many more nodes there is room for.
struct NodeFileRead {
  NodeKind kind = NodeKind::Demand;
  double weight = 1.0;
  bool with_names = false;
  long room = 0;
  char metric = 0;  // 'G': coordinates are checked as longitudes and latitudes
};

// Hands the nodes of the file at `path` to `add`, in line order, while there is room. False
// (after an error message naming `file_name`, the line and the field) when the file cannot be
// read or a field does not convert; the nodes before the bad line have been handed over.
bool Read_Node_Lines(const std::string& path, const std::string& file_name, const NodeFileRead& how,
                     Dialogs& dialogs, const std::function<void(const NodeValues&)>& add);

}  // namespace suite
