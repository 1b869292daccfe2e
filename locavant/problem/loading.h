#pragma once
// Loading a problem: the shared load steps with locavant's node limit (300, or MAX_NODES of the
// command-line tool), and Load_Data that reads everything into the problem. The load form and
// locavant-cli share these steps; every message goes through Dialogs.
#include <string>

#include "common/interaction.h"
#include "common/load_steps.h"
#include "locavant/problem/problem.h"

namespace locavant {

using suite::Choose_Metric;
using suite::Demand_File_Filter;
using suite::Demand_File_Request;
using suite::Distance_File_Filter;
using suite::Distance_File_Request;
using suite::Distance_Save_Request;
using suite::Drop_Extra_File;
using suite::Extra_File_Filter;
using suite::Extra_File_Request;
using suite::File_Kinds;
using suite::FileKind;
using suite::Find_File_Kind;
using suite::Kilometers_Message;
using suite::kSaveDistancesQuestion;
using suite::kTooManyNodesMessage;
using suite::kTooManyTotalNodesMessage;
using suite::LoadChoices;
using suite::Node_Count_Label;
using suite::NodeFileInfo;
using suite::Ready_To_Load;
using suite::SelectStatus;
using suite::Set_Kilometers;
using suite::Weight_Label;

// Counts the lines of a node file up to one past the 300-node limit and reads its first line.
inline std::optional<NodeFileInfo> Scan_Node_File(const std::string& path) {
  return suite::Scan_Node_File(path, kMaxNodes);
}
// Lines of a file, counting stops one line past the largest distance file of `max_nodes` nodes.
inline std::optional<long> Count_Lines(const std::string& path, long max_nodes = kMaxNodes) {
  return suite::Count_Lines(path, max_nodes * max_nodes + 1);
}

// The load steps with a node limit: 300, or the command-line tool's MAX_NODES.
SelectStatus Select_Demand_File(LoadChoices& c, const std::string& path, suite::Dialogs& dialogs,
                                int max_nodes = kMaxNodes);
SelectStatus Select_Extra_File(LoadChoices& c, const std::string& path, suite::Dialogs& dialogs,
                               int max_nodes = kMaxNodes);
SelectStatus Select_Distance_File(LoadChoices& c, const std::string& path, suite::Dialogs& dialogs,
                                  int max_nodes = kMaxNodes);
// Circle points are offered for these choices (Euclidean, within the node limit with extra
// sites).
bool Circle_Points_Offered(const LoadChoices& c, int max_nodes = kMaxNodes);

enum class LoadStatus {
  Loaded,   // everything read
  Stopped,  // the distance file failed during the load: STOP_RUN set, the load completed
  Failed,   // a node file could not be read: the load stopped, STOP_RUN set
};

// Load_Data: resets the problem (keeping MAX_NODES, the node limit of the load), sizes its tables
// for the nodes chosen, reads the demand file, adds circle points, reads the extra
// sites, reads or computes the distances, builds NEAREST_SITES, offers to save computed
// distances and shows "Largest distance = ". Needs Ready_To_Load(c). After Failed, Numbnodes
// counts the complete nodes read and no distances are set.
LoadStatus Load_Data(Problem& p, const LoadChoices& c, suite::Dialogs& dialogs);

// The save question loop of the load: asks kSaveDistancesQuestion, runs the save dialog, asks
// about replacing an existing file (No asks again from the start) and writes the file.
// DIST_FILE_NAME holds the chosen name, empty when nothing was saved. False when a write failed.
bool Offer_To_Save_Distances(Problem& p, suite::Dialogs& dialogs);
// Writes the matrix to `path` and records it as DIST_FILE_NAME; false (after the write-error
// message) when the write fails.
bool Save_Computed_Distances(Problem& p, const std::string& path, suite::Dialogs& dialogs);

}  // namespace locavant
