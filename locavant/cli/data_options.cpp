/*
 * Turns the DATA-OPTIONS of a subcommand into a loaded Problem. Add_Data_Options binds the options
 * to a DataOptions. Load_Problem then checks how they combine and stages GIS layers as node files.
 * It walks the load form's steps in order on a LoadChoices (metric, demand file, extra file,
 * circle points, kilometres, distance file) before Load_Data fills the Problem. Metric_Letter and
 * Metric_Name translate between option spellings and metric letters through one table.
 */
#include "locavant/cli/data_options.h"

#include <cctype>
#include <filesystem>

#include "common/gis/point_import.h"
#include "common/text_file.h"
#include "locavant/cli/option_checks.h"

namespace locavant::cli {

namespace {

struct MetricName {
  char letter;
  const char* name;
};
// The single table of metric letters and spellings; both Metric_Letter and Metric_Name search it.
constexpr MetricName kMetricNames[] = {
    {'E', "euclidean"}, {'G', "great-circle"}, {'M', "manhattan"}, {'N', "network"}};

}  // namespace

bool Input_File_Usable(const std::string& path, suite::Dialogs& dialogs) {
  // An empty fault text means the path is usable; otherwise that text is shown as the error.
  const std::string fault = suite::cli::Input_Path_Fault(path);
  if (!fault.empty()) dialogs.Error(fault);
  return fault.empty();
}

void Add_Data_Options(CLI::App& command, DataOptions& o) {
  command.add_option("--metric", o.metric,
                     "euclidean|great-circle|manhattan|network (or E|G|M|N); a GIS layer's "
                     "coordinates choose it when absent");
  command.add_option("--demand", o.demand, "demand file (node file, or .csv .geojson .gpkg .shp)")
      ->required();
  command.add_option("--extra", o.extra, "file of extra candidate sites (node file or GIS layer)");
  command.add_flag("--circle-points", o.circle_points,
                   "generate circle points as extra sites (Euclidean, few demand nodes)");
  command.add_option("--distances", o.distances, "distance file (required for network data)");
  command.add_flag("--kilometers", o.kilometers, "great-circle distances in kilometres");
  command.add_option("--weight", o.weight, "weight W on demand set 1 (0..1, default 1)");
  command.add_option("--save-distances", o.save_distances, "write the computed distances here");
  command
      .add_option("--max-nodes", o.max_nodes,
                  "node limit of the load (" + std::to_string(suite::kMaxNodes) + " to " +
                      std::to_string(suite::kLargestNodeLimit) + ", default " +
                      std::to_string(suite::kMaxNodes) + ")")
      ->check(CLI::Range(suite::kMaxNodes, suite::kLargestNodeLimit));
  Add_Gis_Data_Options(command, o.gis);
}

char Metric_Letter(const std::string& text) {
  // One character is matched case-insensitively, so "g" gives 'G' and "x" gives 0. Longer text
  // must equal a spelling exactly, so "Euclidean" gives 0.
  if (text.size() == 1) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    for (const auto& m : kMetricNames)
      if (m.letter == c) return c;
    return 0;
  }
  for (const auto& m : kMetricNames)
    if (text == m.name) return m.letter;
  return 0;
}

const char* Metric_Name(char metric) {
  for (const auto& m : kMetricNames)
    if (m.letter == metric) return m.name;
  return "";
}

