#pragma once
// Node files of locavant: the shared line format read into the problem, and the circle points
// generated from the demand nodes.
#include <string>

#include "common/interaction.h"
#include "common/node_file.h"
#include "locavant/problem/problem.h"

namespace locavant {

using suite::Clean_Name;
using suite::kMaxNameLength;
using suite::Names_Present;
using suite::Node_Field_Message;
using suite::NodeFieldError;
using suite::NodeKind;
using suite::NodeLineFields;
using suite::NodeValues;
using suite::Parse_Node_Line;
using suite::Split_Node_Line;

// Appends one node per line of the file at `path` while fewer than MAX_NODES nodes
// are held. Only
// complete nodes are counted in Numbnodes. False (after an error message naming `file_name`,
// the line and the field) when the file cannot be read or a field does not convert.
bool Read_Node_File(Problem& p, const std::string& path, const std::string& file_name,
                    NodeKind kind, bool with_names, suite::Dialogs& dialogs);

// Circle points: offered only for Euclidean data when demand + pairs + triples + extra sites
// stay within the node limit (300: at most 12 demand nodes without extra sites).
long Circle_Point_Bound(long demand_nodes);
bool Circle_Points_Offered(char metric, long demand_nodes, long extra_nodes,
                           long max_nodes = kMaxNodes);

// Appends the pair midpoints and then the circumcentres of the non-collinear triples of the
// demand nodes 1..NUMB_DEMANDS as zero-demand, zero-cost nodes named "P ..." and "T ...".
// Stops at MAX_NODES nodes.
void Add_Circle_Points(Problem& p);

}  // namespace locavant
