/*
 * Writes the result files the output options name, and lists every output path so the paths can be
 * checked early. Each writer reports its own failure through the dialogs; Save_Result_Files only
 * combines their results.
 */
#include "locavant/cli/result_files.h"

#include <filesystem>
#include <system_error>

#include "locavant/cli/geojson_output.h"
#include "locavant/cli/gis_data.h"
#include "locavant/problem/assignment_file.h"
#include "locavant/problem/status_file.h"
#include "locavant/reports/gis_export.h"
#include "locavant/reports/tradeoff_files.h"

namespace locavant::cli {

namespace {

// The running program as the tradeoff file names it; no version resource, so no date and no
// version number.
ProgramFile Running_Program() {
  std::error_code error;
  // On Linux, /proc/self/exe links to the running executable; when the link cannot be read, the
  // program name is left empty.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return {error ? std::string() : self.string(), "", ""};
}

}  // namespace

std::vector<std::string> Output_Paths(const SolveOptions& o) {
  return {o.data.save_distances, o.save_solution, o.save_assignments, o.save_geojson, o.save_map,
          o.save_tradeoff,       o.picture.plot};
}

bool Save_Result_Files(const Problem& p, const SolveOptions& o, suite::Dialogs& dialogs) {
  bool ok = true;
  // Each result is combined as call && ok, with the call first, so every requested file is
  // attempted even after an earlier one fails.
  if (!o.save_solution.empty())
    ok = Write_Node_File(p, kSolutionFile, o.save_solution, dialogs) && ok;
  if (!o.save_assignments.empty()) ok = Write_Assignment_File(p, o.save_assignments, dialogs) && ok;
  if (!o.save_geojson.empty()) ok = Write_GeoJson(p, o.save_geojson, dialogs) && ok;
  if (!o.export_file.empty())
    ok = Export_Solution(p, o.export_file, Data_Crs(o.data.demand, o.data.gis), dialogs) && ok;
  if (!o.save_map.empty()) ok = Write_Result_File(Mapping_File_Lines(p), o.save_map, dialogs) && ok;
  if (!o.save_tradeoff.empty()) {
    // Without a ready solution that has at least one open facility there is no curve, and the
    // request counts as a failure.
    if (!p.SOLUTION_READY || p.NUMB_OPEN == 0) {
      dialogs.Warning(kNoTradeoffCurve);
      ok = false;
    } else {
      ok = Write_Result_File(Tradeoff_File_Lines(p, Running_Program()), o.save_tradeoff, dialogs) &&
           ok;
    }
  }
  return ok;
}

}  // namespace locavant::cli
