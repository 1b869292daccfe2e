#pragma once
// Node statuses (required, excluded, allowed) and the initial solution: the operations of the
// force-nodes menu and the initial-solution form, and the forced-nodes report. Every change of a
// status or of the initial solution marks the domination pass stale.
#include <span>
#include <string>
#include <vector>

#include "common/interaction.h"
#include "locavant/problem/problem.h"

namespace locavant {

// The eight-character display word of a node: "INITIAL " (initial and not required),
// "EXCLUDED", "ALLOWED " or "REQUIRED".
std::string Status_Word(const NODE_RECORD& node);
// A line of the force-nodes list: Int_Pad(i, 4) + "   " + word + "   " + NAME.
std::string Force_Menu_Line(const Problem& p, int i);

struct StatusWordCounts {
  int allowed = 0, excluded = 0, required = 0, initialized = 0;
};
StatusWordCounts Count_Status_Words(const Problem& p);
// n + " Allowed Nodes", n + " Excluded Nodes", n + " Required Nodes", n + " Initialized Nodes".
std::vector<std::string> Status_Count_Lines(const StatusWordCounts& counts);
// The menu may be closed only while some node does not show as excluded.
bool Force_Menu_Can_Close(const Problem& p);

enum class NodeRequest { Force, Unforce, Exclude, Allow };

// One of the four per-node buttons on the selected nodes (taken in ascending order). No
// selection: "You must select a node". Each refused node gets its own warning and is left as
// it was. Returns true when some STATUS changed (DOMINATION_STALE is then set).
bool Apply_Node_Request(Problem& p, NodeRequest request, std::span<const int> selected,
                        suite::Dialogs& dialogs);
// "&Disallow All Nodes": every node outside the initial solution gets STATUS -1.
void Disallow_All(Problem& p);
// "&Permit All Nodes": every node gets STATUS 0.
void Permit_All(Problem& p);
// "C&Lear Initial Solution": no node initial, not from a file.
void Clear_Initial_Solution(Problem& p);

// "&Write Status to Disk": save dialog, then the status file. True when written.
bool Write_Status_To_Disk(const Problem& p, suite::Dialogs& dialogs);
// "&Read Status from Disk": open dialog, then the status file. True when read (statuses
// changed).
bool Read_Status_From_Disk(Problem& p, suite::Dialogs& dialogs);

struct InitialReadResult {
  bool read = false;               // a solution file was read into the initial solution
  bool differs_from_held = false;  // some node's INITIAL_SOLN differs from its LOCATED
};
// "&Read Initial Solution": open dialog (name kept in INITIAL_FILE_NAME), then the first column
// of the solution file into INITIAL_SOLN; INITIAL_FROM_FILE set when read.
InitialReadResult Read_Initial_Solution(Problem& p, suite::Dialogs& dialogs);
// "&Write Solution to Disk": save dialog (name kept in INITIAL_FILE_NAME, emptied when
// cancelled), then the solution file. True when written.
bool Write_Solution_To_Disk(Problem& p, suite::Dialogs& dialogs);

// The three lists of the forced-nodes report, lines Int_Pad(i, 4) + " " + NAME.
struct ForcedNodesLists {
  std::vector<std::string> forced, excluded, initial;
};
ForcedNodesLists Forced_Nodes_Lists(const Problem& p);
// Headings: n + " Nodes Forced Into Solution", n + " Nodes Excluded From Solution",
// n + " Nodes Initialized".
std::vector<std::string> Forced_Nodes_Headings(const ForcedNodesLists& lists);
// The printed report (runs Count_Status first).
suite::PrintDocument Forced_Nodes_Print(Problem& p);

}  // namespace locavant
