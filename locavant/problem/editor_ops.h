#pragma once
// The data editor's operations on the loaded problem: writing grid cells back, the matrix
// update by the four distance equations, removing a node, and saving node data and distances.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/distance_transform.h"
#include "common/interaction.h"
#include "common/text_file.h"
#include "locavant/problem/problem.h"

namespace locavant {

// The editor's matrix-update settings; a fresh value holds the defaults of a newly shown form.
struct EditorSettings {
  Int32 EDIT_CRIT_DIST = 10;
  Int32 EDIT_SCALE_DIST = 1000000000;
  bool EDIT_SCALE_FLAG = false;
  suite::EquationTable equations{};  // every row (0, 1, 1)
};
inline constexpr Int32 kEditScaleMax = 1000000000;
inline constexpr double kEquationValueMax = 1000000000;  // constants and coefficients, from 0
inline constexpr double kExponentLimit = 10;             // exponents -10 .. 10

// The label of node i: its NAME when its kind carries names, else "Node i" (demand node) or
// "Extra i".
std::string Editor_Node_Label(const Problem& p, int i);

// Grid text to numbers: the longest leading part that converts, or 0.
Extended Leading_Number(std::string_view text);
Int32 Leading_Integer(std::string_view text);  // saturated to 32 bits

// Node page: cells are name, x, y, demand, fixed cost. NAME is cut to 39 characters;
// ORIG_DEMAND and TOTAL_DEMAND stay. Nodes outside 1..Numbnodes are ignored.
void Store_Node_Cells(Problem& p, int i, const std::array<std::string, 5>& cells);
// Distance page: DIST[r][c] := the cell as an integer. Cells outside the matrix are ignored.
void Store_Distance_Cell(Problem& p, int r, int c, std::string_view text);

// "&Matrix Update": the equations on every cell of DIST with the scaling reports, then
// NEAREST_SITES rebuilt (the cover lists wait for the next parameter setting). False, after a
// warning, when the matrix could not be transformed (it is then unchanged).
bool Matrix_Update(Problem& p, const EditorSettings& settings, suite::Dialogs& dialogs);

// Whether "&Remove Node" may be offered: two nodes or more, and not network data.
bool Can_Remove_Node(const Problem& p);
// "&Remove Node" for node k: later records, rows and columns move down by one, the counts drop,
// NEAREST_SITES is rebuilt. Node references of the held solution follow the renumbering (a
// reference to k is cleared) and the cover lists are dropped. False when refused.
bool Remove_Node(Problem& p, int k, suite::Dialogs& dialogs);

// The node-data file: per node i:10, x:15:5, y:15:5, demand:15:0 twice, fixed cost:15:0,
// " < " + NAME + " >".
std::vector<std::string> Node_Data_Lines(const Problem& p);
// "&Save Demand Data" and "Save Distances to Dis&K": save dialog preset by METRIC, the replace
// question, then the file (atomically; a failure shows the write-error message). True when
// written.
bool Save_Demand_Data(const Problem& p, suite::Dialogs& dialogs);
// Writes the node-data file to `name`; a failure shows the write-error message: false.
bool Write_Demand_Data(const Problem& p, const std::string& name, suite::Dialogs& dialogs,
                       const suite::WriteFaults* faults = nullptr);
bool Save_Distances(const Problem& p, suite::Dialogs& dialogs);

}  // namespace locavant
