/*
 * Turns point layers into node-file lines and reads node files back into nodes. Writing numbers
 * the nodes from 1 and prints every value in shortest round-trip form. Reading passes the file
 * through the shared node loader twice, once per demand field, and pairs the two passes by
 * position.
 */
#include "common/gis/node_lines.h"

#include <charconv>

#include "common/node_file.h"
#include "common/text_file.h"

namespace suite::gis {

namespace {

// The shortest text that reads back as the same double.
std::string Exact(double v) {
  char text[40];
  // 40 characters hold any double in this form; for example, 0.1 gives "0.1" and 1e300 gives
  // "1e+300".
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  return std::string(text, end);
}

}  // namespace

std::vector<std::string> Node_File_Lines(const PointLayer& layer) {
  std::vector<std::string> lines;
  lines.reserve(layer.nodes.size());
  int number = 0;
  for (const GisNode& n : layer.nodes) {
    std::string line = std::to_string(++number) + " " + Exact(n.x) + " " + Exact(n.y) + " " +
                       Exact(n.demand1) + " " + Exact(n.demand2) + " " + Exact(n.fixed_cost);
    if (layer.named) line += " <" + n.name + ">";
    lines.push_back(std::move(line));
  }
  return lines;
}

bool Read_Node_File_Nodes(const std::string& path, long max_nodes, Dialogs& dialogs,
                          std::vector<GisNode>& nodes, bool& named) {
  const auto first = Read_Text_Lines(path, 1);
  // The first line alone decides whether every line is read with a name.
  named = first && !first->empty() && Names_Present(first->front());
  // Weight 1 gives demand 1 and weight 0 demand 2, each exactly: the loader's checks and
  // messages apply to both fields.
  std::vector<GisNode> read;
  const std::string name = Base_Name(path);
  NodeFileRead how{NodeKind::Demand, 1.0, named, max_nodes};
  if (!Read_Node_Lines(path, name, how, dialogs, [&](const NodeValues& v) {
        GisNode n;
        n.x = v.x;
        n.y = v.y;
        n.demand1 = static_cast<double>(v.demand);
        n.fixed_cost = static_cast<double>(v.fixed_cost);
        n.name = v.name;
        read.push_back(std::move(n));
      }))
    return false;
  how.weight = 0.0;
  std::size_t k = 0;
  if (!Read_Node_Lines(path, name, how, dialogs, [&](const NodeValues& v) {
        // The second pass fills demand2 in read order; the k bound stops it from writing past the
        // nodes of the first pass.
        if (k < read.size()) read[k++].demand2 = static_cast<double>(v.demand);
      }))
    return false;
  // nodes changes only when both passes succeed.
  nodes = std::move(read);
  return true;
}

}  // namespace suite::gis
