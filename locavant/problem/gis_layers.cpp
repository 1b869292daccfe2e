/*
 * Turns GIS point layers into node files that the loaders read, and provides helpers for the
 * data's CRS, file-dialog filters, the field choice and border layers. GisStaging::Stage reads a
 * layer and checks its coordinates against the metric and its CRS against the layers staged before
 * it. It then writes node lines into a numbered subfolder of one temporary folder per staging
 * object, which the destructor removes. Every staging step returns a path, or an empty string
 * after showing its error.
 */
#include "locavant/problem/gis_layers.h"

#include <unistd.h>

#include "common/gis/border_import.h"
#include "common/gis/node_lines.h"
#include "common/gis/point_import.h"
#include "common/load_steps.h"
#include "common/text_file.h"

namespace locavant {

namespace fs = std::filesystem;

// Removal errors go into ec, so the destructor never throws.
GisStaging::~GisStaging() {
  std::error_code ec;
  if (!folder_.empty()) fs::remove_all(folder_, ec);
}

std::string GisStaging::Stage(const std::string& path, const std::string& layer,
                              const suite::gis::FieldNames& fields, long max_nodes, char& metric,
                              suite::Dialogs& dialogs) {
  suite::gis::ImportRequest request{layer, fields, max_nodes};
  suite::gis::PointLayer points;
  std::string error;
  if (!suite::gis::Read_Point_Layer(path, request, points, error)) {
    dialogs.Error(error);
    return {};
  }
  return Stage_Layer(points,
                     "Layer [" + points.layer_name + "] of file [" + suite::Base_Name(path) + "]",
                     metric, dialogs);
}

std::string GisStaging::Stage_Layer(const suite::gis::PointLayer& points, const std::string& where,
                                    char& metric, suite::Dialogs& dialogs) {
  // A metric of 0 means none was chosen yet: it becomes 'G' for longitudes and latitudes and 'E'
  // otherwise, and the caller sees the choice through the reference.
  if (!metric) metric = points.geographic ? 'G' : 'E';
  if (points.geographic != (metric == 'G')) {
    dialogs.Error(where + (points.geographic
                               ? " holds longitudes and latitudes: use the great-circle metric"
                               : " holds planar coordinates: the great-circle metric needs "
                                 "longitudes and latitudes"));
    return {};
  }
  // The first staged file sets crs_; each later layer must have exactly the same WKT text.
  if (staged_ > 0 && points.crs_wkt != crs_) {
    dialogs.Error(where + " has another coordinate reference system than the demand layer");
    return {};
  }
  crs_ = points.crs_wkt;
  // The node file is named for the layer, so that the loader's messages name the layer and the
  // line number is the feature number.
  const suite::FileKind* kind = suite::Find_File_Kind(metric);
  // A metric with no known file kind gets the extension "euc".
  return Stage_File(points.layer_name + "." + (kind ? kind->node_ext : "euc"),
                    suite::Join_CrLf(suite::gis::Node_File_Lines(points)), dialogs);
}

std::string GisStaging::Stage_File(const std::string& name, const std::string& text,
                                   suite::Dialogs& dialogs) {
  std::error_code ec;
  if (folder_.empty()) {
    // Up to 1000 names are tried from the process id and k; create_directory fails on an existing
    // name, so the first free name wins.
    for (int k = 0; k < 1000 && folder_.empty(); ++k) {
      fs::path f = fs::temp_directory_path(ec) /
                   ("locavant-gis-" + std::to_string(::getpid()) + "-" + std::to_string(k));
      if (fs::create_directory(f, ec)) folder_ = f;
    }
    if (folder_.empty()) {
      dialogs.Error("No temporary folder for the file [" + name + "]");
      return {};
    }
  }
  // Each file gets its own numbered subfolder (1, 2, …), so two layers with the same name keep the
  // layer name as their file name without colliding.
  const fs::path sub = folder_ / std::to_string(++staged_);
  fs::create_directory(sub, ec);
  const fs::path file = sub / name;
  if (!suite::Write_File_Atomically(file.string(), text)) {
    suite::Show_Write_Error(dialogs, file.string());
    return {};
  }
  return file.string();
}

// Returns empty for a non-GIS file or a layer that cannot be read. The largest node limit is used,
// so the limit alone cannot make the read fail.
std::string Data_Crs(const std::string& demand, const std::string& layer,
                     const suite::gis::FieldNames& fields) {
  if (!suite::gis::Is_Gis_File(demand)) return {};
  suite::gis::PointLayer points;
  std::string error;
  return suite::gis::Read_Point_Layer(demand, {layer, fields, suite::kLargestNodeLimit}, points,
                                      error)
             ? points.crs_wkt
             : std::string();
}

suite::FileDialogRequest With_Gis_Layers(suite::FileDialogRequest request,
                                         const std::string& description) {
  // The GIS entry goes just before "All Files|" with its trailing bar kept. Without that entry, it
  // is appended after a bar, and the trailing bar is dropped.
  const std::string gis = description + "|" + kGisPatterns + "|";
  const std::size_t all = request.filter.rfind("All Files|");
  if (all == std::string::npos)
    request.filter += (request.filter.empty() ? "" : "|") + gis.substr(0, gis.size() - 1);
  else
    request.filter.insert(all, gis);
  return request;
}

bool Needs_Field_Choice(const std::vector<suite::gis::LayerFields>& layers) {
  // A choice is needed unless there is exactly one layer that has a demand1 field and either point
  // geometry or an x field.
  if (layers.size() != 1) return true;
  const suite::gis::LayerFields& l = layers.front();
  return (!l.point_geometry && l.found.x.empty()) || l.found.demand1.empty();
}

bool Read_Border_Layer(Problem& p, const std::string& path, const std::string& layer,
                       suite::Dialogs& dialogs) {
  std::vector<suite::gis::Outline> outlines;
  std::string error;
  // The border is cleared first, so a failed read leaves no border loaded.
  p.BORDER_LIST.clear();
  p.BORDER_LOADED = false;
  if (!suite::gis::Read_Border_Layer(path, layer, outlines, error)) {
    dialogs.Error(error);
    return false;
  }
  for (const auto& outline : outlines) {
    // Outlines are separated by one kBorderBreak pair, with none before the first outline.
    if (!p.BORDER_LIST.empty()) p.BORDER_LIST.push_back({kBorderBreak, kBorderBreak});
    for (const auto& [x, y] : outline) p.BORDER_LIST.push_back({x, y});
  }
  p.BORDER_FILE_NAME = suite::Base_Name(path);
  p.BORDER_LOADED = true;
  return true;
}

}  // namespace locavant
