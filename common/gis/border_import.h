#pragma once
// Line and polygon layers (coastlines, districts) read as map borders.
#include <string>
#include <vector>

#include "common/gis/gis_types.h"

namespace suite::gis {

// Every line and every polygon ring of the chosen layer, one outline each, in the node files'
// convention (geographic data: west-positive longitude, latitude). False, with `error` naming
// the layer and the feature, for a point geometry, an empty layer or an unreadable CRS.
bool Read_Border_Layer(const std::string& path, const std::string& layer_name,
                       std::vector<Outline>& outlines, std::string& error);

}  // namespace suite::gis
