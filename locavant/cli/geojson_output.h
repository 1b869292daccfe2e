#pragma once
// --save-geojson FILE: the held solution as one GeoJSON FeatureCollection (demand nodes with
// their demand and facility, open facilities, and a line from each demand node to its
// facility), for geographic information systems.
#include <string>

#include "common/interaction.h"
#include "common/text_file.h"
#include "locavant/problem/problem.h"

namespace locavant::cli {

// The FeatureCollection text. Great-circle data give longitude and latitude (west-positive
// longitudes turned negative, as maps draw them); other metrics give the coordinates as
// they are. Nodes served by themselves get no line.
std::string Solution_GeoJson(const Problem& p);

// Writes it atomically; false after the write-error message.
bool Write_GeoJson(const Problem& p, const std::string& path, suite::Dialogs& dialogs,
                   const suite::WriteFaults* faults = nullptr);

}  // namespace locavant::cli
