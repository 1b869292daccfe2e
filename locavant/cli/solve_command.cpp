#include "locavant/cli/solve_command.h"

#include <memory>
#include <string>
#include <vector>

#include "common/convert.h"
#include "common/distance.h"
#include "common/format.h"
#include "common/recording.h"
#include "locavant/cli/data_options.h"
#include "locavant/heuristics/fixed_charge.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/settings_table.h"
#include "locavant/problem/status_file.h"
#include "locavant/shell/run_validation.h"
#include "locavant/shell/solve.h"

namespace locavant::cli {

namespace {

struct SolveOptions {
  DataOptions data;
  std::string coverage;
  std::string cost_per_mile;
  std::string status_file;
  std::string initial_file;
  std::string model;
  std::string algorithm;
  std::string facilities = "1";
  std::string exchange_when = "every";
  std::string first = "add";
  bool exchange_every_iteration = false;
  bool no_exclude_dominated = false;
  std::vector<std::string> settings;
  bool progress = false;
  bool json = false;
};

struct ModelName {
  char code;
  const char* name;
};
constexpr ModelName kModels[] = {
    {'C', "max-covering"},     {'M', "p-median"}, {'F', "fixed-charge"},
    {'S', "set-covering"},     {'P', "p-center"}, {'&', "partial-set-covering"},
    {'%', "partial-p-center"}, {'V', "ilm"},
};

char Model_Code(const std::string& text) {
  for (const auto& m : kModels)
    if (text == m.name || (text.size() == 1 && (text[0] == m.code || text[0] == m.code + 32)))
      return m.code;
  return 0;
}

const char* Model_Name(char code) {
  for (const auto& m : kModels)
    if (m.code == code) return m.name;
  return "";
}

// The run form's choice of an algorithm: the letters and flags it sets for the model. The
// algorithm name when it fits the model, else a usage error.
std::string Choose_Algorithm(Problem& p, const SolveOptions& o) {
  const char model = p.MODEL_CODE;
  std::string alg = o.algorithm;
  if (alg.empty())
    alg = model == 'C' ? "greedy" : model == 'M' ? "myopic" : model == 'F' ? "add" : "lagrangian";
  auto refuse = [&] {
    throw CLI::ValidationError(
        "--algorithm", "\"" + alg + "\" does not solve the " + Model_Name(model) + " model");
  };
  p.DO_SUBSTITUTION = p.SUBSTITUTE = false;
  p.RUN_ALG_CLASS = alg == "lagrangian" ? 2 : 0;
  switch (model) {
    case 'C':
      if (alg == "substitution") {
        p.DO_SUBSTITUTION = p.SUBSTITUTE = true;
        p.SUBSTITUTE_EVERY_ITER = o.exchange_every_iteration;
      } else if (alg != "greedy" && alg != "lagrangian") {
        refuse();
      }
      break;
    case 'M': {
      const std::pair<const char*, char> letters[] = {{"myopic", 'M'},
                                                      {"exchange", 'E'},
                                                      {"neighborhood", 'N'},
                                                      {"lagrangian", 'L'},
                                                      {"genetic", 'T'}};
      char letter = 0;
      for (const auto& [name, l] : letters)
        if (alg == name) letter = l;
      if (!letter) refuse();
      p.MEDIAN_ALG = letter;
      break;
    }
    case 'F': {
      const std::pair<const char*, char> letters[] = {{"add", 'A'},
                                                      {"drop", 'D'},
                                                      {"exchange", 'E'},
                                                      {"neighborhood", 'N'},
                                                      {"lagrangian", 'L'}};
      char letter = 0;
      for (const auto& [name, l] : letters)
        if (alg == name) letter = l;
      if (!letter) refuse();
      p.FIXED_ALG = letter;
      break;
    }
    default:
      if (alg != "lagrangian") refuse();
      if (model == 'V') p.FIXED_ALG = p.KOVEX_ALG = 'L';
      break;
  }
  return alg;
}

Int64 Coverage_Fixed_Point(const std::string& text) {
  const auto d = suite::TextToFloat(text);
  if (!d || *d * 10000 > 9e18L || *d * 10000 < -9e18L)
    throw CLI::ValidationError("--coverage", "\"" + text + "\" is not a coverage distance");
  return suite::RoundHalfEven(*d * 10000);
}

std::vector<int> Facilities(const Problem& p) {
  std::vector<int> open;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].LOCATED) open.push_back(j);
  return open;
}

