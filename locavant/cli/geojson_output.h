#pragma once
// --save-geojson FILE: the held solution as GeoJSON for geographic information systems, one
// geometry type per file: FILE holds the points (demand nodes with their demand and facility,
// open facilities), "<stem>_assignments<ext>" beside it a line from each demand node to its
// facility.
#include <string>

#include "common/interaction.h"
#include "common/text_file.h"
#include "locavant/problem/problem.h"

namespace locavant::cli {

enum class GeoJsonLayer { Points, Assignments };

// The FeatureCollection text of one layer. Great-circle data give longitude and latitude
// (west-positive longitudes turned negative, as maps draw them); other metrics give the
// coordinates as they are. Nodes served by themselves get no line.
std::string Solution_GeoJson(const Problem& p, GeoJsonLayer layer);

// The file of the assignment lines that goes with `path`.
std::string Assignments_GeoJson_File(const std::string& path);

// Writes both files, each atomically; false after the write-error message.
bool Write_GeoJson(const Problem& p, const std::string& path, suite::Dialogs& dialogs,
                   const suite::WriteFaults* faults = nullptr);

}  // namespace locavant::cli
