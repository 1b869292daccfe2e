#pragma once
// Between point layers and the node files every program reads.
#include <string>
#include <vector>

#include "common/gis/gis_types.h"
#include "common/interaction.h"

namespace suite::gis {

// One node line per node: number, x, y, demand 1, demand 2, fixed cost and, when the layer has
// a name field, the name in angle brackets (the loader strips them, so names may hold blanks
// and an empty name stays empty). Numbers are written so that they read back exactly.
std::vector<std::string> Node_File_Lines(const PointLayer& layer);

// Reads a node file back into nodes: both demand fields, the fixed cost and the name (when the
// first line carries one). False, after the loader's message naming the line and field, when the
// file cannot be read or a field does not convert.
bool Read_Node_File_Nodes(const std::string& path, long max_nodes, Dialogs& dialogs,
                          std::vector<GisNode>& nodes, bool& named);

}  // namespace suite::gis
