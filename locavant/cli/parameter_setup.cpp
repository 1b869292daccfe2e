/*
 * Takes a run from option values to a loaded problem with its parameters set, returning an exit
 * code at the first step that fails. Fail_With_Messages pairs with it for JSON runs, whose dialogs
 * show nothing while they run.
 */
#include "locavant/cli/parameter_setup.h"

#include "locavant/cli/data_options.h"
#include "locavant/cli/gis_data.h"
#include "locavant/maps/border_file.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/status_file.h"

namespace locavant::cli {

int Set_Up_Problem(const SolveOptions& o, Int64 coverage, std::optional<Extended> cost, Problem& p,
                   suite::Dialogs& dialogs) {
  // The optional input files are checked before the data loads, so an unusable path stops the run
  // before any loading starts.
  for (const std::string* file : {&o.status_file, &o.initial_file, &o.border})
    if (!file->empty() && !Input_File_Usable(*file, dialogs)) return kExitUnusableFile;
  const int rc = Load_Problem(o.data, p, dialogs);
  if (rc != kExitOk) return rc;
  if (!o.border.empty() && !Read_Border_Source(p, o.border, o.border_layer, dialogs))
    return kExitUnusableFile;

  // The parameter form: coverage distance, cost per mile, cover lists.
  p.COVERAGE_DISTANCE = coverage;
  // Without --cost-per-mile the cost is 1 and COST_PER_MILE_SET stays false, so a given 1 and the
  // default can still be told apart.
  p.COST_PER_MILE = cost.value_or(1);
  p.COST_PER_MILE_SET = cost.has_value();
  Prepare_Coverage(p);
  // Prepare_Coverage reports a fatal condition through STOP_RUN, not through a return value.
  if (p.STOP_RUN) return kExitFatal;
  if (!o.status_file.empty() && !Read_Node_File(p, kStatusFile, o.status_file, dialogs))
    return kExitUnusableFile;
  if (!o.initial_file.empty() && !Read_Node_File(p, kInitialFile, o.initial_file, dialogs))
    return kExitUnusableFile;
  Count_Status(p);
  // "Run Models" or "Tradeoff Curves" on the main menu.
  Restore_Demands(p);
  return kExitOk;
}

int Fail_With_Messages(const SolveOptions& o, const ToolDialogs& dialogs, Tool& tool, int code) {
  if (o.json)
    for (const auto& m : dialogs.log)
      tool.err << suite::Message_Kind_Name(m.kind) << ": " << Terminal_Text(m.text) << '\n';
  return code;
}

}  // namespace locavant::cli
