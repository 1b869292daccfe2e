#pragma once
// The DATA-OPTIONS of every locavant-cli subcommand: what the load form offers, as options.
#include <CLI/CLI.hpp>

#include <string>

#include "locavant/cli/cli_output.h"
#include "locavant/cli/gis_data.h"
#include "locavant/problem/loading.h"
#include "locavant/problem/problem.h"

namespace locavant::cli {

struct DataOptions {
  std::string metric;  // euclidean|great-circle|manhattan|network or E|G|M|N
  std::string demand;
  std::string extra;
  bool circle_points = false;
  std::string distances;
  bool kilometers = false;
  double weight = 1.0;
  std::string save_distances;
  int max_nodes = suite::kMaxNodes;  // node limit of the load (300..5000)
  GisDataOptions gis;                // demand or extra sites given as GIS layers
};

// Adds --metric, --demand, --extra, --circle-points, --distances, --kilometers, --weight,
// --save-distances and --max-nodes to a subcommand.
void Add_Data_Options(CLI::App& command, DataOptions& options);

// The metric letter of an option value, 0 for an unknown one.
char Metric_Letter(const std::string& text);
// The option spelling of a metric letter ("euclidean", ...).
const char* Metric_Name(char metric);

// Loads the problem as the load form would with these choices, with MAX_NODES := --max-nodes:
// each file goes through the form's selection step (Too many nodes, distance count) and then
// Load_Data runs. Messages go to
// `dialogs`. Throws CLI::ValidationError for contradictory options or a weight outside 0..1;
// returns kExitOk or kExitUnusableFile.
int Load_Problem(const DataOptions& options, Problem& p, suite::Dialogs& dialogs);
// Writes the computed distances to --save-distances when given, once every option has been
// accepted. False (after the write-error message) when the write failed.
bool Save_Distances_Option(const DataOptions& options, Problem& p, suite::Dialogs& dialogs);

// An input file named on the command line exists and is a regular file; otherwise an error
// message ("does not exist" or "is not a regular file") and false.
bool Input_File_Usable(const std::string& path, suite::Dialogs& dialogs);

}  // namespace locavant::cli
