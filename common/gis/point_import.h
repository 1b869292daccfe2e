#pragma once
// Point layers (CSV, GeoJSON, GeoPackage, Shapefile) read as node data.
#include <string>
#include <vector>

#include "common/gis/gis_types.h"

namespace suite::gis {

// Reads every feature of the chosen point layer of `path` into `out`: coordinates from the
// geometry or, in a CSV file, from x/y, lon/lat or longitude/latitude columns (or the ones
// named in the request); name, demands and fixed cost from their fields. A geographic CRS or
// lon/lat columns give longitude (west positive) and latitude. All or nothing: false, with
// `error` naming the layer, the feature and the field, for a missing column, a value that is not
// a number, a non-point or mixed geometry, an empty layer, more features than max_nodes or a CRS
// that cannot be read.
bool Read_Point_Layer(const std::string& path, const ImportRequest& request, PointLayer& out,
                      std::string& error);

// The layers of `path` that may hold points (point layers, layers without geometry) with their
// fields. False, with `error`, when the file cannot be read or holds no such layer.
bool Read_Layer_Fields(const std::string& path, std::vector<LayerFields>& layers,
                       std::string& error);

// The file's extension names a format read through GDAL (.csv, .geojson, .json, .gpkg, .shp).
bool Is_Gis_File(const std::string& path);

}  // namespace suite::gis
