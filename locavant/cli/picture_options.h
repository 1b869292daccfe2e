#pragma once
// --plot FILE and --plot-size WxH: a picture of the solution map or the tradeoff graph, drawn
// offscreen by the chart painter of the forms (PNG, SVG, PDF or BMP by the file's extension).
#include <CLI/CLI.hpp>

#include <string>

#include "common/chart.h"
#include "common/interaction.h"
#include "common/text_file.h"

namespace locavant::cli {

struct PictureOptions {
  std::string plot;
  std::string plot_size = "1200x900";
};

void Add_Picture_Options(CLI::App& command, PictureOptions& options);

// Usage checks: a known extension, a size of 16..10000 pixels each way, and a build that can
// draw. Throws CLI::ValidationError.
void Check_Picture_Options(const PictureOptions& options);

// Writes the chart to options.plot (nothing when it is empty). False, after the write-error
// message, when the file could not be written.
bool Write_Picture(const suite::Chart& chart, const PictureOptions& options,
                   suite::Dialogs& dialogs, const suite::WriteFaults* faults = nullptr);

}  // namespace locavant::cli
