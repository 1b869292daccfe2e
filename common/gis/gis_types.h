#pragma once
// Plain values that cross the GIS boundary: the nodes a point layer gives, the outlines of a
// border layer and the layers written as results. No GDAL types appear here, so callers that
// only build or read these values need not include GDAL.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace suite::gis {

// Field names chosen by the user; an empty name means "find it by its common names".
struct FieldNames {
  std::string x, y;  // coordinate columns of a CSV file (longitude and latitude, or x and y)
  std::string name, demand1, demand2, fixed_cost;
  bool geographic_columns = false;  // the given x/y columns hold longitude and latitude
};

struct ImportRequest {
  std::string layer;  // empty: the file's only layer (or its only layer of the wanted geometry)
  FieldNames fields;
  long max_nodes = 300;
};

// A layer as a choice of fields shows it: its fields, and the ones the common names find.
struct LayerFields {
  std::string name;
  std::vector<std::string> fields;
  bool point_geometry = false;  // coordinates come from the geometry, not from columns
  FieldNames found;             // empty where no field has a common name
};

// One point of a layer, with the node file's fields. Geographic data already follow the node
// files' convention: x is the longitude with west positive, y the latitude, both in degrees.
struct GisNode {
  double x = 0;
  double y = 0;
  double demand1 = 1;
  double demand2 = 1;
  double fixed_cost = 0;
  std::string name;
};

struct PointLayer {
  std::string layer_name;
  std::vector<GisNode> nodes;
  bool geographic = false;  // longitude/latitude: great-circle data
  bool named = false;       // the layer has a name field
  std::string crs_wkt;      // the layer's CRS, empty when it has none
};

// Outlines in the node files' coordinate convention; consecutive points of one outline.
using Outline = std::vector<std::pair<double, double>>;

// Result layers.
enum class GeometryKind { Point, Line };
using FieldValue = std::variant<std::monostate, long long, double, std::string>;
enum class FieldType { Integer, Real, Text };
struct OutField {
  std::string name;
  FieldType type;
};
struct OutFeature {
  std::vector<std::pair<double, double>> points;  // one for a point, two or more for a line
  std::vector<FieldValue> values;                 // one per field of the layer
};
struct OutLayer {
  std::string name;
  GeometryKind kind = GeometryKind::Point;
  std::vector<OutField> fields;
  std::vector<OutFeature> features;
};

// The coordinate system of written coordinates: geographic (longitude east-positive, latitude;
// WGS 84 unless `wkt` says otherwise), a projected or local one given as WKT, or none.
struct OutCrs {
  bool geographic = false;
  std::string wkt;
};

}  // namespace suite::gis
