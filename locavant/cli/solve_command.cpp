#include "locavant/cli/solve_command.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "common/convert.h"
#include "common/distance.h"
#include "common/recording.h"
#include "locavant/cli/data_options.h"
#include "locavant/cli/json_lines.h"
#include "locavant/cli/option_checks.h"
#include "locavant/cli/parameter_setup.h"
#include "locavant/cli/picture_options.h"
#include "locavant/cli/report_option.h"
#include "locavant/cli/result_files.h"
#include "locavant/cli/solve_options.h"
#include "locavant/cli/solve_output.h"
#include "locavant/maps/solution_map.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/status_file.h"
#include "locavant/shell/run_setup.h"
#include "locavant/shell/solve.h"

namespace locavant::cli {

namespace {

int Run_Solve(const SolveOptions& o, Tool& tool) {
  Check_Solve_Options(o);
  const std::vector<ReportRequest> reports = Parse_Reports(o.reports);
  Check_Coverage_Needed(Model_Code(o.model), o.coverage);
  const Int64 coverage = Coverage_Option(o.coverage);
  const std::optional<Extended> cost = Cost_Option(o.cost_per_mile);

  ToolDialogs dialogs(o.json ? nullptr : &tool.err);
  auto fail = [&](int code) { return Fail_With_Messages(o, dialogs, tool, code); };
  auto p = std::make_unique<Problem>();
  const int rc = Set_Up_Problem(o, coverage, cost, *p, dialogs);
  if (rc != kExitOk) return fail(rc);

  // The run form and "Quit and Run".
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

  bool saved = Save_Result_Files(*p, o, dialogs);
  if (!o.picture.plot.empty()) {
    MapState map;
    saved = Write_Picture(Normal_Map(*p, map).chart, o.picture, dialogs) && saved;
  }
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
    if (o->json_lines) o->json = true;
    tool.exit_code =
        o->json_lines ? Run_As_Json_Line(tool, o->data.demand, [&] { return Run_Solve(*o, tool); })
                      : Run_Solve(*o, tool);
  });
}

}  // namespace locavant::cli