double Average_Distance(const Problem& p) {
  return p.TOTAL_DEMAND != 0 ? static_cast<double>(p.WEIGHTED_DISTANCE / p.TOTAL_DEMAND) : 0;
}

void Print_Json(std::ostream& out, const Problem& p, const std::string& algorithm, bool stopped,
                const ToolDialogs& dialogs) {
  using nlohmann::ordered_json;
  ordered_json j;
  const bool exact = p.RUN_ALG_CLASS == 2;
  j["model"] = Model_Name(p.MODEL_CODE);
  j["algorithm"] = algorithm;
  const auto open = Facilities(p);
  j["numb_open"] = open.size();
  j["facilities"] = open;
  std::vector<int> assignments;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) assignments.push_back(p.NODE[i].ASSIGNED_TO);
  j["assignments"] = assignments;
  j["weighted_distance"] = static_cast<double>(p.WEIGHTED_DISTANCE);
  j["average_distance"] = Average_Distance(p);
  j["covered_demand"] = static_cast<double>(Covered_Demand(p));
  j["total_demand"] = static_cast<double>(p.TOTAL_DEMAND);
  j["coverage_distance"] = p.COVERAGE_DISTANCE == kCoverageUnset
                               ? ordered_json(nullptr)
                               : ordered_json(static_cast<double>(p.COVERAGE_DISTANCE / 10000.0L));
  j["total_cost"] = p.SOLVED_MODEL == 'F' ? ordered_json(static_cast<double>(fixed_total_cost(p)))
                                          : ordered_json(nullptr);
  if (exact) {
    const bool median = p.MODEL_CODE == 'M';
    j["best_ub"] = static_cast<double>(median ? p.BEST_UB_DD : p.BEST_UB);
    j["best_lb"] = static_cast<double>(median ? p.BEST_LB_DD : p.BEST_LB);
    j["lag_iterations"] = p.LAG_ITER;
    j["bb_nodes"] = p.BB_NODES;
  } else {
    for (const char* key : {"best_ub", "best_lb", "lag_iterations", "bb_nodes"}) j[key] = nullptr;
  }
  j["seconds"] = Run_Seconds(p);
  j["stopped"] = stopped;
  j["messages"] = Messages_Json(dialogs.log);
  out << j.dump(2) << '\n';
}

void Print_Text(std::ostream& out, const Problem& p, const std::string& algorithm,
                bool cost_given) {
  const auto open = Facilities(p);
  std::string sites;
  for (int j : open) sites += " " + std::to_string(j);
  if (sites.empty()) sites = " none";
  Extended objective = p.WEIGHTED_DISTANCE;
  if (p.SOLVED_MODEL == 'C') objective = Covered_Demand(p);
  if (p.SOLVED_MODEL == 'F') objective = fixed_total_cost(p);
  out << "Model:             " << Model_Name(p.MODEL_CODE) << '\n'
      << "Algorithm:         " << algorithm << '\n'
      << "Facilities (" << open.size() << "):" << std::string(open.size() < 10 ? 3 : 2, ' ')
      << sites.substr(1) << '\n'
      << "Objective:         " << suite::FormatGeneral(objective) << '\n'
      << "Weighted distance: " << suite::FormatGeneral(p.WEIGHTED_DISTANCE) << '\n'
      << "Average distance:  " << suite::FormatGeneral(Average_Distance(p)) << '\n'
      << "Covered demand:    " << suite::FormatGeneral(Covered_Demand(p)) << '\n';
  if (cost_given) {
    const Extended cost = p.SOLVED_MODEL == 'F'
                              ? fixed_total_cost(p)
                              : p.COST_PER_MILE * p.WEIGHTED_DISTANCE + Open_Fixed_Cost(p);
    out << "Total cost:        " << suite::FormatGeneral(cost) << '\n';
  }
}

