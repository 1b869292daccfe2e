/*
 * Converts between GIS point layers and node files for the convert subcommand. Register_Convert
 * binds the subcommand's options to a shared ConvertOptions. When it runs, it picks a direction by
 * whether FROM is a GIS file: Layer_To_Node_File reads the layer and writes node-file lines, and
 * Node_File_To_Layer reads node-file nodes and writes a point layer. Both report through the given
 * dialogs and return an exit code, while misuse of an option throws CLI::ValidationError instead.
 */
#include "locavant/cli/convert_command.h"

#include <cctype>
#include <filesystem>
#include <memory>

#include "common/gis/layer_export.h"
#include "common/gis/node_lines.h"
#include "common/gis/point_import.h"
#include "common/load_steps.h"
#include "common/text_file.h"
#include "locavant/cli/data_options.h"
#include "locavant/cli/gis_data.h"

namespace locavant::cli {

namespace gis = suite::gis;

namespace {

// Filled by the parser. max_nodes starts at kMaxNodes, and the option accepts only kMaxNodes to
// kLargestNodeLimit.
struct ConvertOptions {
  std::string from, to;
  std::string metric;  // of a node file read
  std::string crs;     // of planar node data written as a layer
  int max_nodes = suite::kMaxNodes;
  GisDataOptions gis;
};

// The metric a node file's extension stands for (".grt" great circle, ...), 0 for none.
char Metric_Of_Extension(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  // Lower-cases the extension so that "Sites.EUC" gives ".euc", which is then compared with a dot
  // plus each file kind's node_ext.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const suite::FileKind& k : suite::File_Kinds())
    if (ext == std::string(".") + k.node_ext) return k.metric;
  return 0;
}

// The node file's metric comes from TO's extension and is checked before the layer is read, so a
// wrong name fails without opening FROM. A geographic layer is accepted only for metric 'G', and a
// planar one only for the other metrics.
int Layer_To_Node_File(const ConvertOptions& o, suite::Dialogs& dialogs) {
  const char metric = Metric_Of_Extension(o.to);
  if (!metric)
    throw CLI::ValidationError("convert",
                               "the node file needs a node-file extension (.euc, "
                               ".grt, .man or .net)");
  gis::PointLayer layer;
  std::string error;
  if (!gis::Read_Point_Layer(o.from, {o.gis.layer, o.gis.fields, o.max_nodes}, layer, error)) {
    dialogs.Error(error);
    return kExitUnusableFile;
  }
  if (layer.geographic != (metric == 'G')) {
    dialogs.Error("Layer [" + layer.layer_name + "] holds " +
                  (layer.geographic ? "longitudes and latitudes: write a .grt file"
                                    : "planar coordinates: write a .euc, .man or .net file"));
    return kExitUnusableFile;
  }
  // The node-file lines are joined with CR LF and written atomically; a failed write shows the
  // write-error message.
  if (!suite::Write_File_Atomically(o.to, suite::Join_CrLf(gis::Node_File_Lines(layer)))) {
    suite::Show_Write_Error(dialogs, o.to);
    return kExitUnusableFile;
  }
  return kExitOk;
}

int Node_File_To_Layer(const ConvertOptions& o, suite::Dialogs& dialogs) {
  // --metric takes precedence over FROM's extension. With neither, metric is 0 and the run stops
  // with a validation error.
  const char metric = o.metric.empty() ? Metric_Of_Extension(o.from) : Metric_Letter(o.metric);
  if (!metric) throw CLI::ValidationError("--metric", "give the metric of [" + o.from + "]");
  gis::OutCrs crs{metric == 'G', {}};
  std::string error;
  // --crs applies only to planar data, and it is parsed before the node file is read, so a bad CRS
  // fails early.
  if (!o.crs.empty()) {
    if (crs.geographic)
      throw CLI::ValidationError("--crs", "great-circle data are longitude/latitude (WGS 84)");
    if (!gis::Crs_From_User(o.crs, crs.wkt, error)) {
      dialogs.Error(error);
      return kExitUnusableFile;
    }
  }
  if (!Input_File_Usable(o.from, dialogs)) return kExitUnusableFile;
  std::vector<gis::GisNode> nodes;
  bool named = false;
  if (!gis::Read_Node_File_Nodes(o.from, o.max_nodes, dialogs, nodes, named))
    return kExitUnusableFile;
  using gis::FieldType;
  gis::OutLayer layer{"nodes",
                      gis::GeometryKind::Point,
                      {{"node", FieldType::Integer},
                       {"name", FieldType::Text},
                       {"demand1", FieldType::Real},
                       {"demand2", FieldType::Real},
                       {"fixed_cost", FieldType::Real}},
                      {}};
  // For example, a great-circle node with x 3.7 gets longitude -3.7 in the layer, while planar x
  // values are kept as they are.
  const double fx = crs.geographic ? -1.0 : 1.0;  // node files: west-positive longitudes
  // Features are numbered 1, 2, ... in file order. Files without names leave each name field as a
  // default FieldValue.
  long long number = 0;
  for (const gis::GisNode& n : nodes) {
    gis::FieldValue name;
    if (named) name = n.name;
    layer.features.push_back(
        {{{fx * n.x, n.y}}, {++number, name, n.demand1, n.demand2, n.fixed_cost}});
  }
  if (!gis::Write_Layers(o.to, {layer}, crs, error)) {
    dialogs.Error(error);
    return kExitUnusableFile;
  }
  return kExitOk;
}

}  // namespace

void Register_Convert(Tool& tool) {
  // The options live in a shared_ptr that the callback copies, so they outlive this function and
  // still hold the parsed values when the callback runs.
  auto o = std::make_shared<ConvertOptions>();
  CLI::App* convert = tool.app.add_subcommand(
      "convert", "a GIS point layer to a node file (.euc .grt .man .net) or back");
  convert->add_option("FROM", o->from, "point layer (.csv .geojson .gpkg .shp) or node file")
      ->required();
  convert->add_option("TO", o->to, "node file or GIS file")->required();
  convert->add_option("--metric", o->metric, "metric of a node file read (default: its extension)");
  convert->add_option("--crs", o->crs, "CRS of planar node data written as a layer (EPSG:32630)");
  convert->add_option("--max-nodes", o->max_nodes, "node limit")
      ->check(CLI::Range(suite::kMaxNodes, suite::kLargestNodeLimit));
  Add_Gis_Data_Options(*convert, o->gis);
  convert->callback([&tool, o] {
    ToolDialogs dialogs(tool.out, tool.err, ToolDialogs::Show::Tagged);
    tool.exit_code = gis::Is_Gis_File(o->from) ? Layer_To_Node_File(*o, dialogs)
                                               : Node_File_To_Layer(*o, dialogs);
  });
}

}  // namespace locavant::cli
