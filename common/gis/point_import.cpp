/*
 * Reads a point layer, or a table with coordinate columns, into nodes, and lists the fields of
 * point layers for a user to choose from. Read_Point_Layer opens the file and chooses a layer. It
 * resolves each wanted field by the name the user gave or by the first common name present, and it
 * settles where the coordinates come from. It then converts each feature into a GisNode, failing
 * on the first bad value with a Place that names the layer, feature and field. Read_Layer_Fields
 * runs the same name lookup without reading any features.
 */
#include "common/gis/point_import.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <optional>

#include "common/convert.h"
#include "common/gis/gdal_support.h"

namespace suite::gis {

namespace {

// The common names of each field, lowercase, in order of preference.
constexpr std::array kNameFields = {"name", "label", "title", "town", "city"};
constexpr std::array kDemand1Fields = {"demand", "demand1", "demand_1", "population", "pop"};
constexpr std::array kDemand2Fields = {"demand2", "demand_2"};
constexpr std::array kCostFields = {"fixed_cost", "fixedcost", "fixed", "cost"};

struct CoordinateNames {
  const char* x;
  const char* y;
  bool geographic;
};
// Tried in this order when the user names no columns; the first pair with both fields present wins
// and decides whether the values are longitude and latitude.
constexpr CoordinateNames kCoordinateColumns[] = {
    {"x", "y", false}, {"lon", "lat", true}, {"longitude", "latitude", true}};

// Where a message points: layer, feature and field.
struct Place {
  std::string layer;
  long feature = 0;
  std::string Text(const std::string& field = {}) const {
    std::string t = "Layer [" + layer + "]";
    // Feature 0 means the message concerns the whole layer, so no feature number is shown.
    if (feature > 0) t += ", feature " + std::to_string(feature);
    if (!field.empty()) t += ", field [" + field + "]";
    return t;
  }
};

template <std::size_t N>
int Find_Common(OGRFeatureDefn& defn, const std::array<const char*, N>& names) {
  // Names form the outer loop, so preference beats field order: with fields "pop" then "demand",
  // the field "demand" is found.
  for (const char* wanted : names)
    for (int k = 0; k < defn.GetFieldCount(); ++k)
      if (Lower(defn.GetFieldDefn(k)->GetNameRef()) == wanted) return k;
  return -1;
}

int Find_Named(OGRFeatureDefn& defn, const std::string& name) {
  for (int k = 0; k < defn.GetFieldCount(); ++k)
    if (Lower(defn.GetFieldDefn(k)->GetNameRef()) == Lower(name)) return k;
  return -1;
}

// The field the user named (it must exist) or the first common name present (-1 if none).
template <std::size_t N>
bool Field_Index(OGRFeatureDefn& defn, const std::string& given,
                 const std::array<const char*, N>& names, const Place& place, int& index,
                 std::string& error) {
  // An empty name never fails; an index of -1 just means the field is absent and its default
  // applies.
  if (given.empty()) {
    index = Find_Common(defn, names);
    return true;
  }
  index = Find_Named(defn, given);
  if (index >= 0) return true;
  error = place.Text(given) + ": the layer has no such field";
  return false;
}

std::optional<double> Number(OGRFeature& f, int index, const Place& place, std::string& error) {
  const std::string field = f.GetFieldDefnRef(index)->GetNameRef();
  // Unset and null both count as missing, because a chosen numeric field has no default.
  if (!f.IsFieldSetAndNotNull(index)) {
    error = place.Text(field) + ": the value is missing";
    return std::nullopt;
  }
  const OGRFieldType type = f.GetFieldDefnRef(index)->GetType();
  // Numeric fields are read directly and any other type goes through Text_To_Float; a non-finite
  // result fails either way.
  if (type == OFTInteger || type == OFTInteger64 || type == OFTReal) {
    const double v = f.GetFieldAsDouble(index);
    if (std::isfinite(v)) return v;
  } else if (const auto v = Text_To_Float(f.GetFieldAsString(index)); v && std::isfinite(*v)) {
    return static_cast<double>(*v);
  }
  error = place.Text(field) + ": \"" + f.GetFieldAsString(index) + "\" is not a number";
  return std::nullopt;
}

// Coordinate columns of a layer without geometry.
bool Coordinate_Columns(OGRFeatureDefn& defn, const FieldNames& names, const Place& place, int& xi,
                        int& yi, bool& geographic, std::string& error) {
  if (!names.x.empty() || !names.y.empty()) {
    // Naming one coordinate column without the other is refused rather than guessed.
    if (names.x.empty() || names.y.empty()) {
      error = place.Text() + ": give both coordinate fields";
      return false;
    }
    xi = Find_Named(defn, names.x);
    yi = Find_Named(defn, names.y);
    if (xi < 0 || yi < 0) {
      error = place.Text(xi < 0 ? names.x : names.y) + ": the layer has no such field";
      return false;
    }
    // For columns the user named, the user's flag decides, overriding what the layer's CRS said.
    geographic = names.geographic_columns;
    return true;
  }
  for (const auto& c : kCoordinateColumns) {
    xi = Find_Named(defn, c.x);
    yi = Find_Named(defn, c.y);
    if (xi >= 0 && yi >= 0) {
      geographic = c.geographic;
      return true;
    }
  }
  error = place.Text() +
          ": no coordinates (no geometry and no x/y, lon/lat or longitude/latitude fields)";
  return false;
}

bool In_Range(double lon, double lat, const Place& place, std::string& error) {
  // The bounds are inclusive, so 180 and -90 pass, while a longitude of 200 fails.
  if (lon >= -180 && lon <= 180 && lat >= -90 && lat <= 90) return true;
  error = place.Text() + ": longitude " + std::to_string(lon) + " and latitude " +
          std::to_string(lat) + " are not geographic coordinates";
  return false;
}

}  // namespace

bool Is_Gis_File(const std::string& path) {
  const std::string ext = Lower(std::filesystem::path(path).extension().string());
  // Only the extension is checked; the file need not exist.
  return ext == ".csv" || ext == ".geojson" || ext == ".json" || ext == ".gpkg" || ext == ".shp";
}

bool Read_Layer_Fields(const std::string& path, std::vector<LayerFields>& layers,
                       std::string& error) {
  QuietGdal quiet;
  DatasetPtr data = Open_Vector(path, error);
  if (!data) return false;
  std::vector<LayerFields> found;
  for (OGRLayer* layer : data->GetLayers()) {
    const OGRwkbGeometryType type = layer->GetGeomType();
    // Layers with no geometry or an unknown geometry type are kept along with point layers; any
    // other type is skipped.
    if (type != wkbNone && type != wkbUnknown && !Is_Point_Type(type)) continue;
    OGRFeatureDefn& defn = *layer->GetLayerDefn();
    LayerFields l;
    l.name = layer->GetName();
    for (int k = 0; k < defn.GetFieldCount(); ++k)
      l.fields.emplace_back(defn.GetFieldDefn(k)->GetNameRef());
    // True for point and unknown geometry types whenever the layer has a geometry field.
    l.point_geometry = type != wkbNone && defn.GetGeomFieldCount() > 0;
    const auto field = [&](int index) {
      return index >= 0 ? l.fields[static_cast<std::size_t>(index)] : std::string();
    };
    l.found.name = field(Find_Common(defn, kNameFields));
    l.found.demand1 = field(Find_Common(defn, kDemand1Fields));
    l.found.demand2 = field(Find_Common(defn, kDemand2Fields));
    l.found.fixed_cost = field(Find_Common(defn, kCostFields));
    // Same order as Coordinate_Columns; only the first complete pair is reported.
    for (const auto& c : kCoordinateColumns) {
      const int xi = Find_Named(defn, c.x), yi = Find_Named(defn, c.y);
      if (xi < 0 || yi < 0) continue;
      l.found.x = field(xi);
      l.found.y = field(yi);
      l.found.geographic_columns = c.geographic;
      break;
    }
    found.push_back(std::move(l));
  }
  if (found.empty()) {
    error = "File [" + File_Name(path) + "] holds no layer of points";
    return false;
  }
  layers = std::move(found);
  return true;
}

bool Read_Point_Layer(const std::string& path, const ImportRequest& request, PointLayer& out,
                      std::string& error) {
  QuietGdal quiet;
  DatasetPtr data = Open_Vector(path, error);
  if (!data) return false;
  OGRLayer* layer = Choose_Layer(*data, path, request.layer, &Is_Point_Type, error);
  if (!layer) return false;
  Place place{layer->GetName()};
  const OGRSpatialReference* crs = nullptr;
  if (!Layer_Crs(*layer, path, crs, error)) return false;

  OGRFeatureDefn& defn = *layer->GetLayerDefn();
  const FieldNames& names = request.fields;
  int name_i = -1, d1_i = -1, d2_i = -1, cost_i = -1;
  if (!Field_Index(defn, names.name, kNameFields, place, name_i, error) ||
      !Field_Index(defn, names.demand1, kDemand1Fields, place, d1_i, error) ||
      !Field_Index(defn, names.demand2, kDemand2Fields, place, d2_i, error) ||
      !Field_Index(defn, names.fixed_cost, kCostFields, place, cost_i, error))
    return false;
  // The geometry is used unless the user named an x column; a layer without a geometry field
  // always takes columns.
  const bool from_geometry = defn.GetGeomFieldCount() > 0 && names.x.empty();
  int x_i = -1, y_i = -1;
  // Starts from the CRS; Coordinate_Columns may overwrite it with the flag of its column pair.
  bool geographic = crs && crs->IsGeographic();
  if (!from_geometry && !Coordinate_Columns(defn, names, place, x_i, y_i, geographic, error))
    return false;

  PointLayer result;
  result.layer_name = place.layer;
  result.geographic = geographic;
  result.named = name_i >= 0;
  if (crs) {
    char* wkt = nullptr;
    // The GDAL-allocated WKT is freed even when the export failed.
    if (crs->exportToWkt(&wkt) == OGRERR_NONE && wkt) result.crs_wkt = wkt;
    CPLFree(wkt);
  }
  bool saw_point = false;
  layer->ResetReading();
  for (std::unique_ptr<OGRFeature> f(layer->GetNextFeature()); f;
       f.reset(layer->GetNextFeature())) {
    ++place.feature;
    // Counted before the feature is read: with max_nodes 300, feature 301 stops the read, so a
    // layer of exactly 300 points passes.
    if (place.feature > request.max_nodes) {
      error = place.Text() + ": the layer holds more than " + std::to_string(request.max_nodes) +
              " points, the node limit";
      return false;
    }
    GisNode node;
    if (from_geometry) {
      const OGRGeometry* g = f->GetGeometryRef();
      if (!g || g->IsEmpty()) {
        error = place.Text() + ": the feature has no geometry";
        return false;
      }
      // The wording depends on whether points were already seen, so a layer of lines reads as the
      // wrong layer and a mixed layer as mixed.
      if (!Is_Point_Type(g->getGeometryType())) {
        error = place.Text() + (saw_point ? ": mixed geometry types, " : ": not a point layer, ") +
                "the feature is a " + g->getGeometryName();
        return false;
      }
      saw_point = true;
      node.x = g->toPoint()->getX();
      node.y = g->toPoint()->getY();
    } else {
      const auto x = Number(*f, x_i, place, error);
      if (!x) return false;
      const auto y = Number(*f, y_i, place, error);
      if (!y) return false;
      node.x = *x;
      node.y = *y;
    }
    // The range check comes before the sign change, on east-positive values as the layer holds
    // them.
    if (geographic) {
      if (!In_Range(node.x, node.y, place, error)) return false;
      node.x = -node.x;  // node files hold west-positive longitudes
    }
    if (d1_i >= 0) {
      const auto v = Number(*f, d1_i, place, error);
      if (!v) return false;
      node.demand1 = *v;
    }
    // demand2 defaults to demand1, which itself stays 1 when the layer has no demand field.
    node.demand2 = node.demand1;
    if (d2_i >= 0) {
      const auto v = Number(*f, d2_i, place, error);
      if (!v) return false;
      node.demand2 = *v;
    }
    if (cost_i >= 0) {
      const auto v = Number(*f, cost_i, place, error);
      if (!v) return false;
      node.fixed_cost = *v;
    }
    // A null or unset name leaves the node's name empty instead of failing.
    if (name_i >= 0 && f->IsFieldSetAndNotNull(name_i)) node.name = f->GetFieldAsString(name_i);
    result.nodes.push_back(std::move(node));
  }
  if (result.nodes.empty()) {
    // Cleared so that the message names the layer without a feature number.
    place.feature = 0;
    error = place.Text() + " of file [" + File_Name(path) + "] holds no features";
    return false;
  }
  // out is replaced only after every feature has converted.
  out = std::move(result);
  return true;
}

}  // namespace suite::gis
