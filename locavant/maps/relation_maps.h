#pragma once
// The demand map (a bar over every demand node in proportion to its demand) and the coverage
// map (a line from every site to every demand node it covers).
#include <functional>

#include "locavant/maps/solution_map.h"

namespace locavant {

// The demand map. Sets state.Map_X_Factor. With every demand 0 the bars have no length.
MapDrawing Demand_Map(const Problem& p, MapState& state);

// The coverage map from the cover lists (built by the parameters step); `gauge` receives the
// percentage of nodes done after each node. Sets state.Map_X_Factor.
MapDrawing Coverage_Map(const Problem& p, MapState& state,
                        const std::function<void(int percent)>& gauge = {});

}  // namespace locavant
