#pragma once
// Checks of option values that need no data, made before any file is read or written: a value
// given empty, and the parameter form's coverage distance, cost per mile and the load form's
// weight, refused with the forms' messages.
#include <CLI/CLI.hpp>

#include <optional>
#include <string>

#include "locavant/problem/problem.h"

namespace locavant::cli {

// Throws CLI::ValidationError for an option of `command` that was given an empty value
// (--status '', --extra=): the forms take an empty field as no entry, a command line states
// something and must say what.
void Refuse_Empty_Values(const CLI::App& command);

// --coverage as the parameter form stores it (fixed point); kCoverageUnset when not given.
Int64 Coverage_Option(const std::string& text);
// --cost-per-mile; nothing when not given.
std::optional<Extended> Cost_Option(const std::string& text);
// --weight: 0 <= W <= 1.
void Check_Weight_Option(double weight);
// Models whose objective is coverage need --coverage: max covering, set covering and partial set
// covering (the center models search their own distance).
void Check_Coverage_Needed(char model, const std::string& coverage);

}  // namespace locavant::cli
