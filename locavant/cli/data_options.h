#pragma once
// The DATA-OPTIONS of every locavant-cli subcommand: what the load form offers, as options.
#include <CLI/CLI.hpp>

#include <string>

#include "locavant/cli/cli_output.h"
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
};

// Adds --metric, --demand, --extra, --circle-points, --distances, --kilometers, --weight and
// --save-distances to a subcommand.
void Add_Data_Options(CLI::App& command, DataOptions& options);

// The metric letter of an option value, 0 for an unknown one.
char Metric_Letter(const std::string& text);
// The option spelling of a metric letter ("euclidean", ...).
const char* Metric_Name(char metric);

// Loads the problem as the load form would with these choices: each file goes through the
// form's selection step (Too many nodes, distance count) and then Load_Data runs; computed
// distances are written to --save-distances. Messages go to `dialogs`. Throws
// CLI::ValidationError for contradictory options; returns kExitOk or kExitUnusableFile.
int Load_Problem(const DataOptions& options, Problem& p, suite::Dialogs& dialogs);

}  // namespace locavant::cli