int Run_Solve(const SolveOptions& o, Tool& tool) {
  const char model = Model_Code(o.model);
  if (!model) throw CLI::ValidationError("--model", "unknown model \"" + o.model + "\"");
  if (o.exchange_when != "every" && o.exchange_when != "last")
    throw CLI::ValidationError("--exchange-when", "must be every or last");
  if (o.first != "add" && o.first != "drop")
    throw CLI::ValidationError("--first", "must be add or drop");
  const Int64 coverage = o.coverage.empty() ? kCoverageUnset : Coverage_Fixed_Point(o.coverage);
  std::optional<Extended> cost;
  if (!o.cost_per_mile.empty()) {
    cost = suite::TextToFloat(o.cost_per_mile);
    if (!cost) throw CLI::ValidationError("--cost-per-mile", "Conversion Error");
  }

  ToolDialogs dialogs(o.json ? nullptr : &tool.err);
  auto fail = [&](int code) {
    if (o.json)
      for (const auto& m : dialogs.log)
        tool.err << suite::MessageKindName(m.kind) << ": " << Terminal_Text(m.text) << '\n';
    return code;
  };
  auto p = std::make_unique<Problem>();
  const int rc = Load_Problem(o.data, *p, dialogs);
  if (rc != kExitOk) return fail(rc);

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

  // The run form.
  Restore_Demands(*p);
  p->MODEL_CODE = model;
  p->SOLVED_MODEL = model;
  const std::string algorithm = Choose_Algorithm(*p, o);
  p->EXCHANGE_WHEN = o.exchange_when == "every" ? 'E' : 'L';
  p->ADD_DROP_FIRST = o.first == "add" ? 'A' : 'D';
  p->EXCLUDE_DOMINATED = !o.no_exclude_dominated;
  for (const auto& s : o.settings) {
    const auto eq = s.find('=');
    std::string error;
    if (eq == std::string::npos)
      throw CLI::ValidationError("--set", "\"" + s + "\" is not NAME=VALUE");
    if (!Set_Setting_From_Text(p->SETTINGS, s.substr(0, eq), s.substr(eq + 1), error))
      throw CLI::ValidationError("--set", error);
  }
  if (model != 'S' && model != '&') {
    suite::RecordingDialogs check;
    const LocateOutcome n = Check_Number_To_Locate(*p, o.facilities, check);
    if (n.check != LocateCheck::Valid)
      throw CLI::ValidationError("--facilities", Terminal_Text(check.log.front().text));
  }

  suite::RecordingProgress progress;
  progress.echo = o.progress ? &tool.err : nullptr;
  suite::SystemClock clock;
  RunContext ctx{dialogs, progress, clock};
  const ExecuteOutcome outcome = Execute_Run(*p, ctx);
  if (outcome.fatal) {
    if (o.json) Print_Json(tool.out, *p, algorithm, true, dialogs);
    return fail(kExitFatal);
  }
  if (o.json)
    Print_Json(tool.out, *p, algorithm, outcome.stopped_by_user, dialogs);
  else
    Print_Text(tool.out, *p, algorithm, cost.has_value());
  return kExitOk;
}

}  // namespace

void Register_Solve(Tool& tool) {
  auto o = std::make_shared<SolveOptions>();
  CLI::App* solve = tool.app.add_subcommand("solve", "run one model with one algorithm");
  Add_Data_Options(*solve, o->data);
  solve->add_option("--coverage", o->coverage, "coverage distance (unset when absent)");
  solve->add_option("--cost-per-mile", o->cost_per_mile, "cost per unit distance (default 1)");
  solve->add_option("--status", o->status_file, "node-status file (.FOR)");
  solve->add_option("--initial", o->initial_file, "solution file (.SOL) read as initial solution");
  solve
      ->add_option("--model", o->model,
                   "max-covering|p-median|fixed-charge|set-covering|p-center|"
                   "partial-set-covering|partial-p-center|ilm (or C M F S P & % V)")
      ->required();
  solve->add_option("--algorithm", o->algorithm,
                    "greedy|substitution|lagrangian|myopic|exchange|neighborhood|genetic|add|drop");
  solve->add_option("--facilities", o->facilities,
                    "number to locate (-1 optimises it for fixed charge and ILM; default 1)");
  solve->add_option("--exchange-when", o->exchange_when,
                    "P-median exchange or neighborhood search after every facility or the last");
  solve->add_option("--first", o->first, "fixed-charge exchange/neighborhood start: add|drop");
  solve->add_flag("--exchange-every-iteration", o->exchange_every_iteration,
                  "greedy covering: substitute after every added facility, not only the last");
  solve->add_flag("--no-exclude-dominated", o->no_exclude_dominated,
                  "do not exclude dominated nodes");
  solve->add_option("--set", o->settings, "NAME=VALUE for any solver setting (repeatable)");
  solve->add_flag("--progress", o->progress, "progress lines to standard error");
  solve->add_flag("--json", o->json, "print one JSON object");
  solve->callback([&tool, o] { tool.exit_code = Run_Solve(*o, tool); });
}

}  // namespace locavant::cli
