#pragma once
// --json-lines: one JSON object per run on one line, flushed at once, so that many runs started
// by a job runner (GNU parallel, a cluster's array jobs) can append to one file.
#include <CLI/CLI.hpp>

#include <functional>
#include <string>

#include "locavant/cli/cli_output.h"

namespace locavant::cli {

void Add_Json_Lines_Option(CLI::App& command, bool& json_lines);

// Runs `run` (which prints its --json object to tool.out) and prints that object on one line
// with "input" (the data file) and "exit_code" added; a run that printed nothing (it failed
// before a result) still gives a line with those two. Returns run's exit code.
int Run_As_Json_Line(Tool& tool, const std::string& input, const std::function<int()>& run);

}  // namespace locavant::cli
