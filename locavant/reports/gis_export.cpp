/*
 * Turns the held solution into three GIS layers and writes them in the format chosen by the file's
 * extension. Solution_Layers builds the demand, facility and assignment-line layers from the node
 * table. Export_Solution hands them to the layer writer together with the coordinate system.
 * Export_Solution_Layers wraps that in the save dialog, the format check and a closing message
 * listing each file written.
 */
#include "locavant/reports/gis_export.h"

#include "common/gis/layer_export.h"
#include "common/text_file.h"

namespace locavant {

namespace gis = suite::gis;

namespace {

gis::FieldValue Name(const Problem& p, int i) {
  // An empty node name becomes a null field rather than empty text.
  if (p.NODE[i].NAME.empty()) return std::monostate{};
  return p.NODE[i].NAME;
}

gis::FieldValue Integer_Or_Null(bool present, long long value) {
  gis::FieldValue v;
  // Only a present value is stored; otherwise v stays default-constructed.
  if (present) v.emplace<long long>(value);
  return v;
}

}  // namespace

std::vector<gis::OutLayer> Solution_Layers(const Problem& p) {
  using gis::FieldType;
  // Node files hold west-positive longitudes; GIS layers east-positive ones.
  const double fx = p.METRIC == 'G' ? -1.0 : 1.0;
  // With METRIC 'G', a stored X of 87.5 is written as -87.5; other metrics keep X as stored.
  auto at = [&](int i) { return std::pair{fx * p.NODE[i].X_COORD, p.NODE[i].Y_COORD}; };
  auto facility_of = [&](int i) {
    // Anything outside 1..Numbnodes, such as 0 or a negative value, counts as unassigned and gives
    // 0, so the demand row gets no facility or distance and no line is drawn.
    const int to = p.NODE[i].ASSIGNED_TO;
    return to >= 1 && to <= p.Numbnodes ? to : 0;
  };
  gis::OutLayer demand{"demand",
                       gis::GeometryKind::Point,
                       {{"node", FieldType::Integer},
                        {"name", FieldType::Text},
                        {"demand", FieldType::Real},
                        {"facility", FieldType::Integer},
                        {"distance", FieldType::Integer},
                        {"covered", FieldType::Integer}},
                       {}};
  gis::OutLayer facilities{
      "facilities",
      gis::GeometryKind::Point,
      {{"node", FieldType::Integer}, {"name", FieldType::Text}, {"fixed_cost", FieldType::Real}},
      {}};
  gis::OutLayer lines{"assignments",
                      gis::GeometryKind::Line,
                      {{"node", FieldType::Integer},
                       {"facility", FieldType::Integer},
                       {"distance", FieldType::Integer}},
                      {}};
  // Demand nodes are 1..NUMB_DEMANDS, while facilities may be any of 1..Numbnodes.
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    const int to = facility_of(i);
    const gis::FieldValue facility = Integer_Or_Null(to > 0, to);
    const gis::FieldValue distance = Integer_Or_Null(to > 0, p.NODE[i].ASSIGNED_DIST);
    // The covered field is 1 when NTIMES is positive, else 0.
    demand.features.push_back(
        {{at(i)},
         {static_cast<long long>(i), Name(p, i), static_cast<double>(p.NODE[i].DEMAND), facility,
          distance, static_cast<long long>(p.NODE[i].NTIMES > 0)}});
    if (to && to != i)
      lines.features.push_back({{at(i), at(to)},
                                {static_cast<long long>(i), static_cast<long long>(to),
                                 static_cast<long long>(p.NODE[i].ASSIGNED_DIST)}});
  }
  // Every located node in the whole node range becomes a facility feature, whether or not any
  // demand is assigned to it.
  for (int s = 1; s <= p.Numbnodes; ++s)
    if (p.NODE[s].LOCATED)
      facilities.features.push_back(
          {{at(s)},
           {static_cast<long long>(s), Name(p, s), static_cast<double>(p.NODE[s].FIXED_COST)}});
  return {std::move(demand), std::move(facilities), std::move(lines)};
}

bool Export_Solution(const Problem& p, const std::string& path, const std::string& data_crs,
                     suite::Dialogs& dialogs) {
  std::string error;
  // The flag tells the writer the coordinates are longitude and latitude; on failure the writer's
  // error text is shown as it stands.
  if (gis::Write_Layers(path, Solution_Layers(p), {p.METRIC == 'G', data_crs}, error)) return true;
  dialogs.Error(error);
  return false;
}

suite::FileDialogRequest Export_Request() {
  suite::FileDialogRequest request;
  request.title = "Export the solution as GIS layers";
  request.filter =
      "GeoPackage|*.gpkg|Shapefile|*.shp|CSV (one file per layer)|*.csv|GeoJSON (longitude/"
      "latitude)|*.geojson|All Files|*.*";
  request.default_ext = "gpkg";
  return request;
}

bool Export_Solution_Layers(const Problem& p, suite::Dialogs& dialogs) {
  const auto name = dialogs.Save_File_Name(Export_Request());
  // A cancelled dialog or an empty name returns false with no message.
  if (!name || name->empty()) return false;
  gis::ExportFormat format;
  if (!gis::Export_Format_Of(*name, format)) {
    dialogs.Error("File [" + *name +
                  "]: choose a GeoPackage (.gpkg), Shapefile (.shp), CSV (.csv) or GeoJSON "
                  "(.geojson) file");
    return false;
  }
  // These layers are built only to ask Export_Files which files the format produces;
  // Export_Solution builds its own copy to write.
  const std::vector<gis::OutLayer> layers = Solution_Layers(p);
  if (!Export_Solution(p, *name, p.DATA_CRS, dialogs)) return false;
  std::string files;
  for (const std::string& f : gis::Export_Files(*name, layers))
    files += (files.empty() ? "" : "\r") + suite::Base_Name(f);
  dialogs.Information("Solution exported to\r" + files);
  return true;
}

}  // namespace locavant
