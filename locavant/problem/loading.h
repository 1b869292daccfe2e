#pragma once
// Loading a problem: the choices of the load form as a small struct, one step function per
// step of the form, and Load_Data that reads everything. The load form and locavant-cli share
// these steps; every message goes through Dialogs.
#include <optional>
#include <span>
#include <string>

#include "common/interaction.h"
#include "locavant/problem/problem.h"

namespace locavant {

// The files that belong to one metric, and what the dialogs show for them.
struct FileKind {
  char metric;                     // METRIC: 'E', 'G', 'M' or 'N'
  const char* caption;             // radio item, e.g. "&Euclidean"
  const char* data_ext;            // DATA_EXT, e.g. ".EUC"
  const char* node_ext;            // node files, e.g. "euc"
  const char* demand_description;  // filter text of demand files
  const char* extra_description;   // filter text of extra-site files
  const char* dist_ext;            // distance files, e.g. "eud"
  const char* dist_description;    // filter text of distance files
};

// The four kinds in the order of the metric group and of every filter list (index + 1 is the
// filter index).
std::span<const FileKind> File_Kinds();
// The kind of a metric letter; nothing for an unknown letter.
const FileKind* Find_File_Kind(char metric);
// Filter lists ("Description|*.ext|...|All Files|*.*") of the three file choices.
std::string Demand_File_Filter();
std::string Extra_File_Filter();
std::string Distance_File_Filter();
// The dialog requests of the load form, preset to the metric's entry and default extension
// (the distance-file extension is DATA_EXT with its last letter replaced by "D").
suite::FileDialogRequest Demand_File_Request(char metric);
suite::FileDialogRequest Extra_File_Request(char metric);
suite::FileDialogRequest Distance_File_Request(char metric);
suite::FileDialogRequest Distance_Save_Request(char metric);

// What the load form learns about a chosen node file.
struct NodeFileInfo {
  std::string path;  // as chosen, with its directory
  long lines = 0;    // every line counts
  bool names = false;
  std::string first_line;
};

// The choices of one load.
struct LoadChoices {
  char metric = 0;  // 0 until chosen
  NodeFileInfo demand;
  std::optional<NodeFileInfo> extra;
  bool circle_points = false;
  bool compute_distances = true;  // false: read distance_file
  std::string distance_file;      // full path, empty until chosen
  bool kilometers = false;        // great-circle distances in kilometres
  double weight = 1.0;            // W, the weight on demand set 1 (0..1)
};

// The texts of the load form and the messages of loading.
inline constexpr const char* kTooManyNodesMessage =
    "Too Many Nodes in the file ... Try a different file.\rYou will now be returned to the Main "
    "Menu";
inline constexpr const char* kTooManyTotalNodesMessage =
    "Too Many Total Nodes ... Extra Sites Ignored.";
inline constexpr const char* kSaveDistancesQuestion = "Do you want to save distances?";
std::string Node_Count_Label(const NodeFileInfo& info);  // "25 Nodes in file with names"
std::string Weight_Label(double weight);                 // "Specify Weight on Demand 1 (W=1)"
std::string Kilometers_Message(bool kilometers);

// Counts the lines of a file (up to one more than a node file may hold) and reads its first
// line; nothing when it cannot be read.
std::optional<NodeFileInfo> Scan_Node_File(const std::string& path);
// Lines of a file, up to one more than the longest distance file; nothing when it cannot be
// read.
std::optional<long> Count_Lines(const std::string& path);

enum class SelectStatus {
  Accepted,    // the file is part of the choices
  Refused,     // too many nodes or the wrong number of distances: message shown
  Unreadable,  // the file cannot be read: message shown
};

// Choosing a metric: sets the metric; Network reads its distances from a file.
void Choose_Metric(LoadChoices& c, char metric);
// Choosing the demand file clears every later choice. Refused (after a beep and
// kTooManyNodesMessage) above 300 lines: the form is then cancelled.
SelectStatus Select_Demand_File(LoadChoices& c, const std::string& path, suite::Dialogs& dialogs);
// Choosing the extra-site file replaces the previous one and clears circle points and the
// distance file. Refused (kTooManyTotalNodesMessage, the extra file dropped) above 300 nodes.
SelectStatus Select_Extra_File(LoadChoices& c, const std::string& path, suite::Dialogs& dialogs);
// The extra-site dialog was cancelled: no extra file, no distance file.
void Drop_Extra_File(LoadChoices& c);
// Circle points are offered for these choices (Euclidean, within 300 nodes with extra sites).
bool Circle_Points_Offered(const LoadChoices& c);
// The kilometre box: sets the choice and shows Kilometers_Message as a warning.
void Set_Kilometers(LoadChoices& c, bool kilometers, suite::Dialogs& dialogs);
// Choosing the distance file: accepted when it has exactly (demand + extra lines)^2 lines;
// otherwise the count message and the choice is cleared.
SelectStatus Select_Distance_File(LoadChoices& c, const std::string& path, suite::Dialogs& dialogs);
// The form's "E&xit and Load Data" may be pressed: the choices are complete.
bool Ready_To_Load(const LoadChoices& c);

enum class LoadStatus {
  Loaded,   // everything read
  Stopped,  // the distance file failed during the load: STOP_RUN set, the load completed
  Failed,   // a node file could not be read: the load stopped, STOP_RUN set
};

// Load_Data: resets the problem, reads the demand file, adds circle points, reads the extra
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
