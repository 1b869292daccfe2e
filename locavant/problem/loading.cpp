#include "locavant/problem/loading.h"

#include <array>

#include "common/distance.h"
#include "common/format.h"
#include "common/text_file.h"
#include "locavant/problem/distance_file.h"
#include "locavant/problem/node_file.h"

namespace locavant {

namespace {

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
  for (const FileKind& k : kFileKinds) f += std::string(describe(k)) + "|*." + ext(k) + "|";
  return f + "All Files|*.*";
}

int FilterIndex(char metric) {
  for (std::size_t k = 0; k < kFileKinds.size(); ++k)
    if (kFileKinds[k].metric == metric) return static_cast<int>(k) + 1;
  return static_cast<int>(kFileKinds.size()) + 1;  // "All Files"
}

// DATA_EXT without the dot, and with "D" for its last letter for distance files.
std::string DefaultExt(char metric, bool distances) {
  const FileKind* k = Find_File_Kind(metric);
  if (!k) return {};
  std::string ext = std::string(k->data_ext).substr(1);
  if (distances) ext.back() = 'D';
  return ext;
}

suite::FileDialogRequest Request(const std::string& title, std::string filter, char metric,
                                 bool distances) {
  suite::FileDialogRequest r;
  r.title = title;
  r.filter = std::move(filter);
  r.filter_index = FilterIndex(metric);
  r.default_ext = DefaultExt(metric, distances);
  return r;
}

long ExtraLines(const LoadChoices& c) {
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

suite::FileDialogRequest Demand_File_Request(char metric) {
  return Request("Specify Demand File", Demand_File_Filter(), metric, false);
}
suite::FileDialogRequest Extra_File_Request(char metric) {
  return Request("Specify Candidate Sites", Extra_File_Filter(), metric, false);
}
suite::FileDialogRequest Distance_File_Request(char metric) {
  return Request("Specify Distance File", Distance_File_Filter(), metric, true);
}
suite::FileDialogRequest Distance_Save_Request(char metric) {
  return Request("Save Distances", Distance_File_Filter(), metric, true);
}

std::string Node_Count_Label(const NodeFileInfo& info) {
  return std::to_string(info.lines) + " Nodes in file" +
         (info.names ? " with names" : " without names");
}

std::string Weight_Label(double weight) {
  return "Specify Weight on Demand 1 (W=" + suite::FormatGeneral(weight) + ")";
}

std::string Kilometers_Message(bool kilometers) {
  return kilometers ? "Distances will be computed in KILOMETERS\rBut all message WORDING remains "
                      "in Miles,\rEven though distances are reported in KILOMETERS"
                    : "Distances will be computed in MILES";
}

std::optional<NodeFileInfo> Scan_Node_File(const std::string& path) {
  // One line more than a node file may hold tells that it holds too many.
  const auto lines = suite::ReadTextLines(path, kMaxNodes + 1);
  if (!lines) return std::nullopt;
  NodeFileInfo info;
  info.path = path;
  info.lines = static_cast<long>(lines->size());
  if (!lines->empty()) info.first_line = lines->front();
  info.names = Names_Present(info.first_line);
  return info;
}

std::optional<long> Count_Lines(const std::string& path) {
  // Distance files are the longest of the suite: counting stops one line past the largest.
  const auto lines = suite::ReadTextLines(path, kMaxNodes * kMaxNodes + 1, 256);
  if (!lines) return std::nullopt;
  return static_cast<long>(lines->size());
}

void Choose_Metric(LoadChoices& c, char metric) {
  c.metric = metric;
  c.compute_distances = metric != 'N';
  if (metric != 'G') c.kilometers = false;
  if (metric != 'E') c.circle_points = false;
}

SelectStatus Select_Demand_File(LoadChoices& c, const std::string& path, suite::Dialogs& dialogs) {
  c.demand = NodeFileInfo{};
  c.extra.reset();
  c.circle_points = false;
  c.distance_file.clear();
  const auto info = Scan_Node_File(path);
  if (!info) {
    dialogs.Error("Cannot read file [" + suite::BaseName(path) + "]");
    return SelectStatus::Unreadable;
  }
  if (info->lines == 0) {
    dialogs.Error("File [" + suite::BaseName(path) + "] holds no nodes");
    return SelectStatus::Refused;
  }
  if (info->lines > kMaxNodes) {
    dialogs.Beep();
    dialogs.Error(kTooManyNodesMessage);
    return SelectStatus::Refused;
  }
  c.demand = *info;
  if (c.metric == 'N') c.compute_distances = false;
  return SelectStatus::Accepted;
}

SelectStatus Select_Extra_File(LoadChoices& c, const std::string& path, suite::Dialogs& dialogs) {
  Drop_Extra_File(c);
  const auto info = Scan_Node_File(path);
  if (!info) {
    dialogs.Error("Cannot read file [" + suite::BaseName(path) + "]");
    return SelectStatus::Unreadable;
  }
  if (c.demand.lines + info->lines > kMaxNodes) {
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

bool Circle_Points_Offered(const LoadChoices& c) {
  return Circle_Points_Offered(c.metric, c.demand.lines, ExtraLines(c));
}

void Set_Kilometers(LoadChoices& c, bool kilometers, suite::Dialogs& dialogs) {
  c.kilometers = kilometers;
  dialogs.Warning(Kilometers_Message(kilometers));
}

SelectStatus Select_Distance_File(LoadChoices& c, const std::string& path,
                                  suite::Dialogs& dialogs) {
  c.distance_file.clear();
  const auto lines = Count_Lines(path);
  if (!lines) {
    dialogs.Error("Cannot read file [" + suite::BaseName(path) + "]");
    return SelectStatus::Unreadable;
  }
  if (!Distance_Count_Matches(*lines, c.demand.lines + ExtraLines(c))) {
    dialogs.Error(kDistanceCountMessage);
    return SelectStatus::Refused;
  }
  c.distance_file = path;
  c.compute_distances = false;
  return SelectStatus::Accepted;
}

bool Ready_To_Load(const LoadChoices& c) {
  if (!Find_File_Kind(c.metric) || c.demand.path.empty()) return false;
  if (c.metric == 'N' && c.compute_distances) return false;
  return c.compute_distances || !c.distance_file.empty();
}

bool Save_Computed_Distances(Problem& p, const std::string& path, suite::Dialogs& dialogs) {
  if (!Write_Distance_File(p, path, dialogs)) {
    p.DIST_FILE_NAME.clear();
    p.DIST_FILE_PATH.clear();
    return false;
  }
  p.DIST_FILE_NAME = path;
  p.DIST_FILE_PATH = path;
  return true;
}

bool Offer_To_Save_Distances(Problem& p, suite::Dialogs& dialogs) {
  std::string name;
  for (;;) {
    name.clear();
    if (dialogs.AskYesNo(suite::MessageKind::Confirmation, kSaveDistancesQuestion)) {
      if (auto chosen = dialogs.SaveFileName(Distance_Save_Request(p.METRIC))) name = *chosen;
    }
    if (name.empty() || !suite::FileExists(name)) break;
    if (dialogs.AskYesNo(suite::MessageKind::Confirmation,
                         "File [" + name + "] exists.... Do you want to replace it?"))
      break;
  }
  p.DIST_FILE_NAME.clear();
  p.DIST_FILE_PATH.clear();
  if (name.empty()) return true;
  return Save_Computed_Distances(p, name, dialogs);
}

LoadStatus Load_Data(Problem& p, const LoadChoices& c, suite::Dialogs& dialogs) {
  Reset_Problem(p);
  const FileKind* kind = Find_File_Kind(c.metric);
  if (!kind || !Ready_To_Load(c)) {
    dialogs.Error("The data to load are not fully specified");
    p.STOP_RUN = true;
    return LoadStatus::Failed;
  }
  p.METRIC = c.metric;
  p.DATA_EXT = kind->data_ext;
  p.COMPUTE_DISTANCES = c.compute_distances;
  p.USE_KILOMETERS = c.kilometers && c.metric == 'G' && c.compute_distances;
  p.EARTH_DIAMETER = p.USE_KILOMETERS ? suite::kEarthDiameterKm : suite::kEarthDiameterMiles;
  p.DEMAND_WEIGHT = c.weight;
  p.EXTRA_NAMES_PRESENT = c.extra && c.extra->names;
  p.NAMES_PRESENT = c.demand.names && (!c.extra || c.extra->names);
  p.MAIN_FILE_NAME = suite::BaseName(c.demand.path);
  p.EXTRA_FILE_NAME = c.extra ? suite::BaseName(c.extra->path) : std::string();
  p.DIST_FILE_NAME = c.compute_distances ? std::string() : suite::BaseName(c.distance_file);
  p.DIST_FILE_PATH = c.compute_distances ? std::string() : c.distance_file;
  p.COST_PER_MILE_SET = false;
  p.CIRCLE_POINTS = c.circle_points && Circle_Points_Offered(c);

  const bool demand_ok = Read_Node_File(p, c.demand.path, p.MAIN_FILE_NAME, NodeKind::Demand,
                                        p.NAMES_PRESENT, dialogs);
  p.NUMB_DEMANDS = p.Numbnodes;
  p.TOTAL_DEMAND = 0;
  for (int i = 1; i <= p.Numbnodes; ++i) p.TOTAL_DEMAND += p.NODE[i].DEMAND;
  if (!demand_ok) {
    p.STOP_RUN = true;
    return LoadStatus::Failed;
  }
  if (p.CIRCLE_POINTS) Add_Circle_Points(p);
  if (c.extra && !Read_Node_File(p, c.extra->path, p.EXTRA_FILE_NAME, NodeKind::ExtraSite,
                                 p.NAMES_PRESENT, dialogs)) {
    p.STOP_RUN = true;
    return LoadStatus::Failed;
  }

  if (c.compute_distances)
    Compute_Distances(p);
  else
    Read_Distance_File(p, c.distance_file, dialogs);
  Build_Nearest_Sites(p);
  if (c.compute_distances) Offer_To_Save_Distances(p, dialogs);
  dialogs.Message(suite::MessageKind::Plain,
                  "Largest distance = " + std::to_string(Largest_Distance(p)));
  return p.STOP_RUN ? LoadStatus::Stopped : LoadStatus::Loaded;
}

}  // namespace locavant
