#pragma once
// The solution map: demand nodes, open facilities, the line from every demand node to its
// facility, the border and the labels the user chose, with the information box beside it.
#include <optional>
#include <string>
#include <vector>

#include "common/chart.h"
#include "common/interaction.h"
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

// Map_Site_Mark of node i: its LOCATED flag; for the integrated inventory/location model the
// demand nodes take their plant flag instead.
bool Map_Site_Mark(const Problem& p, int i);
// Node i is a plant of the integrated inventory/location model's solution.
bool Map_Plant(const Problem& p, int i);

// The normal map of the held solution with its information box. Needs a solution (LOCATED,
// ASSIGNED_TO, ASSIGNED_DIST, NTIMES); sets state.Map_X_Factor. For the covering-median
// tradeoff the box lists the tradeoff's solutions, and the map shows only once one of them is
// chosen (state.Map_Solution); until then the chart asks for a choice.
MapDrawing Normal_Map(const Problem& p, MapState& state);

// The choice of a line of the information box: state.Map_Solution := line; the tradeoff point
// of that number (1 = head of TRADEOFF_LIST) becomes the held solution (LOCATED, assignments
// to the nearest open site, cover counts, WEIGHTED_DISTANCE, OPEN_SITES) and its covered demand
// is kept for the map title. False, with nothing else changed, when there is no such point.
bool Choose_Tradeoff_Solution(Problem& p, MapState& state, int line, suite::Dialogs& dialogs);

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
