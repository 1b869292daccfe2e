/*
 * Turns the text of the parameter options into checked values, and refuses bad usage with
 * CLI::ValidationError before any data is loaded. Coverage and cost go through the shell's
 * parameter checks. A number out of range is refused with that check's own message, while a value
 * that is not a number gets a fixed conversion message.
 */
#include "locavant/cli/option_checks.h"

#include "locavant/cli/solve_options.h"
#include "locavant/shell/parameter_checks.h"

namespace locavant::cli {

void Refuse_Empty_Values(const CLI::App& command) {
  for (const CLI::Option* opt : command.get_options()) {
    // An option that was not given has no results, and an option that expects no items (a flag)
    // has no value to check.
    if (opt->count() == 0 || opt->get_items_expected_min() == 0) continue;  // flags take none
    for (const std::string& value : opt->results())
      if (value.empty()) throw CLI::ValidationError(opt->get_name(), "needs a value, not \"\"");
  }
}

Int64 Coverage_Option(const std::string& text) {
  // An empty text means the option was not given; Check_Coverage_Needed decides whether that is
  // allowed for the model.
  if (text.empty()) return kCoverageUnset;
  const auto c = Check_Coverage_Distance(text);
  if (c.status == ParameterStatus::NotNumber)
    throw CLI::ValidationError("--coverage", "Error converting data.");
  if (c.status == ParameterStatus::OutOfRange) throw CLI::ValidationError("--coverage", c.message);
  return c.value;
}

std::optional<Extended> Cost_Option(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const auto c = Check_Cost_Per_Mile(text);
  if (c.status == ParameterStatus::NotNumber)
    throw CLI::ValidationError("--cost-per-mile", "Conversion Error");
  if (c.status == ParameterStatus::OutOfRange)
    throw CLI::ValidationError("--cost-per-mile", c.message);
  return c.value;
}

void Check_Weight_Option(double weight) {
  const std::string fault = Demand_Weight_Fault(weight);
  if (!fault.empty()) throw CLI::ValidationError("--weight", fault);
}

void Check_Coverage_Needed(char model, const std::string& coverage) {
  if ((model == kMaxCovering || model == kSetCovering || model == kPartialSetCovering) &&
      coverage.empty())
    throw CLI::ValidationError(
        "--coverage", std::string("the ") + Model_Name(model) + " model needs a coverage distance");
}

}  // namespace locavant::cli
