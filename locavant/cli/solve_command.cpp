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
#include "locavant/diagnosis/run_diagnosis.h"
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

  ToolDialogs dialogs(tool.out, tool.err,
                      o.json ? ToolDialogs::Show::Nothing : ToolDialogs::Show::Tagged);
  auto fail = [&](int code) { return Fail_With_Messages(o, dialogs, tool, code); };
  // Output paths first: a run that cannot write its files reads nothing.
  if (const std::string fault = suite::cli::Output_Paths_Fault(Output_Paths(o)); !fault.empty()) {
    dialogs.Error(fault);
    return fail(kExitUnusableFile);
  }
  auto p = std::make_unique<Problem>();
  const int rc = Set_Up_Problem(o, coverage, cost, *p, dialogs);
  if (rc != kExitOk) return fail(rc);

  // The run form and "Quit and Run".
  const std::string algorithm = Apply_Run_Form(*p, o);
  Check_Reports(*p, reports, false);
  // Every option is accepted: only now is anything written.
  if (!Save_Distances_Option(o.data, *p, dialogs)) return fail(kExitUnusableFile);
  suite::RecordingProgress progress;
  progress.echo = o.progress ? &tool.err : nullptr;
  suite::SystemClock clock;
  RunContext ctx{dialogs, progress, clock};
  const auto started = std::chrono::steady_clock::now();
  const RunResult outcome = Run_Model(*p, ctx);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const suite::Diagnosis diagnosis =
      outcome.Failed() || Partial_Cover_Short(*p) ? Diagnose_Run(*p) : suite::Diagnosis{};
  auto print_diagnosis = [&] {
    for (const auto& line : suite::Diagnosis_Lines(diagnosis)) tool.err << line << '\n';
  };
  if (outcome.Failed()) {
    if (o.json) Print_Solve_Json(tool.out, *p, algorithm, true, seconds, dialogs, diagnosis);
    const int rc = fail(kExitFatal);
    print_diagnosis();
    return rc;
  }
  if (Warn_Asymmetric_Coverage(*p)) dialogs.Warning(kAsymmetricCoverageWarning);
  Check_Reports(*p, reports, true);

  bool saved = Save_Result_Files(*p, o, dialogs);
  if (!o.picture.plot.empty()) {
    MapState map;
    saved = Write_Picture(Normal_Map(*p, map).chart, o.picture, dialogs) && saved;
  }
  if (o.json)
    Print_Solve_Json(tool.out, *p, algorithm, outcome.Stopped_By_User(), seconds, dialogs,
                     diagnosis);
  else
    Print_Solve_Text(tool.out, *p, algorithm, cost.has_value());
  if (!o.json) print_diagnosis();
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
