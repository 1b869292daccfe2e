#pragma once
// --plot FILE and --plot-size WxH: a picture of the solution map or the tradeoff graph, drawn
// offscreen by the chart painter of the forms (PNG, SVG, PDF or BMP by the file's extension).
#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <utility>

namespace locavant::cli {

struct PictureOptions {
  std::string plot;
  std::string plot_size = "1200x900";
};

void Add_Picture_Options(CLI::App& command, PictureOptions& options);

// Usage checks: a known extension, a size of 16..10000 pixels each way, and a build that can
// draw. Throws CLI::ValidationError.
void Check_Picture_Options(const PictureOptions& options);

// --plot-size "WxH" in pixels; nothing when malformed or out of range.
std::optional<std::pair<int, int>> Plot_Size(const std::string& text);

}  // namespace locavant::cli
