#pragma once
// The --plot picture written by the chart painter (the only part of the tool that draws).
#include "common/chart.h"
#include "common/interaction.h"
#include "common/text_file.h"
#include "locavant/cli/picture_options.h"

namespace locavant::cli {

// Writes the chart to options.plot (nothing when it is empty). False, after the write-error
// message, when the file could not be written.
bool Write_Picture(const suite::Chart& chart, const PictureOptions& options,
                   suite::Dialogs& dialogs, const suite::WriteFaults* faults = nullptr);

}  // namespace locavant::cli
