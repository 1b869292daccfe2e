/*
 * Turns field text into checked parameter values. A shared real-number check bounds the text to
 * zero through a maximum, and the coverage-distance and cost-per-mile checks each call it with
 * their own maximum; the distance is then turned into fixed point.
 */
#include "locavant/shell/parameter_checks.h"

#include "common/convert.h"
#include "common/distance.h"
#include "common/format.h"

namespace locavant {

namespace {

std::string Range_Text(Extended low, Extended high) {
  return "Invalid Parameter Value.  Must have " + suite::Format_Fixed(low, 18, 2) +
         " <= X <= " + suite::Format_Fixed(high, 18, 2);
}

// A number of the field within [0, high]; NaN fails every comparison and is refused.
ParameterCheck<Extended> Check_Real(std::string_view text, Extended high) {
  ParameterCheck<Extended> r;
  const auto v = suite::Text_To_Float(text);
  // Text that is not a number keeps the default NotNumber status and has no message.
  if (!v) return r;
  if (!(*v >= 0 && *v <= high)) {
    r.status = ParameterStatus::OutOfRange;
    r.message = Range_Text(0, high);
    return r;
  }
  r.status = ParameterStatus::Valid;
  r.value = *v;
  return r;
}

}  // namespace

ParameterCheck<Int64> Check_Coverage_Distance(std::string_view text) {
  const auto real = Check_Real(text, kMaxCoverageDistance);
  ParameterCheck<Int64> r{real.status, 0, real.message};
  // For example, 2.5 becomes 25000, and the 4.6e14 bound keeps the product below the Int64 limit.
  if (r.status == ParameterStatus::Valid) r.value = suite::Round_Half_Even(real.value * 10000);
  return r;
}

ParameterCheck<Extended> Check_Cost_Per_Mile(std::string_view text) {
  return Check_Real(text, kMaxCostPerMile);
}

std::string Demand_Weight_Fault(double weight) {
  if (weight >= 0 && weight <= 1) return {};
  return Range_Text(0, 1);
}

}  // namespace locavant
