#include "locavant/cli/solve_command.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "common/convert.h"
#include "common/distance.h"
#include "common/recording.h"
#include "locavant/cli/data_options.h"
#include "locavant/cli/geojson_output.h"
#include "locavant/cli/option_checks.h"
#include "locavant/cli/picture_options.h"
#include "locavant/cli/report_option.h"
#include "locavant/cli/solve_options.h"
#include "locavant/cli/solve_output.h"
#include "locavant/maps/border_file.h"
#include "locavant/maps/solution_map.h"
#include "locavant/problem/assignment_file.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/status_file.h"
#include "locavant/shell/run_setup.h"
#include "locavant/shell/solve.h"

namespace locavant::cli {

namespace {

// The files the results menu would save, written under the names given. False when a write
// failed (its message is in the dialogs).
bool Save_Results(const Problem& p, const SolveOptions& o, suite::Dialogs& dialogs) {
  bool ok = true;
  if (!o.save_solution.empty())
    ok = Write_Node_File(p, kSolutionFile, o.save_solution, dialogs) && ok;
  if (!o.save_assignments.empty()) ok = Write_Assignment_File(p, o.save_assignments, dialogs) && ok;
  if (!o.save_geojson.empty()) ok = Write_GeoJson(p, o.save_geojson, dialogs) && ok;
  if (!o.picture.plot.empty()) {
    MapState map;
    ok = Write_Picture(Normal_Map(p, map).chart, o.picture, dialogs) && ok;
  }
  return ok;
}

int Run_Solve(const SolveOptions& o, Tool& tool) {
  Check_Solve_Options(o);
  const std::vector<ReportRequest> reports = Parse_Reports(o.reports);
  Check_Coverage_Needed(Model_Code(o.model), o.coverage);
  const Int64 coverage = Coverage_Option(o.coverage);
  const std::optional<Extended> cost = Cost_Option(o.cost_per_mile);

  ToolDialogs dialogs(o.json ? nullptr : &tool.err);
  auto fail = [&](int code) {
    if (o.json)
      for (const auto& m : dialogs.log)
        tool.err << suite::MessageKindName(m.kind) << ": " << Terminal_Text(m.text) << '\n';
    return code;
  };
  for (const std::string* file : {&o.status_file, &o.initial_file, &o.border})
    if (!file->empty() && !Input_File_Usable(*file, dialogs)) return fail(kExitUnusableFile);
  auto p = std::make_unique<Problem>();
  const int rc = Load_Problem(o.data, *p, dialogs);
  if (rc != kExitOk) return fail(rc);
  if (!o.border.empty() && !Read_Border_File(*p, o.border, dialogs)) return fail(kExitUnusableFile);

  // The parameter form: coverage distance, cost per mile, cover lists.
  p->COVERAGE_DISTANCE = coverage;
  p->COST_PER_MILE = cost.value_or(1);
  p->COST_PER_MILE_SET = cost.has_value();
  Prepare_Coverage(*p);
  if (p->STOP_RUN) return fail(kExitFatal);
  if (!o.status_file.empty() && !Read_Node_File(*p, kStatusFile, o.status_file, dialogs))
    return fail(kExitUnusableFile);
  if (!o.initial_file.empty() && !Read_Node_File(*p, kInitialFile, o.initial_file, dialogs))
    return fail(kExitUnusableFile);
  Count_Status(*p);

  // "Run Models", the run form and "Quit and Run".
  Restore_Demands(*p);
  const std::string algorithm = Apply_Run_Form(*p, o);
  // Every option is accepted: only now is anything written.
  if (!Save_Distances_Option(o.data, *p, dialogs)) return fail(kExitUnusableFile);
  suite::RecordingProgress progress;
  progress.echo = o.progress ? &tool.err : nullptr;
  suite::SystemClock clock;
  RunContext ctx{dialogs, progress, clock};
  const auto started = std::chrono::steady_clock::now();
  const ExecuteOutcome outcome = Execute_Run(*p, ctx);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (outcome.fatal) {
    if (o.json) Print_Solve_Json(tool.out, *p, algorithm, true, seconds, dialogs);
    return fail(kExitFatal);
  }
  if (Warn_Asymmetric_Coverage(*p)) dialogs.Warning(kAsymmetricCoverageWarning);

  const bool saved = Save_Results(*p, o, dialogs);
  if (o.json)
    Print_Solve_Json(tool.out, *p, algorithm, outcome.stopped_by_user, seconds, dialogs);
  else
    Print_Solve_Text(tool.out, *p, algorithm, cost.has_value());
  if (!o.json) Print_Reports(tool.out, *p, reports);
  return saved ? kExitOk : fail(kExitUnusableFile);
}

}  // namespace

void Register_Solve(Tool& tool) {
  auto o = std::make_shared<SolveOptions>();
  CLI::App* solve = tool.app.add_subcommand("solve", "run one model with one algorithm");
  Add_Solve_Options(*solve, *o);
  solve->callback([&tool, o, solve] {
    Refuse_Empty_Values(*solve);
    tool.exit_code = Run_Solve(*o, tool);
  });
}

}  // namespace locavant::cli
