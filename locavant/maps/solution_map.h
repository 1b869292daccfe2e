#pragma once
// The solution map: demand nodes, open facilities, the line from every demand node to its
// facility, the border and the labels the user chose, with the information box beside it.
#include <optional>
#include <string>
#include <vector>

#include "common/chart.h"
#include "locavant/maps/map_state.h"
#include "locavant/problem/problem.h"

namespace locavant {

// Identifiers of the map's series, in drawing order.
inline constexpr const char* kBorderSeries = "BorderSeries";
inline constexpr const char* kAssignmentSeries = "AssignmentSeries";
inline constexpr const char* kDemandSeries = "DemandSeries";
inline constexpr const char* kSiteSeries = "SiteSeries";
inline constexpr const char* kPlantAssignments = "PlantAssignments";
inline constexpr const char* kPlantsSeries = "Plants";

// A drawn map: the chart and the lines of the information box.
struct MapDrawing {
  suite::Chart chart;
  std::vector<std::string> info;
};

// The map's six series, empty, with the map's look; the axes are named for the metric
// (longitude and latitude for great-circle data).
suite::Chart Empty_Map(char metric);

// -1 for great-circle data whose longitudes are written west-positive (all nodes within
// latitudes -4..78 and longitudes 49..174, or latitudes 28..62 and longitudes -25..17), so the
// west is drawn on the left; +1 otherwise; negated when `invert`.
int Map_X_Factor(const Problem& p, bool invert);

// The items of the demand-node and facility label groups for the solved model and the data.
std::vector<std::string> Demand_Name_Items(const Problem& p);
std::vector<std::string> Facility_Name_Items(const Problem& p);

// The model's line of the information box and of the map title ("MEDIAN OBJECTIVE", ...).
std::string Map_Model_Name(char model);

// The file lines of the information boxes: main, distance, extra and border files.
std::vector<std::string> Map_File_Lines(const Problem& p, bool main_file = true);

// The normal map of the held solution with its information box. Needs a solution (LOCATED,
// ASSIGNED_TO, ASSIGNED_DIST, NTIMES); sets state.Map_X_Factor.
MapDrawing Normal_Map(const Problem& p, MapState& state);

// The empty map that asks for a solution: no series content and, in red at size 16, the map
// title or "Select a solution in the box at the left to display".
suite::Chart Prompt_Map(const Problem& p, const MapState& state);
inline constexpr const char* kSelectSolution =
    "Select a solution in the box at the left to display";

// The text of the node information for a clicked point at (x, y): the first node whose
// absolute coordinates equal |x| and |y|; nothing when no node is there.
std::optional<std::string> Node_Information(const Problem& p, double x, double y);
inline constexpr const char* kNodeNotFound = "Longitude and Latitude not found ... Try again";

// The node's label text: its name or its number.
std::string Node_Label(const Problem& p, int i, bool name);

}  // namespace locavant
