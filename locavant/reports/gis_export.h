#pragma once
// The held solution as GIS layers (GeoPackage, Shapefile, CSV or GeoJSON by the
// file's extension): demand nodes with their facility, distance and coverage; open
// facilities; a line from each demand node to its facility.
#include <string>
#include <vector>

#include "common/gis/gis_types.h"
#include "common/interaction.h"
#include "locavant/problem/problem.h"

namespace locavant {

// The three layers ("demand", "facilities", "assignments") in the data's coordinates:
// great-circle data as east-positive longitude and latitude. Nodes served by themselves get no
// line.
std::vector<suite::gis::OutLayer> Solution_Layers(const Problem& p);

// Writes the layers to `path` (and the files beside it that the format needs) in the data's
// coordinate system: WGS 84 longitude/latitude for great-circle data, else `data_crs` (the WKT
// of the layer the data came from; empty: none). False after the message.
bool Export_Solution(const Problem& p, const std::string& path, const std::string& data_crs,
                     suite::Dialogs& dialogs);

// The save dialog of an export: GeoPackage, Shapefile, CSV and GeoJSON, GeoPackage first.
suite::FileDialogRequest Export_Request();

// The export of the results menu: the save dialog, then the layers in the loaded data's
// coordinate system (DATA_CRS), and a message naming the files written. False when the dialog
// was cancelled or the export refused (its message shown).
bool Export_Solution_Layers(const Problem& p, suite::Dialogs& dialogs);

}  // namespace locavant
