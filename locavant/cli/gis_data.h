#pragma once
// The options of GIS demand and extra-site layers (CSV, GeoJSON, GeoPackage, Shapefile); the
// layers are read by locavant/problem/gis_layers.h.
#include <CLI/CLI.hpp>

#include <string>

#include "common/gis/gis_types.h"
#include "locavant/problem/gis_layers.h"

namespace locavant::cli {

struct GisDataOptions {
  std::string layer;        // layer of the demand file
  std::string extra_layer;  // layer of the extra-site file
  suite::gis::FieldNames fields;
};

// --layer, --extra-layer, --x-field, --y-field, --lonlat, --name-field, --demand-field,
// --demand2-field and --cost-field.
void Add_Gis_Data_Options(CLI::App& command, GisDataOptions& options);

// The CRS (WKT) of the data the options load: the demand layer's, empty for a node file or a
// layer without one.
std::string Data_Crs(const std::string& demand, const GisDataOptions& options);

}  // namespace locavant::cli
