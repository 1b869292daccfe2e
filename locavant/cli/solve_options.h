#pragma once
// The options of locavant-cli solve and what they set: the parameter form's values and the run
// form's choices for one model and one algorithm.
#include <CLI/CLI.hpp>

#include <string>
#include <vector>

#include "locavant/cli/data_options.h"
#include "locavant/cli/picture_options.h"
#include "locavant/problem/problem.h"

namespace locavant::cli {

struct SolveOptions {
  DataOptions data;
  // Parameters.
  std::string coverage;
  std::string cost_per_mile;
  std::string status_file;
  std::string initial_file;
  // Model.
  std::string model;
  std::string algorithm;
  std::string facilities = "1";
  std::string exchange_when = "every";
  std::string first = "add";
  bool exchange_every_iteration = false;
  bool no_exclude_dominated = false;
  std::string cover_fraction;
  std::string nodes_to_cover;
  std::string upper_estimate;
  std::string lower_estimate;
  bool weighted = false;
  std::string plants;
  std::vector<std::string> settings;
  // Output.
  std::vector<std::string> reports;
  std::string save_solution;
  std::string save_assignments;
  std::string save_map;
  std::string save_tradeoff;
  std::string save_geojson;
  std::string border;        // border file drawn under the map picture
  std::string border_layer;  // its layer when it is a GIS file
  std::string export_file;   // --export: GIS layers of the solution
  bool json_lines = false;
  PictureOptions picture;
  bool progress = false;
  bool json = false;
};

// Adds every option of the solve command (data, parameter, model and output options).
void Add_Solve_Options(CLI::App& command, SolveOptions& options);
// The data and parameter options, and the output options, that the tradeoff command shares.
void Add_Parameter_Options(CLI::App& command, SolveOptions& options);
void Add_Output_Options(CLI::App& command, SolveOptions& options);
// --set NAME=VALUE for every value, with the settings table's checks; throws
// CLI::ValidationError.
void Apply_Settings(Problem& p, const std::vector<std::string>& settings);

// The model code of an option value (name or one-letter code, either case), 0 when unknown.
char Model_Code(const std::string& text);
// The option spelling of a model code ("p-median", ...).
const char* Model_Name(char code);

// Usage checks that need no data: model, option values and options that do not fit the model or
// are not available. Throws CLI::ValidationError.
void Check_Solve_Options(const SolveOptions& options);

// The run form after the parameters: restores nothing, but chooses the model and the algorithm,
// sets the model inputs (number to locate, coverage amount, estimates, weighting) with the
// form's checks, and applies --set. Returns the algorithm's option name. A value the form
// refuses throws CLI::ValidationError with the form's message.
std::string Apply_Run_Form(Problem& p, const SolveOptions& options);

}  // namespace locavant::cli
