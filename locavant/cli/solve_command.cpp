/*
 * Registers the solve subcommand and runs it: prepare the session, run it, save the result files
 * and the picture, then print text or JSON. Under --json the dialogs show nothing as they go.
 * Every failure path therefore passes through fail, which writes the logged messages to standard
 * error.
 */
#include "locavant/cli/solve_command.h"

#include <memory>
#include <string>

#include "common/recording.h"
#include "locavant/cli/json_lines.h"
#include "locavant/cli/option_checks.h"
#include "locavant/cli/parameter_setup.h"
#include "locavant/cli/picture_writer.h"
#include "locavant/cli/report_option.h"
#include "locavant/cli/solve_options.h"
#include "locavant/cli/solve_output.h"
#include "locavant/cli/solve_session.h"
#include "locavant/maps/solution_map.h"

namespace locavant::cli {

namespace {

int Run_Solve(const SolveOptions& o, Tool& tool) {
  ToolDialogs dialogs(tool.out, tool.err,
                      o.json ? ToolDialogs::Show::Nothing : ToolDialogs::Show::Tagged);
  auto fail = [&](int code) { return Fail_With_Messages(o, dialogs, tool, code); };
  SolveSession s;
  const int rc = Prepare_Solve(o, s, dialogs);
  if (rc != kExitOk) return fail(rc);
  Problem& p = *s.problem;
  suite::RecordingProgress progress;
  progress.echo = o.progress ? &tool.err : nullptr;
  suite::SystemClock clock;
  RunContext ctx{dialogs, progress, clock};
  Run_Solve_Session(s, ctx);
  auto print_diagnosis = [&] {
    for (const auto& line : suite::Diagnosis_Lines(s.diagnosis)) tool.err << line << '\n';
  };
  // A failed run still prints its JSON object, marked as stopped, before the messages and the
  // diagnosis go to standard error.
  if (s.outcome.Failed()) {
    if (o.json) Print_Solve_Json(tool.out, p, s.algorithm, true, s.seconds, dialogs, s.diagnosis);
    const int code = fail(kExitFatal);
    print_diagnosis();
    return code;
  }
  bool saved = Finish_Solve(o, s, dialogs);
  if (!o.picture.plot.empty()) {
    MapState map;
    // The picture is attempted even when a result file failed, since the write comes first in the
    // && and always runs.
    saved = Write_Picture(Normal_Map(p, map).chart, o.picture, dialogs) && saved;
  }
  if (o.json)
    Print_Solve_Json(tool.out, p, s.algorithm, s.outcome.Stopped_By_User(), s.seconds, dialogs,
                     s.diagnosis);
  else
    Print_Solve_Text(tool.out, p, s.algorithm, s.cost.has_value());
  if (!o.json) print_diagnosis();
  if (!o.json) Print_Reports(tool.out, p, s.reports);
  // Any file that could not be written turns a finished run into kExitUnusableFile.
  return saved ? kExitOk : fail(kExitUnusableFile);
}

}  // namespace

void Register_Solve(Tool& tool) {
  // The options are held in a shared_ptr that the callback captures, so they outlive this function
  // and remain there for CLI11 to fill.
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
