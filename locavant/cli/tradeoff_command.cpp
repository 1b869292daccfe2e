/*
 * Registers the tradeoff subcommand and runs it. Register_Tradeoff binds the options to a shared
 * SolveOptions, and its callback runs either plainly or as a JSON line. Run_Tradeoff prepares the
 * session and runs it with a progress recorder and the system clock. It then saves the files and
 * an optional picture, and prints either JSON or the text report followed by the requested
 * reports. Each failing exit goes through Fail_With_Messages with its code.
 */
#include "locavant/cli/tradeoff_command.h"

#include <memory>
#include <string>

#include "common/recording.h"
#include "locavant/cli/json_lines.h"
#include "locavant/cli/option_checks.h"
#include "locavant/cli/parameter_setup.h"
#include "locavant/cli/picture_writer.h"
#include "locavant/cli/report_option.h"
#include "locavant/cli/solve_options.h"
#include "locavant/cli/tradeoff_session.h"
#include "locavant/reports/tradeoff_reports.h"
#include "locavant/tradeoff/tradeoff_graph.h"

namespace locavant::cli {

namespace {

int Run_Tradeoff(const SolveOptions& o, Tool& tool) {
  // In JSON mode nothing is shown on the streams. Tradeoff_Json reads the messages from the
  // dialogs' log instead.
  ToolDialogs dialogs(tool.out, tool.err,
                      o.json ? ToolDialogs::Show::Nothing : ToolDialogs::Show::Tagged);
  auto fail = [&](int code) { return Fail_With_Messages(o, dialogs, tool, code); };
  TradeoffSession s;
  const int rc = Prepare_Tradeoff(o, s, dialogs);
  if (rc != kExitOk) return fail(rc);
  Problem& p = *s.problem;

  suite::RecordingProgress progress;
  // Progress is echoed to the error stream only when --progress is set.
  progress.echo = o.progress ? &tool.err : nullptr;
  suite::SystemClock clock;
  RunContext ctx{dialogs, progress, clock};
  Run_Tradeoff_Session(s, ctx);
  if (s.outcome.Failed()) {
    // A failed run still prints its JSON, with stopped set to true, before it exits as fatal.
    if (o.json) tool.out << Tradeoff_Json(p, s.algorithm, true, dialogs).dump(2) << '\n';
    return fail(kExitFatal);
  }
  bool saved = Finish_Tradeoff(o, s, dialogs);
  // The line graph as the results menu opens it: values shown, drawn in stairs.
  if (!o.picture.plot.empty())
    saved =
        Write_Picture(Tradeoff_Line_Chart(p, {true, suite::Stairs::Stairs}), o.picture, dialogs) &&
        saved;
  if (o.json) {
    tool.out << Tradeoff_Json(p, s.algorithm, s.outcome.Stopped_By_User(), dialogs).dump(2) << '\n';
  } else {
    for (const std::string& line : Print_Text(Tradeoff_Report(p).print)) tool.out << line << '\n';
    Print_Reports(tool.out, p, s.reports);
  }
  // Output is printed before a file failure turns into the exit code.
  return saved ? kExitOk : fail(kExitUnusableFile);
}

}  // namespace

void Register_Tradeoff(Tool& tool) {
  // Held by a shared pointer so that the options outlive this function and the callback can still
  // reach them.
  auto o = std::make_shared<SolveOptions>();
  // Starts empty because Prepare_Tradeoff requires --facilities for the covering-median tradeoff
  // and refuses it for every other model.
  o->facilities.clear();
  CLI::App* command = tool.app.add_subcommand("tradeoff", "trace one tradeoff curve");
  Add_Parameter_Options(*command, *o);
  command->add_option("--model", o->model, "max-covering|p-median|fixed-charge|covering-median")
      ->required();
  command->add_option("--algorithm", o->algorithm,
                      "greedy|substitution (max-covering), myopic|exchange|neighborhood "
                      "(p-median), add|drop (fixed-charge), lagrangian (covering-median)");
  command->add_option("--facilities", o->facilities,
                      "number to locate for the covering-median tradeoff");
  command->add_option("--exchange-when", o->exchange_when,
                      "substitution, exchange or neighborhood search after every facility or the "
                      "last (default every)");
  command->add_flag("--exchange-every-iteration", o->exchange_every_iteration,
                    "greedy covering: substitute after every added facility");
  command->add_flag("--no-exclude-dominated", o->no_exclude_dominated,
                    "do not exclude dominated nodes");
  command->add_option("--set", o->settings,
                      "NAME=VALUE for any solver setting (covering-median; repeatable)");
  Add_Output_Options(*command, *o);
  command->callback([&tool, o, command] {
    Refuse_Empty_Values(*command);
    // --json-lines implies --json, so Run_Tradeoff takes its JSON branch.
    if (o->json_lines) o->json = true;
    tool.exit_code = o->json_lines ? Run_As_Json_Line(tool, o->data.demand,
                                                      [&] { return Run_Tradeoff(*o, tool); })
                                   : Run_Tradeoff(*o, tool);
  });
}

}  // namespace locavant::cli
