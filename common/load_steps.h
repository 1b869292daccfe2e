#pragma once
// The choices of a load form (metric, demand file, extra candidate sites, distance source) and
// one step function per step of the form, shared by the programs that load node data. Every
// message goes through Dialogs; the node limit is the caller's.
#include <optional>
#include <span>
#include <string>

#include "common/interaction.h"

namespace suite {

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
FileDialogRequest Demand_File_Request(char metric);
FileDialogRequest Extra_File_Request(char metric);
FileDialogRequest Distance_File_Request(char metric);
FileDialogRequest Distance_Save_Request(char metric);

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

// Counts the lines of a file, up to one more than `max_nodes` (enough to tell that it holds too
// many), and reads its first line; nothing when it cannot be read.
std::optional<NodeFileInfo> Scan_Node_File(const std::string& path, long max_nodes);
// Lines of a file, counting stops at `max_lines`; nothing when it cannot be read.
std::optional<long> Count_Lines(const std::string& path, long max_lines);

enum class SelectStatus {
  Accepted,    // the file is part of the choices
  Refused,     // too many nodes or the wrong number of distances: message shown
  Unreadable,  // the file cannot be read, or is no text file: message shown
};

// Choosing a metric: sets the metric; Network reads its distances from a file.
void Choose_Metric(LoadChoices& c, char metric);
// Choosing the demand file clears every later choice. Refused (after a beep and
// kTooManyNodesMessage) above `max_nodes` lines: the form is then cancelled.
SelectStatus Select_Demand_File(LoadChoices& c, const std::string& path, Dialogs& dialogs,
                                long max_nodes);
// Choosing the extra-site file replaces the previous one and clears circle points and the
// distance file. Refused (kTooManyTotalNodesMessage, the extra file dropped) above `max_nodes`
// nodes together.
SelectStatus Select_Extra_File(LoadChoices& c, const std::string& path, Dialogs& dialogs,
                               long max_nodes);
// The extra-site dialog was cancelled: no extra file, no distance file.
void Drop_Extra_File(LoadChoices& c);
// The kilometre box: sets the choice and shows Kilometers_Message as a warning.
void Set_Kilometers(LoadChoices& c, bool kilometers, Dialogs& dialogs);
// Choosing the distance file: accepted when it has exactly (demand + extra lines)^2 lines and
// that node count is within `max_nodes`; otherwise the count message and the choice is cleared.
SelectStatus Select_Distance_File(LoadChoices& c, const std::string& path, Dialogs& dialogs,
                                  long max_nodes);
// The form's "E&xit and Load Data" may be pressed: the choices are complete.
bool Ready_To_Load(const LoadChoices& c);

// The save question of a load or a matrix change: asks kSaveDistancesQuestion, runs the save
// dialog, and for an existing file asks "File [name] exists.... Do you want to replace it?",
// starting again from the first question unless the answer is Yes. The chosen name, empty when
// the user answered No or cancelled the dialog.
std::string Ask_Distance_File_Name(Dialogs& dialogs, const FileDialogRequest& request);

}  // namespace suite
