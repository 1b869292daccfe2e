#include "locavant/cli/tradeoff_command.h"

#include <memory>
#include <optional>
#include <string>

#include "common/convert.h"
#include "common/recording.h"
#include "locavant/cli/data_options.h"
#include "locavant/cli/json_lines.h"
#include "locavant/cli/option_checks.h"
#include "locavant/cli/parameter_setup.h"
#include "locavant/cli/picture_writer.h"
#include "locavant/cli/report_option.h"
#include "locavant/cli/result_files.h"
#include "locavant/cli/solve_options.h"
#include "locavant/problem/algorithm_table.h"
#include "locavant/problem/locate_bounds.h"
#include "locavant/reports/tradeoff_reports.h"
#include "locavant/shell/run_setup.h"
#include "locavant/tradeoff/covering_median.h"
#include "locavant/tradeoff/tradeoff_graph.h"
#include "locavant/tradeoff/tradeoff_run.h"

namespace locavant::cli {

namespace {

using Json = nlohmann::ordered_json;

char Tradeoff_Model(const std::string& text) {
  if (text == "covering-median" || text == "D" || text == "d") return kCoveringMedianTradeoff;
  const char code = Model_Code(text);
  return code == kMaxCovering || code == kPMedian || code == kFixedCharge ? code : 0;
}

const char* Tradeoff_Model_Name(char code) {
  return code == kCoveringMedianTradeoff ? "covering-median" : Model_Name(code);
}

[[noreturn]] void Refuse_Algorithm(const std::string& alg, char model) {
  throw CLI::ValidationError("--algorithm", "\"" + alg + "\" does not trace the " +
                                                Tradeoff_Model_Name(model) + " tradeoff");
}

// The tradeoff form's choices: problem, algorithm, options and, for the covering-median
// tradeoff, the number to locate and the Lagrangian settings. Returns the algorithm's name.
std::string Apply_Tradeoff_Form(Problem& p, const SolveOptions& o, char model) {
  // Showing the form.
  p.TRADEOFF_LIST.clear();
  p.NUMB_TO_LOCATE = 0;
  p.NUMB_FIXED_TO_LOCATE = 0;
  // Choosing the problem.
  p.MODEL_CODE = p.SOLVED_MODEL = model;
  const bool every = o.exchange_when == "every";
  const AlgorithmInfo* algorithm = o.algorithm.empty() ? Default_Algorithm(model, true)
                                                       : Find_Algorithm(model, o.algorithm, true);
  if (!algorithm) Refuse_Algorithm(o.algorithm, model);
  Choose_Tradeoff_Algorithm(p, *algorithm);
  if (model == kCoveringMedianTradeoff) {
    Apply_Settings(p, o.settings);
    const std::optional<std::int64_t> n = suite::TextToInt(o.facilities);
    const LocateBounds bounds = Number_To_Locate_Bounds(p, false);
    if (!n) throw CLI::ValidationError("--facilities", "Invalid numeric input");
    if (!Within_Bounds(bounds, *n) || *n < 1)
      throw CLI::ValidationError("--facilities", Invalid_Number_Text(bounds));
    p.NUMB_TO_LOCATE = static_cast<Word>(*n);
    return algorithm->option_name;
  }
  // The options of the algorithm, as the tool's flags set them.
  switch (model) {
    case kMaxCovering:
      p.SUBSTITUTE_EVERY_ITER = every || o.exchange_every_iteration;
      p.EXCLUDE_DOMINATED = !o.no_exclude_dominated;
      break;
    case kPMedian:
      p.EXCHANGE_WHEN = every ? 'E' : 'L';
      break;
    default:
      p.DIST_WEIGHT = 0;
      break;
  }
  return algorithm->option_name;
}

// Numbers as JSON: extended values through double, enough digits to round-trip that.
double D(Extended v) {
  return static_cast<double>(v);
}

void Print_Tradeoff_Json(std::ostream& out, const Problem& p, const std::string& algorithm,
                         bool stopped, const ToolDialogs& dialogs) {
  Json j;
  j["model"] = Tradeoff_Model_Name(p.MODEL_CODE);
  j["algorithm"] = algorithm;
  Json points = Json::array();
  if (p.MODEL_CODE == kCoveringMedianTradeoff) {
    for (const TRADEOFF_POINT& t : p.TRADEOFF_LIST) {
      Json sites = Json::array();
      for (std::size_t k = 1; k < t.located.size(); ++k)
        if (t.located[k]) sites.push_back(k);
      points.push_back(
          {{"weight", D(t.weight)},
           {"coverage", D(t.coverage)},
           {"objective", D(t.objective)},
           {"average_distance", p.TOTAL_DEMAND != 0 ? D(t.objective / p.TOTAL_DEMAND) : 0.0},
           {"facilities", sites}});
    }
  } else if (p.SOLUTION_READY) {
    for (int k = 1; k <= std::min<int>(p.NUMB_OPEN, kMaxNodes); ++k)
      points.push_back({{"count", k}, {"value", D(p.CURVE_VALUE[static_cast<std::size_t>(k)])}});
  }
  j["points"] = points;
  j["icp"] = p.ICP_VALUE;
  j["ipf"] = p.IPF_VALUE;
  j["icp_norm"] = p.ICP_VALUE_NORM;
  j["ipf_norm"] = p.IPF_VALUE_NORM;
  j["stopped"] = stopped;
  j["messages"] = Messages_Json(dialogs.log);
  out << j.dump(2) << '\n';
}

int Run_Tradeoff(const SolveOptions& o, Tool& tool) {
  const char model = Tradeoff_Model(o.model);
  if (!model)
    throw CLI::ValidationError("--model", "unknown tradeoff model \"" + o.model +
                                              "\" (max-covering|p-median|fixed-charge|"
                                              "covering-median)");
  if (o.exchange_when != "every" && o.exchange_when != "last")
    throw CLI::ValidationError("--exchange-when", "must be every or last");
  if (!o.reports.empty() && o.json)
    throw CLI::ValidationError("--report", "prints text and cannot be combined with --json");
  if (model != kCoveringMedianTradeoff && !o.settings.empty())
    throw CLI::ValidationError("--set", "the heuristic tradeoffs have no solver settings");
  if ((model == kCoveringMedianTradeoff) == o.facilities.empty())
    throw CLI::ValidationError("--facilities",
                               model == kCoveringMedianTradeoff
                                   ? "the covering-median tradeoff needs the number to locate"
                                   : "the per-count tradeoffs run over every number of facilities");
  const std::vector<ReportRequest> reports = Parse_Reports(o.reports);
  if (model == kCoveringMedianTradeoff && o.coverage.empty())
    throw CLI::ValidationError("--coverage",
                               "the covering-median tradeoff needs a coverage distance");
  Check_Coverage_Needed(model, o.coverage);
  Check_Picture_Options(o.picture);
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
  const std::string algorithm = Apply_Tradeoff_Form(*p, o, model);
  Check_Reports(*p, reports, false);
  // Every option is accepted: only now is anything written.
  if (!Save_Distances_Option(o.data, *p, dialogs)) return fail(kExitUnusableFile);

  suite::RecordingProgress progress;
  progress.echo = o.progress ? &tool.err : nullptr;
  suite::SystemClock clock;
  RunContext ctx{dialogs, progress, clock};
  const RunResult outcome = Execute_Tradeoff(*p, ctx);
  if (outcome.Failed()) {
    if (o.json) Print_Tradeoff_Json(tool.out, *p, algorithm, true, dialogs);
    return fail(kExitFatal);
  }
  Check_Reports(*p, reports, true);
  bool saved = Save_Result_Files(*p, o, dialogs);
  // The line graph as the results menu opens it: values shown, drawn in stairs.
  if (!o.picture.plot.empty())
    saved =
        Write_Picture(Tradeoff_Line_Chart(*p, {true, suite::Stairs::Stairs}), o.picture, dialogs) &&
        saved;
  if (o.json) {
    Print_Tradeoff_Json(tool.out, *p, algorithm, outcome.Stopped_By_User(), dialogs);
  } else {
    for (const std::string& line : Print_Text(Tradeoff_Report(*p).print)) tool.out << line << '\n';
    Print_Reports(tool.out, *p, reports);
  }
  return saved ? kExitOk : fail(kExitUnusableFile);
}

}  // namespace

void Register_Tradeoff(Tool& tool) {
  auto o = std::make_shared<SolveOptions>();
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
    if (o->json_lines) o->json = true;
    tool.exit_code = o->json_lines ? Run_As_Json_Line(tool, o->data.demand,
                                                      [&] { return Run_Tradeoff(*o, tool); })
                                   : Run_Tradeoff(*o, tool);
  });
}

}  // namespace locavant::cli
