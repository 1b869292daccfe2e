/*
 * Builds the load form's file-dialog requests from a fixed table of the four metric kinds, and
 * runs each step of the form on a LoadChoices value. Choosing a demand file clears every later
 * choice, choosing an extra file clears the distance file, and a distance file is checked against
 * the node count known at that moment, so the steps rely on being run in that order. Each failure
 * is shown through Dialogs before a status is returned. Ready_To_Load then tells whether the
 * choices are complete.
 */
#include "common/load_steps.h"

#include <algorithm>
#include <array>

#include "common/distance_file.h"
#include "common/format.h"
#include "common/node_file.h"
#include "common/text_file.h"

namespace suite {

namespace {

// The order matters: Filter_Index turns a kind's position into its 1-based filter entry, and every
// filter lists the kinds in this same order.
constexpr std::array<FileKind, 4> kFileKinds{{
    {'E', "&Euclidean", ".EUC", "euc", "Euclidean Distance  Data File",
     "Euclidean Distance Extra File", "eud", "Euclidean Distance File"},
    {'G', "&Great Circle", ".GRT", "grt", "Great Circle Distance Data File",
     "Great Circle Distance Extra File", "grd", "Great Circle Distance File"},
    {'M', "&Manhattan", ".MAN", "man", "Manhattan Distance Data File",
     "Manhattan Distance Extra File", "mad", "Manhattan Distance File"},
    {'N', "&Network", ".NET", "net", "Network Distance Data File", "Network Distance Extra File",
     "ned", "Network Distance File"},
}};

template <typename Describe, typename Ext>
std::string Filter(Describe describe, Ext ext) {
  std::string f;
  // Each kind adds "Description|*.ext|", for example "Euclidean Distance File|*.eud|", and "All
  // Files|*.*" closes the list.
  for (const FileKind& k : kFileKinds) f += std::string(describe(k)) + "|*." + ext(k) + "|";
  return f + "All Files|*.*";
}

// An unknown metric, such as 0 before one is chosen, selects the entry after the four kinds, "All
// Files" at index 5.
int Filter_Index(char metric) {
  for (std::size_t k = 0; k < kFileKinds.size(); ++k)
    if (kFileKinds[k].metric == metric) return static_cast<int>(k) + 1;
  return static_cast<int>(kFileKinds.size()) + 1;  // "All Files"
}

// DATA_EXT without the dot, and with "D" for its last letter for distance files.
std::string Default_Ext(char metric, bool distances) {
  const FileKind* k = Find_File_Kind(metric);
  if (!k) return {};
  // 'E' gives ".EUC" without its dot, "EUC", and "EUD" for distance files; an unknown metric gives
  // an empty extension.
  std::string ext = std::string(k->data_ext).substr(1);
  if (distances) ext.back() = 'D';
  return ext;
}

FileDialogRequest Request(const std::string& title, std::string filter, char metric,
                          bool distances) {
  FileDialogRequest r;
  r.title = title;
  r.filter = std::move(filter);
  r.filter_index = Filter_Index(metric);
  r.default_ext = Default_Ext(metric, distances);
  return r;
}

// Without an extra file, only the demand nodes count toward the size of the distance matrix.
long Extra_Lines(const LoadChoices& c) {
  return c.extra ? c.extra->lines : 0;
}

}  // namespace

std::span<const FileKind> File_Kinds() {
  return kFileKinds;
}

const FileKind* Find_File_Kind(char metric) {
  for (const FileKind& k : kFileKinds)
    if (k.metric == metric) return &k;
  return nullptr;
}

std::string Demand_File_Filter() {
  return Filter([](const FileKind& k) { return k.demand_description; },
                [](const FileKind& k) { return k.node_ext; });
}
std::string Extra_File_Filter() {
  return Filter([](const FileKind& k) { return k.extra_description; },
                [](const FileKind& k) { return k.node_ext; });
}
std::string Distance_File_Filter() {
  return Filter([](const FileKind& k) { return k.dist_description; },
                [](const FileKind& k) { return k.dist_ext; });
}

FileDialogRequest Demand_File_Request(char metric) {
  return Request("Specify Demand File", Demand_File_Filter(), metric, false);
}
FileDialogRequest Extra_File_Request(char metric) {
  return Request("Specify Candidate Sites", Extra_File_Filter(), metric, false);
}
FileDialogRequest Distance_File_Request(char metric) {
  return Request("Specify Distance File", Distance_File_Filter(), metric, true);
}
FileDialogRequest Distance_Save_Request(char metric) {
  return Request("Save Distances", Distance_File_Filter(), metric, true);
}

std::string Node_Count_Label(const NodeFileInfo& info) {
  return std::to_string(info.lines) + " Nodes in file" +
         (info.names ? " with names" : " without names");
}

std::string Weight_Label(double weight) {
  return "Specify Weight on Demand 1 (W=" + Format_General(weight) + ")";
}

std::string Kilometers_Message(bool kilometers) {
  return kilometers ? "Distances will be computed in KILOMETERS\rBut all message WORDING remains "
                      "in Miles,\rEven though distances are reported in KILOMETERS"
                    : "Distances will be computed in MILES";
}

std::optional<NodeFileInfo> Scan_Node_File(const std::string& path, long max_nodes) {
  // Reading stops one line past max_nodes, so a file that is too long shows max_nodes + 1 lines
  // without being read to its end; a negative limit still reads one line.
  const auto lines = Read_Text_Lines(path, static_cast<std::size_t>(std::max(0L, max_nodes) + 1));
  if (!lines) return std::nullopt;
  NodeFileInfo info;
  info.path = path;
  info.lines = static_cast<long>(lines->size());
  if (!lines->empty()) info.first_line = lines->front();
  // Names count as present when the first line has a seventh field; later lines are not checked.
  info.names = Names_Present(info.first_line);
  return info;
}

std::optional<long> Count_Lines(const std::string& path, long max_lines) {
  // One integer per line in distance files: a long line is cut, only the count matters.
  const auto lines = Read_Text_Lines(path, static_cast<std::size_t>(std::max(0L, max_lines)), 256);
  if (!lines) return std::nullopt;
  return static_cast<long>(lines->size());
}

void Choose_Metric(LoadChoices& c, char metric) {
  c.metric = metric;
  // Network distances cannot be computed from coordinates, so that metric waits for a distance
  // file.
  c.compute_distances = metric != 'N';
  // Kilometres apply only to great-circle data and circle points only to Euclidean data, so other
  // metrics clear them.
  if (metric != 'G') c.kilometers = false;
  if (metric != 'E') c.circle_points = false;
}

SelectStatus Select_Demand_File(LoadChoices& c, const std::string& path, Dialogs& dialogs,
                                long max_nodes) {
  // Every later choice is cleared before any check, so a refused or unreadable file leaves no
  // demand file chosen at all.
  c.demand = NodeFileInfo{};
  c.extra.reset();
  c.circle_points = false;
  c.distance_file.clear();
  if (!Looks_Like_Text(path)) {
    dialogs.Error(Not_Text_File_Message(path));
    return SelectStatus::Unreadable;
  }
  const auto info = Scan_Node_File(path, max_nodes);
  if (!info) {
    dialogs.Error("Cannot read file [" + Base_Name(path) + "]");
    return SelectStatus::Unreadable;
  }
  if (info->lines == 0) {
    dialogs.Error("File [" + Base_Name(path) + "] holds no nodes");
    return SelectStatus::Refused;
  }
  if (info->lines > max_nodes) {
    dialogs.Beep();
    dialogs.Error(kTooManyNodesMessage);
    return SelectStatus::Refused;
  }
  c.demand = *info;
  // The distance file was cleared above, so Network data stay not ready to load until a distance
  // file is chosen again.
  if (c.metric == 'N') c.compute_distances = false;
  return SelectStatus::Accepted;
}

SelectStatus Select_Extra_File(LoadChoices& c, const std::string& path, Dialogs& dialogs,
                               long max_nodes) {
  // The old extra file and the distance file go first, so a refused file leaves no extra file
  // behind.
  Drop_Extra_File(c);
  if (!Looks_Like_Text(path)) {
    dialogs.Error(Not_Text_File_Message(path));
    return SelectStatus::Unreadable;
  }
  const auto info = Scan_Node_File(path, max_nodes);
  if (!info) {
    dialogs.Error("Cannot read file [" + Base_Name(path) + "]");
    return SelectStatus::Unreadable;
  }
  // The limit counts demand and extra nodes together: 80 demand lines plus 30 extra lines are
  // refused when max_nodes is 100.
  if (c.demand.lines + info->lines > max_nodes) {
    dialogs.Error(kTooManyTotalNodesMessage);
    return SelectStatus::Refused;
  }
  c.extra = *info;
  c.circle_points = false;
  return SelectStatus::Accepted;
}

void Drop_Extra_File(LoadChoices& c) {
  c.extra.reset();
  c.distance_file.clear();
}

void Set_Kilometers(LoadChoices& c, bool kilometers, Dialogs& dialogs) {
  c.kilometers = kilometers;
  dialogs.Warning(Kilometers_Message(kilometers));
}

SelectStatus Select_Distance_File(LoadChoices& c, const std::string& path, Dialogs& dialogs,
                                  long max_nodes) {
  c.distance_file.clear();
  if (!Looks_Like_Text(path)) {
    dialogs.Error(Not_Text_File_Message(path));
    return SelectStatus::Unreadable;
  }
  // One line past the largest matrix tells that the file is too long.
  const auto lines = Count_Lines(path, max_nodes * max_nodes + 1);
  if (!lines) {
    dialogs.Error("Cannot read file [" + Base_Name(path) + "]");
    return SelectStatus::Unreadable;
  }
  // With 20 demand nodes and 5 extra nodes the file must hold 25 squared, 625 lines.
  if (!Distance_Count_Matches(*lines, c.demand.lines + Extra_Lines(c), max_nodes)) {
    dialogs.Error(kDistanceCountMessage);
    return SelectStatus::Refused;
  }
  c.distance_file = path;
  // Reading the chosen file replaces computing, even for metrics whose distances could be
  // computed.
  c.compute_distances = false;
  return SelectStatus::Accepted;
}

bool Ready_To_Load(const LoadChoices& c) {
  // An unknown metric or a missing demand file is never ready.
  if (!Find_File_Kind(c.metric) || c.demand.path.empty()) return false;
  // Network distances are never computed, so they must come from a file.
  if (c.metric == 'N' && c.compute_distances) return false;
  return c.compute_distances || !c.distance_file.empty();
}

std::string Ask_Distance_File_Name(Dialogs& dialogs, const FileDialogRequest& request) {
  std::string name;
  // The loop ends only with an empty name (No, or a cancelled dialog), a name that does not exist
  // yet, or one the user agreed to replace; No to replacing asks the save question again.
  for (;;) {
    name.clear();
    if (dialogs.Ask_Yes_No(MessageKind::Confirmation, kSaveDistancesQuestion)) {
      if (auto chosen = dialogs.Save_File_Name(request)) name = *chosen;
    }
    if (name.empty() || !File_Exists(name)) return name;
    if (dialogs.Ask_Yes_No(MessageKind::Confirmation,
                           "File [" + name + "] exists.... Do you want to replace it?"))
      return name;
  }
}

}  // namespace suite
