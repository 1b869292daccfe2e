/*
 * Prepares, runs and renders one tradeoff run. Prepare_Tradeoff validates the options by throwing
 * CLI::ValidationError, checks the output paths, loads the Problem and applies the tradeoff form.
 * Run_Tradeoff_Session and Finish_Tradeoff then run the tradeoff and save its files, and
 * Tradeoff_Json renders the result. The covering-median tradeoff differs throughout: it takes a
 * facility count and solver settings, and its JSON points come from TRADEOFF_LIST rather than the
 * per-count curve.
 */
#include "locavant/cli/tradeoff_session.h"

#include <algorithm>
#include <optional>

#include "common/cli/command_line.h"
#include "common/convert.h"
#include "locavant/cli/option_checks.h"
#include "locavant/cli/parameter_setup.h"
#include "locavant/cli/picture_options.h"
#include "locavant/cli/result_files.h"
#include "locavant/problem/algorithm_table.h"
#include "locavant/problem/locate_bounds.h"
#include "locavant/shell/run_setup.h"
#include "locavant/tradeoff/covering_median.h"
#include "locavant/tradeoff/tradeoff_run.h"

namespace locavant::cli {

namespace {

using Json = nlohmann::ordered_json;

// Besides its name, covering-median also accepts D or d. Any model other than the three heuristic
// tradeoffs maps to 0, which Prepare_Tradeoff refuses.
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
  // Resets the points and counts left over from any earlier choice before the form is applied.
  p.NUMB_TO_LOCATE = 0;
  p.NUMB_FIXED_TO_LOCATE = 0;
  // Choosing the problem.
  p.MODEL_CODE = p.SOLVED_MODEL = model;
  // Prepare_Tradeoff has already refused anything but every or last, so false here means last.
  const bool every = o.exchange_when == "every";
  // With no --algorithm the model's default is used. An unknown name yields null and is refused.
  const AlgorithmInfo* algorithm = o.algorithm.empty() ? Default_Algorithm(model, true)
                                                       : Find_Algorithm(model, o.algorithm, true);
  if (!algorithm) Refuse_Algorithm(o.algorithm, model);
  Choose_Tradeoff_Algorithm(p, *algorithm);
  if (model == kCoveringMedianTradeoff) {
    Apply_Settings(p, o.settings);
    const std::optional<std::int64_t> n = suite::Text_To_Int(o.facilities);
    const LocateBounds bounds = Number_To_Locate_Bounds(p, false);
    // A parse failure is reported before the range check, even though the bounds are computed
    // first.
    if (!n) throw CLI::ValidationError("--facilities", "Invalid numeric input");
    // The count must lie within the locate bounds and be at least 1.
    if (!Within_Bounds(bounds, *n) || *n < 1)
      throw CLI::ValidationError("--facilities", Invalid_Number_Text(bounds));
    p.NUMB_TO_LOCATE = static_cast<Word>(*n);
    return algorithm->option_name;
  }
  // The options of the algorithm, as the tool's flags set them.
  switch (model) {
    case kMaxCovering:
      // Substitution runs after every facility when --exchange-when is every or when the greedy
      // flag is set.
      p.SUBSTITUTE_EVERY_ITER = every || o.exchange_every_iteration;
      p.EXCLUDE_DOMINATED = !o.no_exclude_dominated;
      break;
    case kPMedian:
      // 'E' stands for every and 'L' for last.
      p.EXCHANGE_WHEN = every ? 'E' : 'L';
      break;
    default:
      // Only fixed charge can reach this case, and it gets a zero distance weight.
      p.DIST_WEIGHT = 0;
      break;
  }
  return algorithm->option_name;
}

// Numbers as JSON: extended values through double, enough digits to round-trip that.
double D(Extended v) {
  return static_cast<double>(v);
}

}  // namespace

