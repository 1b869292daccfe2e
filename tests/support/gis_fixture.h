#pragma once
// GIS fixtures written straight through GDAL (not through the code under test): node rows as a
// point layer in any vector format, and the rows of a node file read with the loader's own
// reader, so a test can compare a layer's load with the node file it came from.
#include <ogrsf_frmts.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/gis/gis_types.h"
#include "common/gis/node_lines.h"
#include "common/recording.h"

namespace test_support {

struct Row {
  double x, y, d1, d2, cost;
  std::string name;
};

// The rows of a node file; empty when it cannot be read.
inline std::vector<Row> Node_Rows(const std::string& node_file) {
  suite::RecordingDialogs dialogs;
  std::vector<suite::gis::GisNode> nodes;
  bool named = false;
  std::vector<Row> rows;
  if (!suite::gis::Read_Node_File_Nodes(node_file, 300, dialogs, nodes, named)) return rows;
  for (const auto& n : nodes)
    rows.push_back({n.x, n.y, n.demand1, n.demand2, n.fixed_cost, n.name});
  return rows;
}

enum class Coordinates { Geometry, XyColumns, LonLatColumns, Wkt };

// Writes rows as a point layer with the fields name, `demand_field`, demand2 and cost (and the
// coordinate columns where `how` asks for them). Geographic rows hold west-positive longitudes,
// as node files do; the layer gets east-positive ones in WGS 84. Empty, or what failed.
inline std::string Write_Point_Layer(const std::string& path, const char* driver,
                                     const std::vector<Row>& rows, bool geographic, Coordinates how,
                                     const std::string& layer_name = "towns",
                                     const std::string& demand_field = "population") {
  GDALAllRegister();
  GDALDriver* d = GetGDALDriverManager()->GetDriverByName(driver);
  if (!d) return std::string("no GDAL driver ") + driver;
  GDALDataset* data = d->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
  if (!data) return "cannot create " + path;
  OGRSpatialReference wgs84;
  wgs84.SetWellKnownGeogCS("WGS84");
  wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  const bool columns = how == Coordinates::XyColumns || how == Coordinates::LonLatColumns;
  const char* wkt_options[] = {"GEOMETRY=AS_WKT", nullptr};
  OGRLayer* layer = data->CreateLayer(
      layer_name.c_str(), geographic && !columns ? &wgs84 : nullptr, columns ? wkbNone : wkbPoint,
      how == Coordinates::Wkt ? const_cast<char**>(wkt_options) : nullptr);
  std::string error = layer ? "" : "cannot create layer " + layer_name;
  std::vector<std::pair<std::string, OGRFieldType>> fields = {
      {"name", OFTString}, {demand_field, OFTReal}, {"demand2", OFTReal}, {"cost", OFTReal}};
  if (how == Coordinates::XyColumns)
    fields.insert(fields.begin(), {{"x", OFTReal}, {"y", OFTReal}});
  if (how == Coordinates::LonLatColumns)
    fields.insert(fields.begin(), {{"longitude", OFTReal}, {"latitude", OFTReal}});
  for (const auto& [name, type] : fields) {
    OGRFieldDefn f(name.c_str(), type);
    if (error.empty() && layer->CreateField(&f) != OGRERR_NONE) error = "field " + name;
  }
  for (const Row& r : rows) {
    if (!error.empty()) break;
    OGRFeature f(layer->GetLayerDefn());
    const double x = geographic ? -r.x : r.x;
    int k = 0;
    if (columns) {
      f.SetField(k++, x);
      f.SetField(k++, r.y);
    } else {
      f.SetGeometry(std::make_unique<OGRPoint>(x, r.y).get());
    }
    f.SetField(k++, r.name.c_str());
    f.SetField(k++, r.d1);
    f.SetField(k++, r.d2);
    f.SetField(k++, r.cost);
    if (layer->CreateFeature(&f) != OGRERR_NONE) error = "feature of " + r.name;
  }
  GDALClose(data);
  return error;
}

}  // namespace test_support