int Load_Problem(const DataOptions& o, Problem& p, suite::Dialogs& dialogs) {
  // A misspelt --metric is refused before any file is read. An absent one stays 0 until staging.
  char metric = o.metric.empty() ? 0 : Metric_Letter(o.metric);
  if (!o.metric.empty() && !metric)
    throw CLI::ValidationError("--metric", "unknown metric \"" + o.metric + "\"");
  // GIS layers become node files first; their coordinates choose the metric when none is given.
  GisStaging staging;
  // These are copies, so staging can replace them with node-file paths while o.demand and o.extra
  // keep the names the user gave.
  std::string demand = o.demand;
  std::string extra = o.extra;
  for (auto [file, layer] :
       {std::pair{&demand, &o.gis.layer}, std::pair{&extra, &o.gis.extra_layer}}) {
    if (file->empty() || !suite::gis::Is_Gis_File(*file)) continue;
    *file = staging.Stage(*file, *layer, o.gis.fields, o.max_nodes, metric, dialogs);
    // An empty path back from staging ends the load with kExitUnusableFile.
    if (file->empty()) return kExitUnusableFile;
  }
  // The checks from here on follow staging because they depend on the final metric. For example,
  // --kilometers passes only when the metric is 'G' and no distance file is read.
  if (!metric) throw CLI::RequiredError("--metric");
  const bool read_distances = !o.distances.empty();
  if (metric == 'N' && !read_distances)
    throw CLI::ValidationError("--distances", "network data need a distance file");
  if (o.kilometers && (metric != 'G' || read_distances))
    throw CLI::ValidationError("--kilometers", "applies to computed great-circle distances only");
  if (o.circle_points && (metric != 'E' || !o.extra.empty()))
    throw CLI::ValidationError("--circle-points",
                               "needs Euclidean data and no file of extra sites");
  if (!o.save_distances.empty() && read_distances)
    throw CLI::ValidationError("--save-distances", "needs computed distances (no --distances)");
  Check_Weight_Option(o.weight);

  // MAX_NODES is set from --max-nodes before the load; the same limit is passed to each selection
  // step.
  p.MAX_NODES = o.max_nodes;
  LoadChoices c;
  Choose_Metric(c, metric);
  c.weight = o.weight;
  // The demand file is selected first and the extra file second, because the extra step and the
  // circle-point offer both work on what the earlier steps left in c.
  if (!Input_File_Usable(demand, dialogs) ||
      Select_Demand_File(c, demand, dialogs, o.max_nodes) != SelectStatus::Accepted)
    return kExitUnusableFile;
  if (!extra.empty()) {
    if (!Input_File_Usable(extra, dialogs)) return kExitUnusableFile;
    // Too many total nodes drops the extra file, as the form does, and the load goes on.
    if (Select_Extra_File(c, extra, dialogs, o.max_nodes) == SelectStatus::Unreadable)
      return kExitUnusableFile;
  }
  if (o.circle_points) {
    // A refused offer ends the load with kExitUnusableFile rather than going on without circle
    // points.
    if (!Circle_Points_Offered(c, o.max_nodes)) {
      dialogs.Error("Circle points are not offered for [" + suite::Base_Name(o.demand) +
                    "]: the demand nodes with their pairs and triples exceed " +
                    std::to_string(o.max_nodes) + " nodes");
      return kExitUnusableFile;
    }
    c.circle_points = true;
  }
  if (o.kilometers) Set_Kilometers(c, true, dialogs);
  // The distance file is selected last, after every node-file choice has been made in c.
  if (read_distances) {
    if (!Input_File_Usable(o.distances, dialogs) ||
        Select_Distance_File(c, o.distances, dialogs, o.max_nodes) != SelectStatus::Accepted)
      return kExitUnusableFile;
  }
  if (Load_Data(p, c, dialogs) != LoadStatus::Loaded) return kExitUnusableFile;
  // The problem names the files the user gave.
  p.MAIN_FILE_NAME = suite::Base_Name(o.demand);
  // The extra name is set only when c.extra shows that an extra file was kept, so an extra file
  // dropped for too many nodes leaves EXTRA_FILE_NAME untouched.
  if (c.extra) p.EXTRA_FILE_NAME = suite::Base_Name(o.extra);
  return kExitOk;
}

bool Save_Distances_Option(const DataOptions& o, Problem& p, suite::Dialogs& dialogs) {
  // Without --save-distances there is nothing to write, and the result is true.
  return o.save_distances.empty() || Save_Computed_Distances(p, o.save_distances, dialogs);
}

}  // namespace locavant::cli
