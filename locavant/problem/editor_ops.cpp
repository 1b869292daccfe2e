/*
 * Carries out the data editor's changes to a loaded Problem. Grid text is parsed leniently into
 * node fields and distance cells, and the distance matrix is rewritten by Transform_Distances. A
 * node can be removed, with every node-numbered structure shifted to match. Matrix updates and
 * removals both end by rebuilding NEAREST_SITES, and a removal also drops the cover lists and
 * renumbers held assignments. Saving goes through a save dialog whose filter entry and extension
 * are chosen from METRIC, then writes either the fixed-width node lines or the distance file.
 */
#include "locavant/problem/editor_ops.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <optional>

#include "common/convert.h"
#include "common/format.h"
#include "common/text_file.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/distance_file.h"

namespace locavant {
namespace {

// Only spaces and tabs count as blanks; other leading whitespace stays and makes the number
// parsers return 0.
std::string_view Skip_Blanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

double Finite_Double(Extended v) {
  // Values beyond double range become 0.0 instead of infinity. A NaN fails the comparison too, so
  // it also becomes 0.0.
  return std::fabs(v) <= DBL_MAX ? static_cast<double>(v) : 0.0;
}

// Filter index and extension of the editor's save dialogs by metric.
int Metric_Index(char metric) {
  // The result is 1-based and indexes extensions[index - 1]. With the demand-data extensions, 'G'
  // gives 2 and "grt", and any unknown metric falls back to 1 and the first entry.
  switch (metric) {
    case 'G':
      return 2;
    case 'M':
      return 3;
    case 'N':
      return 4;
    default:
      return 1;
  }
}

// The editor's save dialog for a file of the problem's metric: the filter entry and the
// extension follow METRIC, and the replace question stands on a line of its own.
std::optional<std::string> Choose_Editor_Save_File(const Problem& p, suite::Dialogs& dialogs,
                                                   const char* filter,
                                                   const char* const (&extensions)[4]) {
  const int index = Metric_Index(p.METRIC);
  return suite::Choose_Save_File(dialogs, {"", filter, index, extensions[index - 1], ""}, true);
}

// A node number of the held solution after node k was removed: k itself becomes 0.
Word Renumbered(Word node, int k) {
  // Example with k = 3: node 5 becomes 4, node 3 becomes 0 (no node), and node 2 stays 2.
  if (node == k) return 0;
  return node > k ? static_cast<Word>(node - 1) : node;
}

}  // namespace

std::string Editor_Node_Label(const Problem& p, int i) {
  // Demand nodes are numbered 1..NUMB_DEMANDS and the extra nodes follow them; each group has its
  // own names-present flag.
  const bool demand = i <= p.NUMB_DEMANDS;
  if (demand ? p.NAMES_PRESENT : p.EXTRA_NAMES_PRESENT) return p.NODE[i].NAME;
  return (demand ? "Node " : "Extra ") + std::to_string(i);
}

Extended Leading_Number(std::string_view text) {
  text = Skip_Blanks(text);
  // Tries prefixes longest first, so "12.5abc" is rejected whole and as "12.5ab" and "12.5a", then
  // "12.5" converts to 12.5. Text with no convertible prefix gives 0.
  for (std::size_t len = text.size(); len > 0; --len) {
    const auto v = suite::Text_To_Float(text.substr(0, len));
    if (v && std::isfinite(*v)) return *v;
  }
  return 0;
}

Int32 Leading_Integer(std::string_view text) {
  text = Skip_Blanks(text);
  // An optional single sign is taken before the digits.
  std::size_t len = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  const std::size_t digits_from = len;
  while (len < text.size() && std::isdigit(static_cast<unsigned char>(text[len]))) ++len;
  // A bare sign or text without leading digits gives 0.
  if (len == digits_from) return 0;
  // Saturate long digit strings rather than overflow.
  long double v = 0;
  // The value is accumulated in long double so long digit strings can be compared with the limits
  // before casting. For example, "99999999999" returns INT32_MAX.
  for (std::size_t k = digits_from; k < len; ++k) v = v * 10 + (text[k] - '0');
  if (text[0] == '-') v = -v;
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<Int32>(v);
}

void Store_Node_Cells(Problem& p, int i, const std::array<std::string, 5>& cells) {
  // Every cell is parsed and stored. The form restores the fields that were not edited afterwards.
  if (i < 1 || i > p.Numbnodes) return;
  NODE_RECORD& node = p.NODE[i];
  node.NAME = cells[0].substr(0, 39);
  node.X_COORD = Finite_Double(Leading_Number(cells[1]));
  node.Y_COORD = Finite_Double(Leading_Number(cells[2]));
  // Demand and fixed cost keep the Extended value, while coordinates are narrowed to finite
  // doubles.
  node.DEMAND = Leading_Number(cells[3]);
  node.FIXED_COST = Leading_Number(cells[4]);
}

void Store_Distance_Cell(Problem& p, int r, int c, std::string_view text) {
  if (r < 1 || r > p.Numbnodes || c < 1 || c > p.Numbnodes) return;
  // "12.7" stores 12 because parsing stops at the '.', and "abc" stores 0.
  p.DIST[r][c] = Leading_Integer(text);
}

bool Matrix_Update(Problem& p, const EditorSettings& settings, suite::Dialogs& dialogs) {
  dialogs.Message(suite::MessageKind::Plain,
                  "Cover Dist Local = " + std::to_string(settings.EDIT_CRIT_DIST));
  // Transform_Distances takes row pointers indexed 1..Numbnodes, so index 0 stays null.
  std::vector<Int32*> rows(p.Numbnodes + 1, nullptr);
  for (int r = 1; r <= p.Numbnodes; ++r) rows[r] = p.DIST[r].data();
  const suite::DistanceTransform t{settings.EDIT_CRIT_DIST, settings.equations,
                                   settings.EDIT_SCALE_DIST, settings.EDIT_SCALE_FLAG};
  const suite::DistanceTransformResult result = suite::Transform_Distances(rows, p.Numbnodes, t);
  if (!result.applied) {
    dialogs.Beep();
    dialogs.Warning(result.refusal);
    return false;
  }
  for (const std::string& m : result.messages) dialogs.Information(m);
  // Only NEAREST_SITES is rebuilt here; the cover lists are left for the next parameter setting.
  Build_Nearest_Sites(p);
  return true;
}

bool Can_Remove_Node(const Problem& p) {
  // Remove_Node itself checks only the node count and k, so this METRIC check takes effect through
  // the form's button.
  return p.Numbnodes >= 2 && p.METRIC != 'N';
}

bool Remove_Node(Problem& p, int k, suite::Dialogs& dialogs) {
  auto plain = [&](const std::string& text) { dialogs.Message(suite::MessageKind::Plain, text); };
  if (p.Numbnodes == 1) {
    plain("Cannot delete last node .... ");
    return false;
  }
  if (k < 1 || k > p.Numbnodes) {
    plain("Select a valid node to remove");
    return false;
  }
  plain("Delete No = " + std::to_string(k));
  const int n = p.Numbnodes;
  // NODE, DIST and NEAREST_SITES are 1-based, so erasing at begin() + k removes node k's entry and
  // moves the later ones down.
  p.NODE.erase(p.NODE.begin() + k);
  p.DIST.erase(p.DIST.begin() + k);
  p.NEAREST_SITES.erase(p.NEAREST_SITES.begin() + k);
  // Each remaining row moves columns k+1..n left by one and zeroes the freed column n. For
  // example, with n = 4 and k = 2, row entries 3 and 4 move to 2 and 3.
  for (int r = 1; r < n; ++r) {
    NodeRow& row = p.DIST[r];
    for (int c = k; c < n; ++c) row[c] = row[c + 1];
    row[n] = 0;
  }
  p.Numbnodes = static_cast<Word>(n - 1);
  // Demand nodes come first, so removing one of them shortens the demand range; removing an extra
  // node does not.
  if (k <= p.NUMB_DEMANDS) --p.NUMB_DEMANDS;

  // The held solution and the cover lists name nodes by number: keep them within the nodes.
  for (int i = 1; i <= p.Numbnodes; ++i) {
    NODE_RECORD& node = p.NODE[i];
    node.ASSIGNED_TO = Renumbered(node.ASSIGNED_TO, k);
    node.SECOND_TO = Renumbered(node.SECOND_TO, k);
    node.COVER_LIST.clear();
    node.COVERERS.clear();
    node.NCOVER = 0;
  }
  // The cover data is cleared rather than renumbered, and the flags mark it as needing a rebuild.
  p.NUMB_COVER_PAIRS = 0;
  p.COVER_LISTS_BUILT = false;
  p.DOMINATION_STALE = true;
  List_Open_Sites(p);

  Build_Nearest_Sites(p);
  plain("Numbnodes = " + std::to_string(p.Numbnodes));
  return true;
}

std::vector<std::string> Node_Data_Lines(const Problem& p) {
  std::vector<std::string> lines;
  for (int i = 1; i <= p.Numbnodes; ++i) {
    const NODE_RECORD& node = p.NODE[i];
    // The demand field is written twice, in the fourth and fifth columns, as the node-data file
    // layout lists it.
    lines.push_back(suite::Field_Int(i, 10) + suite::Field_Fixed(node.X_COORD, 15, 5) +
                    suite::Field_Fixed(node.Y_COORD, 15, 5) +
                    suite::Field_Fixed(node.DEMAND, 15, 0) +
                    suite::Field_Fixed(node.DEMAND, 15, 0) +
                    suite::Field_Fixed(node.FIXED_COST, 15, 0) + " < " + node.NAME + " >");
  }
  return lines;
}

bool Save_Demand_Data(const Problem& p, suite::Dialogs& dialogs) {
  static const char* const kExt[] = {"euc", "grt", "man", "net"};
  const auto name = Choose_Editor_Save_File(
      p, dialogs,
      "Euclidean Distance  Data File|*.euc|Great Circle Distance Data File|*.grt|"
      "Manhattan Distance Data File|*.man|Network Distance Data File|*.net|All Files|*.*",
      kExt);
  // A cancelled dialog returns no name, so nothing is written and the result is false.
  return name && Write_Demand_Data(p, *name, dialogs);
}

bool Write_Demand_Data(const Problem& p, const std::string& name, suite::Dialogs& dialogs,
                       const suite::WriteFaults* faults) {
  // Lines are joined with CR-LF endings before the whole file is written at once.
  if (suite::Write_File_Atomically(name, suite::Join_CrLf(Node_Data_Lines(p)), faults)) return true;
  suite::Show_Write_Error(dialogs, name);
  return false;
}

bool Save_Distances(const Problem& p, suite::Dialogs& dialogs) {
  static const char* const kExt[] = {"eud", "grd", "mad", "ned"};
  const auto name = Choose_Editor_Save_File(
      p, dialogs,
      "Euclidean Distance  Data File|*.eud|Great Circle Distance Data File|*.grd|"
      "Manhattan Distance Data File|*.mad|Network Distance Data File|*.ned|All Files|*.*",
      kExt);
  // A cancelled dialog returns false without writing.
  return name && Write_Distance_File(p, *name, dialogs);
}

}  // namespace locavant