int Prepare_Tradeoff(const SolveOptions& o, TradeoffSession& s, suite::Dialogs& dialogs) {
  const char model = Tradeoff_Model(o.model);
  if (!model)
    throw CLI::ValidationError("--model", "unknown tradeoff model \"" + o.model +
                                              "\" (max-covering|p-median|fixed-charge|"
                                              "covering-median)");
  if (o.exchange_when != "every" && o.exchange_when != "last")
    throw CLI::ValidationError("--exchange-when", "must be every or last");
  // --report prints text, so it is refused together with --json.
  if (!o.reports.empty() && o.json)
    throw CLI::ValidationError("--report", "prints text and cannot be combined with --json");
  if (model != kCoveringMedianTradeoff && !o.settings.empty())
    throw CLI::ValidationError("--set", "the heuristic tradeoffs have no solver settings");
  // Compares two booleans: refused when covering-median lacks --facilities, or when another model
  // has it.
  if ((model == kCoveringMedianTradeoff) == o.facilities.empty())
    throw CLI::ValidationError("--facilities",
                               model == kCoveringMedianTradeoff
                                   ? "the covering-median tradeoff needs the number to locate"
                                   : "the per-count tradeoffs run over every number of facilities");
  s.reports = Parse_Reports(o.reports);
  // Covering-median needs --coverage. Check_Coverage_Needed then applies the general rule for the
  // model.
  if (model == kCoveringMedianTradeoff && o.coverage.empty())
    throw CLI::ValidationError("--coverage",
                               "the covering-median tradeoff needs a coverage distance");
  Check_Coverage_Needed(model, o.coverage);
  Check_Picture_Options(o.picture);
  const Int64 coverage = Coverage_Option(o.coverage);
  const std::optional<Extended> cost = Cost_Option(o.cost_per_mile);

  // Output paths first: a run that cannot write its files reads nothing.
  if (const std::string fault = suite::cli::Output_Paths_Fault(Output_Paths(o)); !fault.empty()) {
    // This is reported before the data is loaded.
    dialogs.Error(fault);
    return kExitUnusableFile;
  }
  s.problem = std::make_unique<Problem>();
  const int rc = Set_Up_Problem(o, coverage, cost, *s.problem, dialogs);
  if (rc != kExitOk) return rc;
  // May throw after loading when --algorithm or --facilities is refused.
  s.algorithm = Apply_Tradeoff_Form(*s.problem, o, model);
  Check_Reports(*s.problem, s.reports, false);
  // Every option is accepted: only now is anything written.
  if (!Save_Distances_Option(o.data, *s.problem, dialogs)) return kExitUnusableFile;
  return kExitOk;
}

void Run_Tradeoff_Session(TradeoffSession& s, RunContext& ctx) {
  s.outcome = Execute_Tradeoff(*s.problem, ctx);
}

bool Finish_Tradeoff(const SolveOptions& o, TradeoffSession& s, suite::Dialogs& dialogs) {
  Check_Reports(*s.problem, s.reports, true);
  return Save_Result_Files(*s.problem, o, dialogs);
}

nlohmann::ordered_json Tradeoff_Json(const Problem& p, const std::string& algorithm, bool stopped,
                                     const ToolDialogs& dialogs) {
  Json j;
  j["model"] = Tradeoff_Model_Name(p.MODEL_CODE);
  j["algorithm"] = algorithm;
  Json points = Json::array();
  if (p.MODEL_CODE == kCoveringMedianTradeoff) {
    for (const TRADEOFF_POINT& t : p.TRADEOFF_LIST) {
      Json sites = Json::array();
      // located is indexed by node from 1, so slot 0 is skipped and each index written is a site
      // number.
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
    // Heuristic curves give one point per facility count, from 1 to NUMB_OPEN capped at kMaxNodes.
    // Nothing is listed until a solution is ready.
    for (int k = 1; k <= std::min<int>(p.NUMB_OPEN, kMaxNodes); ++k)
      points.push_back({{"count", k}, {"value", D(p.CURVE_VALUE[static_cast<std::size_t>(k)])}});
  }
  j["points"] = points;
  // The curve measures are copied as the run stored them.
  j["icp"] = p.ICP_VALUE;
  j["ipf"] = p.IPF_VALUE;
  j["icp_norm"] = p.ICP_VALUE_NORM;
  j["ipf_norm"] = p.IPF_VALUE_NORM;
  j["stopped"] = stopped;
  j["messages"] = Messages_Json(dialogs.log);
  return j;
}

}  // namespace locavant::cli
