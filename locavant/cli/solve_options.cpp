/*
 * Defines the solve options, checks them without data, and applies them to a loaded problem in the
 * run form's order. Add_Solve_Options binds each option to a string or flag of SolveOptions, and
 * Check_Solve_Options refuses combinations that do not fit the model. Apply_Run_Form then resets
 * the run inputs, chooses the model and the algorithm, applies --set, and checks each model input
 * through the shell's checks; the first message a check logs becomes a usage error. Most values
 * stay text until those checks, so the form's own conversion and range rules decide them.
 */
#include "locavant/cli/solve_options.h"

#include "locavant/cli/json_lines.h"

#include <cctype>
#include <cstdint>
#include <utility>

#include "common/convert.h"
#include "common/recording.h"
#include "locavant/problem/algorithm_table.h"
#include "locavant/problem/ilm_model.h"
#include "locavant/problem/model_table.h"
#include "locavant/problem/settings_table.h"
#include "locavant/shell/run_setup.h"
#include "locavant/shell/run_validation.h"

namespace locavant::cli {

namespace {

constexpr const char* kNotAvailable = "not available in this version";

// The partial models, which need an amount to cover.
bool Partial(char model) {
  return model == kPartialSetCovering || model == kPartialPCenter;
}

// The center models, the only ones that take the distance estimates.
bool Center(char model) {
  return model == kPCenter || model == kPartialPCenter;
}

// The first message a check of the run form showed, as a usage error of `option`.
[[noreturn]] void Refuse(const char* option, const suite::RecordingDialogs& check) {
  // Uses the first logged message, passed through Terminal_Text, or "refused" when the check
  // logged none.
  throw CLI::ValidationError(
      option, check.log.empty() ? std::string("refused") : Terminal_Text(check.log.front().text));
}

[[noreturn]] void Refuse_Algorithm(const std::string& alg, char model) {
  throw CLI::ValidationError("--algorithm",
                             "\"" + alg + "\" does not solve the " + Model_Name(model) + " model");
}

// The run form's algorithm choice for --algorithm (the model's first algorithm when absent).
std::string Choose_Run_Algorithm(Problem& p, const SolveOptions& o) {
  const char model = p.MODEL_CODE;
  // Without --algorithm the model's default is taken. A name the model does not have, or a model
  // with no default, gives null and a usage error.
  const AlgorithmInfo* algorithm = o.algorithm.empty() ? Default_Algorithm(model, false)
                                                       : Find_Algorithm(model, o.algorithm, false);
  if (!algorithm) Refuse_Algorithm(o.algorithm, model);
  Choose_Algorithm(p, *algorithm);
  // --exchange-every-iteration reaches the problem only with the substitution algorithm; with any
  // other algorithm it is ignored.
  if (algorithm->letter == kAlgSubstitution) p.SUBSTITUTE_EVERY_ITER = o.exchange_every_iteration;
  return algorithm->option_name;
}

// The cost form's city list: the plants named by --plants, each a demand node.
void Select_Plants(Problem& p, const std::string& plants) {
  // Every demand node is cleared first, so only the listed nodes end up selected, and an empty
  // --plants selects none.
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) p.NODE[i].PLANT_SELECTED = false;
  std::size_t start = 0;
  // Items are cut at commas. For "3,7", "3" is read first (start 0, comma 1), then "7" from start
  // 2, where find gives npos and the loop ends.
  while (start <= plants.size() && !plants.empty()) {
    const std::size_t comma = plants.find(',', start);
    const std::string item =
        plants.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    const std::optional<std::int64_t> n = suite::Text_To_Int(item);
    // Nodes are numbered from 1 to NUMB_DEMANDS; a node listed twice is simply selected again.
    if (!n || *n < 1 || *n > p.NUMB_DEMANDS)
      throw CLI::ValidationError("--plants", "\"" + item + "\" is not a demand node (1.." +
                                                 std::to_string(p.NUMB_DEMANDS) + ")");
    p.NODE[*n].PLANT_SELECTED = true;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
}

}  // namespace

void Apply_Settings(Problem& p, const std::vector<std::string>& settings) {
  for (const auto& s : settings) {
    // The cut is at the first '=', so the value may itself contain one: "A=b=c" sets A to "b=c".
    const auto eq = s.find('=');
    std::string error;
    if (eq == std::string::npos)
      throw CLI::ValidationError("--set", "\"" + s + "\" is not NAME=VALUE");
    // Set_Setting_From_Text puts its refusal in error, which becomes the usage message.
    if (!Set_Setting_From_Text(p, s.substr(0, eq), s.substr(eq + 1), error))
      throw CLI::ValidationError("--set", error);
  }
}

char Model_Code(const std::string& text) {
  for (const auto& m : kModelTable)
    if (m.option_name && (text == m.option_name ||
                          (text.size() == 1 && std::toupper(static_cast<unsigned char>(text[0])) ==
                                                   static_cast<unsigned char>(m.code))))
      return m.code;
  return 0;
}

const char* Model_Name(char code) {
  const ModelInfo* m = Find_Model(code);
  // An unknown code, or a row without an option name, gives the empty string, never null.
  return m && m->option_name ? m->option_name : "";
}

void Add_Parameter_Options(CLI::App& command, SolveOptions& o) {
  Add_Data_Options(command, o.data);
  // The values stay strings, and Coverage_Option and Cost_Option convert them, so an empty string
  // means not given.
  command.add_option("--coverage", o.coverage, "coverage distance (unset when absent)");
  command.add_option("--cost-per-mile", o.cost_per_mile, "cost per unit distance (default 1)");
  command.add_option("--status", o.status_file, "node-status file (.FOR)");
  command.add_option("--initial", o.initial_file, "solution file (.SOL) read as initial solution");
}

void Add_Output_Options(CLI::App& command, SolveOptions& o) {
  command
      .add_option(
          "--report", o.reports,
          "print reports NAME,... (cover-lists and utilization take a node: \"cover-lists 3\")")
      ->delimiter(',');
  command.add_option("--save-solution", o.save_solution, "write the solution file (.SOL)");
  command.add_option("--save-assignments", o.save_assignments, "write the assignment file (.ASS)");
  command.add_option("--save-map", o.save_map, "write the mapping file (.MAP)");
  command.add_option("--save-tradeoff", o.save_tradeoff,
                     "write the tradeoff curve (.COV, .MED, .FIX, .OMT)");
  command.add_option("--save-geojson", o.save_geojson,
                     "write the solution as a GeoJSON FeatureCollection");
  command.add_option("--border", o.border,
                     "border file (.brd, or a line or polygon layer) drawn under the --plot map");
  command.add_option("--border-layer", o.border_layer, "layer of a GIS border file");
  command.add_option("--export", o.export_file,
                     "write the solution as GIS layers (.gpkg, .shp, .csv, .geojson)");
  Add_Picture_Options(command, o.picture);
  command.add_flag("--progress", o.progress, "progress lines to standard error");
  command.add_flag("--json", o.json, "print one JSON object");
  Add_Json_Lines_Option(command, o.json_lines);
}

void Add_Solve_Options(CLI::App& solve, SolveOptions& o) {
  Add_Parameter_Options(solve, o);
  solve
      .add_option("--model", o.model,
                  "max-covering|p-median|fixed-charge|set-covering|p-center|"
                  "partial-set-covering|partial-p-center|ilm (or C M F S P & % V)")
      ->required();
  solve.add_option(
      "--algorithm", o.algorithm,
      "greedy|substitution|lagrangian|lagrangian-plus|myopic|exchange|neighborhood|genetic|add|"
      "drop");
  solve.add_option("--facilities", o.facilities,
                   "number to locate (-1 optimises it for fixed charge and ILM; default 1)");
  solve.add_option("--exchange-when", o.exchange_when,
                   "P-median exchange or neighborhood search after every facility or the last");
  solve.add_option("--first", o.first, "fixed-charge exchange/neighborhood start: add|drop");
  solve.add_flag("--exchange-every-iteration", o.exchange_every_iteration,
                 "greedy covering: substitute after every added facility, not only the last");
  solve.add_flag("--no-exclude-dominated", o.no_exclude_dominated,
                 "do not exclude dominated nodes");
  auto* fraction = solve.add_option("--cover-fraction", o.cover_fraction,
                                    "partial models: fraction of the demand to cover, 0 < F <= 1");
  auto* nodes = solve.add_option("--nodes-to-cover", o.nodes_to_cover,
                                 "partial models: number of demand nodes to cover");
  // CLI11 refuses the two options together, so at most one cover amount reaches Apply_Run_Form.
  fraction->excludes(nodes);
  solve.add_option("--upper-estimate", o.upper_estimate,
                   "center models: whole upper estimate of the coverage distance (default 1)");
  solve.add_option("--lower-estimate", o.lower_estimate,
                   "center models: whole lower estimate of the coverage distance (default 0)");
  solve.add_flag("--weighted", o.weighted, "partial P-center: demand-weighted distances");
  solve.add_option("--plants", o.plants, "ILM: plant demand nodes N,N,...");
  solve.add_option("--set", o.settings, "NAME=VALUE for any solver setting (repeatable)");
  Add_Output_Options(solve, o);
}

void Check_Solve_Options(const SolveOptions& o) {
  const char model = Model_Code(o.model);
  // Model_Code gives 0 for an unknown name, and that is refused first, so every later check sees a
  // known model.
  if (!model) throw CLI::ValidationError("--model", "unknown model \"" + o.model + "\"");
  if (o.exchange_when != "every" && o.exchange_when != "last")
    throw CLI::ValidationError("--exchange-when", "must be every or last");
  if (o.first != "add" && o.first != "drop")
    throw CLI::ValidationError("--first", "must be add or drop");
  if (!o.plants.empty() && model != kIlm)
    throw CLI::ValidationError("--plants", "applies to the ilm model only");
  // Under --json, Run_Solve prints no reports, so the combination is refused here.
  if (!o.reports.empty() && o.json)
    throw CLI::ValidationError("--report", "prints text and cannot be combined with --json");
  Check_Picture_Options(o.picture);

  const std::string name = Model_Name(model);
  const bool amount = !o.cover_fraction.empty() || !o.nodes_to_cover.empty();
  if (Partial(model) && !amount)
    throw CLI::ValidationError("--cover-fraction",
                               "the " + name + " model needs --cover-fraction or --nodes-to-cover");
  // The message names the option that was given: when --cover-fraction is empty, the amount came
  // from --nodes-to-cover.
  if (!Partial(model) && amount)
    throw CLI::ValidationError(o.cover_fraction.empty() ? "--nodes-to-cover" : "--cover-fraction",
                               "applies to the partial models only, not to " + name);
  if (!Center(model) && (!o.upper_estimate.empty() || !o.lower_estimate.empty()))
    throw CLI::ValidationError(o.upper_estimate.empty() ? "--lower-estimate" : "--upper-estimate",
                               "applies to the center models only, not to " + name);
  if (model != kPartialPCenter && o.weighted)
    throw CLI::ValidationError("--weighted", "applies to the partial-p-center model only");
}

std::string Apply_Run_Form(Problem& p, const SolveOptions& o) {
  // Show_Run_Form, first showing and rebuild.
  First_Run_Form_Show(p);
  Reset_Run_Inputs(p);

  const char model = Model_Code(o.model);
  // Choose_Run_Algorithm looks algorithms up by p.MODEL_CODE, not by this local code.
  Choose_Model_Settings(p, model);
  const std::string algorithm = Choose_Run_Algorithm(p, o);
  // Check_Solve_Options allows only every or last, and add or drop; any other text would map to
  // 'L' and 'D'.
  p.EXCHANGE_WHEN = o.exchange_when == "every" ? 'E' : 'L';
  p.ADD_DROP_FIRST = o.first == "add" ? 'A' : 'D';
  p.EXCLUDE_DOMINATED = !o.no_exclude_dominated;
  // The Lagrangian options forms, reached after the choice of model and algorithm.
  Apply_Settings(p, o.settings);

  // The model inputs in the order the form asks for them.
  suite::RecordingDialogs check;
  // The set covering models take no number to locate, so --facilities is not checked for them.
  if (model != kSetCovering && model != kPartialSetCovering) {
    if (Check_Number_To_Locate(p, o.facilities, check).check != LocateCheck::Valid)
      Refuse("--facilities", check);
  }
  if (Partial(model)) {
    // The type is 'F' unless --nodes-to-cover was given; Check_Solve_Options requires one of the
    // two for a partial model.
    p.COVER_TYPE = o.nodes_to_cover.empty() ? 'F' : 'N';
    const std::string& text = p.COVER_TYPE == 'F' ? o.cover_fraction : o.nodes_to_cover;
    if (!Check_Cover_Amount(p, text, check))
      Refuse(p.COVER_TYPE == 'F' ? "--cover-fraction" : "--nodes-to-cover", check);
  }
  if (Center(model)) {
    // The upper estimate first, then the lower one checked against it; an estimate not given
    // keeps the form's opening value. Without a lower estimate the upper one is checked against
    // the opening lower value, so that the message names the option at fault.
    if (!o.upper_estimate.empty() &&
        Check_Estimate(p, true, o.upper_estimate, o.lower_estimate.empty(), check) !=
            EstimateCheck::Valid)
      Refuse("--upper-estimate", check);
    // An absent lower estimate is checked as the text "0", so this check runs for every center
    // model.
    const std::string lower = o.lower_estimate.empty() ? "0" : o.lower_estimate;
    if (Check_Estimate(p, false, lower, true, check) != EstimateCheck::Valid)
      Refuse("--lower-estimate", check);
  }
  // Only the partial P-center model reads --weighted; for the other models DO_WEIGHTED is not
  // written here.
  if (model == kPartialPCenter) p.DO_WEIGHTED = o.weighted;
  // The integrated model's cost form, closed with its inputs and plants.
  if (model == kIlm) {
    // The plants are selected before ILM_Derive_Costs runs on the problem.
    Select_Plants(p, o.plants);
    ILM_Derive_Costs(p);
  }
  return algorithm;
}

}  // namespace locavant::cli
