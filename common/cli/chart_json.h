#pragma once
// A chart as a JSON object and back, so that a chart made where the data are can be drawn by a
// program that has only the painter (the Python module's picture writer). Every field of
// suite::Chart is kept. Written as CBOR (nlohmann::json::to_cbor), the object keeps numbers to
// the bit and texts byte for byte, also names that are not UTF-8.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "common/chart.h"

namespace suite::cli {

// The chart as a JSON object: series as objects, their points as [x, y, label, colour] and
// segments as [x0, y0, x1, y1, colour] arrays (colour [r, g, b], or null for the series'
// colour).
nlohmann::json Chart_Json(const Chart& chart);

// The chart of a Chart_Json object; nothing, with `error` saying which field is wrong, when the
// object is not one (a missing or mistyped field, a colour component beyond 0..255, an unknown
// series kind, marker or stairs name).
std::optional<Chart> Chart_From_Json(const nlohmann::json& json, std::string& error);

}  // namespace suite::cli
