#pragma once
// Demand and extra-site files given as GIS layers (CSV, GeoJSON, GeoPackage, Shapefile), and
// border layers. A layer is turned into a node file in a private temporary folder and read by
// the same load steps as any node file, so the node limit, the checks and the messages are the
// loader's. The load form and locavant-cli share these steps.
#include <filesystem>
#include <string>
#include <vector>

#include "common/gis/gis_types.h"
#include "common/interaction.h"
#include "locavant/problem/problem.h"

namespace locavant {

// The node files made from layers for one load; the folder goes with it.
class GisStaging {
 public:
  GisStaging() = default;
  ~GisStaging();
  GisStaging(const GisStaging&) = delete;
  GisStaging& operator=(const GisStaging&) = delete;

  // Reads the layer and writes it as a node file for `metric` (0: the layer decides, great
  // circle for longitude/latitude and Euclidean otherwise; the metric is then set). Returns the
  // node file's path, empty after an error message (a layer that cannot be read, or a metric
  // that does not fit its coordinates).
  std::string Stage(const std::string& path, const std::string& layer,
                    const suite::gis::FieldNames& fields, long max_nodes, char& metric,
                    suite::Dialogs& dialogs);
  // The same for points already read (or given as arrays); `where` names them in messages.
  std::string Stage_Layer(const suite::gis::PointLayer& points, const std::string& where,
                          char& metric, suite::Dialogs& dialogs);
  // Writes `text` as the file `name` in a folder of its own; its path, empty after an error
  // message.
  std::string Stage_File(const std::string& name, const std::string& text, suite::Dialogs& dialogs);
  // The CRS of the staged layers; false (message shown) when two layers disagree.
  const std::string& Crs() const { return crs_; }

 private:
  std::filesystem::path folder_;
  std::string crs_;
  int staged_ = 0;
};

// The CRS (WKT) of a demand file: the layer's, empty for a node file or a layer without one.
std::string Data_Crs(const std::string& demand, const std::string& layer,
                     const suite::gis::FieldNames& fields);

// The layer and fields to read when the user has to choose them: the file holds several point
// layers, or the chosen layer's coordinates or demand are not found by their common names.
bool Needs_Field_Choice(const std::vector<suite::gis::LayerFields>& layers);

// The extensions of the GIS formats read, as a file dialog's filter ("*.gpkg;*.geojson;...").
inline constexpr const char* kGisPatterns = "*.gpkg;*.geojson;*.json;*.shp;*.csv";

// `request` with GIS layers (`description`) offered before "All Files"; the filter index keeps
// its entry.
suite::FileDialogRequest With_Gis_Layers(suite::FileDialogRequest request,
                                         const std::string& description);

// A border given as a line or polygon layer: its outlines, separated by break points, become the
// border list. False after a message.
bool Read_Border_Layer(Problem& p, const std::string& path, const std::string& layer,
                       suite::Dialogs& dialogs);

}  // namespace locavant
