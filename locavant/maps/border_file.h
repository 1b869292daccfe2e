#pragma once
// Border files (.brd): outlines of a region drawn under every map.
#include <string>

#include "common/chart.h"
#include "common/interaction.h"
#include "locavant/problem/problem.h"

namespace locavant {

// More points than this are refused: a border is an outline, not a data set.
inline constexpr std::size_t kMaxBorderPoints = 1000000;

// Read_Border_File: empties the border list, then (for a non-empty name) reads the file: an
// optional first count line (a line without "."), then one point a line, "x y" and anything
// after; blank lines are skipped. On success the list holds every point in file order,
// BORDER_FILE_NAME the name and BORDER_LOADED is set. A file that cannot be read, a line
// without two numbers or too many points show a message and leave the list empty and
// BORDER_LOADED cleared. An empty name changes nothing else. True unless the file was refused.
bool Read_Border_File(Problem& p, const std::string& name, suite::Dialogs& dialogs);

// The border of a data set: a .brd file as Read_Border_File reads it, or the lines and polygons
// of a GIS layer (GeoPackage, GeoJSON, Shapefile, CSV with WKT; `layer` names it where the file
// holds several). True unless the file was refused (message shown).
bool Read_Border_Source(Problem& p, const std::string& name, const std::string& layer,
                        suite::Dialogs& dialogs);
// The border file dialog: border files, then GIS layers.
suite::FileDialogRequest Border_File_Request();

// Draw_Border: a segment for every two consecutive points of the list, unless one of them is a
// break point; x is multiplied by `x_factor`.
void Draw_Border(const Problem& p, int x_factor, suite::ChartSeries& border);

}  // namespace locavant
