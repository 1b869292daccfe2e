/*
 * Draws the chart to the --plot file when the build links the chart painter, and otherwise reports
 * that plotting is not available.
 */
#include "locavant/cli/picture_writer.h"

#include <utility>

#ifdef LOCAVANT_CLI_PLOT
#include "ui/plot/chart_picture.h"
#endif

namespace locavant::cli {

bool Write_Picture(const suite::Chart& chart, const PictureOptions& o, suite::Dialogs& dialogs,
                   const suite::WriteFaults* faults) {
  if (o.plot.empty()) return true;
#ifdef LOCAVANT_CLI_PLOT
  // The fallback size is used only for text that Plot_Size rejects; Check_Picture_Options refuses
  // such text beforehand.
  const auto size = Plot_Size(o.plot_size).value_or(std::make_pair(1200, 900));
  bool saved = false;
  ui::plot::With_Gui_Application([&] {
    saved = ui::plot::Save_Chart_Picture(chart, o.plot, QSize(size.first, size.second),
                                         std::nullopt, faults);
  });
  if (!saved) suite::Show_Write_Error(dialogs, o.plot);
  return saved;
#else
  (void)chart;
  (void)faults;
  dialogs.Error("plotting not available in this build (no Qt)");
  return false;
#endif
}

}  // namespace locavant::cli
