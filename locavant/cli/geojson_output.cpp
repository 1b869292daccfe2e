/*
 * Writes a held solution as two GeoJSON files. Solution_GeoJson builds one FeatureCollection per
 * GeoJsonLayer from the Problem's nodes. Write_GeoJson writes the points file at the given path
 * and then the assignments file beside it.
 */
#include "locavant/cli/geojson_output.h"

#include <nlohmann/json.hpp>

#include "common/gis/layer_export.h"
#include "common/text_file.h"
#include "locavant/maps/solution_map.h"

namespace locavant::cli {

namespace {

using nlohmann::json;

json Feature(json geometry, json properties) {
  return json{{"type", "Feature"},
              {"geometry", std::move(geometry)},
              {"properties", std::move(properties)}};
}

}  // namespace

std::string Solution_GeoJson(const Problem& p, GeoJsonLayer layer) {
  // Longitudes written west-positive are turned back to the usual sign.
  const double fx = p.METRIC == 'G' ? Map_X_Factor(p, false) : 1;
  auto position = [&](int i) { return json::array({fx * p.NODE[i].X_COORD, p.NODE[i].Y_COORD}); };
  // A node without a name gets JSON null for its name rather than an empty string.
  auto name = [&](int i) { return p.NODE[i].NAME.empty() ? json() : json(p.NODE[i].NAME); };
  json features = json::array();
  // Each loop tests the layer in its condition, so only the loops for the requested layer run. A
  // demand node that is also an open facility appears twice, once for each kind.
  for (int i = 1; layer == GeoJsonLayer::Points && i <= p.NUMB_DEMANDS; ++i) {
    const NODE_RECORD& n = p.NODE[i];
    // An assignment outside 1..Numbnodes is written as a null facility instead of a node number.
    const int to = n.ASSIGNED_TO >= 1 && n.ASSIGNED_TO <= p.Numbnodes ? n.ASSIGNED_TO : 0;
    features.push_back(Feature(json{{"type", "Point"}, {"coordinates", position(i)}},
                               json{{"kind", "demand"},
                                    {"node", i},
                                    {"name", name(i)},
                                    {"demand", static_cast<double>(n.DEMAND)},
                                    {"facility", to ? json(to) : json()},
                                    {"distance", n.ASSIGNED_DIST},
                                    {"covered", n.NTIMES > 0}}));
  }
  for (int s = 1; layer == GeoJsonLayer::Points && s <= p.Numbnodes; ++s) {
    if (!p.NODE[s].LOCATED) continue;
    features.push_back(Feature(json{{"type", "Point"}, {"coordinates", position(s)}},
                               json{{"kind", "facility"},
                                    {"node", s},
                                    {"name", name(s)},
                                    {"fixed_cost", static_cast<double>(p.NODE[s].FIXED_COST)}}));
  }
  for (int i = 1; layer == GeoJsonLayer::Assignments && i <= p.NUMB_DEMANDS; ++i) {
    const int to = p.NODE[i].ASSIGNED_TO;
    // Out-of-range targets are skipped as well as self-served nodes, so the layer can hold fewer
    // lines than NUMB_DEMANDS.
    if (to < 1 || to > p.Numbnodes || to == i) continue;
    features.push_back(Feature(
        json{{"type", "LineString"}, {"coordinates", json::array({position(i), position(to)})}},
        json{{"kind", "assignment"},
             {"node", i},
             {"facility", to},
             {"distance", p.NODE[i].ASSIGNED_DIST}}));
  }
  // The output is indented by one space per level and ends with a newline.
  return json{{"type", "FeatureCollection"}, {"features", std::move(features)}}.dump(1) + "\n";
}

std::string Assignments_GeoJson_File(const std::string& path) {
  return suite::gis::Layer_File(path, "assignments");
}

bool Write_GeoJson(const Problem& p, const std::string& path, suite::Dialogs& dialogs,
                   const suite::WriteFaults* faults) {
  // The points file is written first, then the assignments file. The first failed write stops the
  // loop, so a failure on the second file leaves the first already written.
  for (const auto& [file, layer] :
       {std::pair{path, GeoJsonLayer::Points},
        std::pair{Assignments_GeoJson_File(path), GeoJsonLayer::Assignments}}) {
    if (!suite::Write_File_Atomically(file, Solution_GeoJson(p, layer), faults)) {
      suite::Show_Write_Error(dialogs, file);
      return false;
    }
  }
  return true;
}

}  // namespace locavant::cli
