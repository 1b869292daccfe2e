#pragma once
// The checks of the parameter form's two values and of the load form's demand weight, shared by
// the forms and the command-line tool: a value the forms would not store is refused the same way
// everywhere, before anything is read or written.
#include <string>
#include <string_view>

#include "locavant/problem/problem.h"

namespace locavant {

enum class ParameterStatus { Valid, NotNumber, OutOfRange };

template <typename T>
struct ParameterCheck {
  ParameterStatus status = ParameterStatus::NotNumber;
  T value{};
  std::string message;  // "Invalid Parameter Value.  Must have ..." when OutOfRange
};

// Largest coverage distance: beyond it the fixed point would leave 62 bits, and every 32-bit
// distance is covered long before.
inline constexpr Extended kMaxCoverageDistance = 4.6e14L;
// Largest cost per mile: costs are shown with 15 significant digits and objectives, the product
// of cost, demand and distance, must stay finite numbers.
inline constexpr Extended kMaxCostPerMile = 1e15L;

// The coverage-distance field: a number 0 <= X <= kMaxCoverageDistance, stored as the fixed
// point X * 10000 rounded half to even.
ParameterCheck<Int64> Check_Coverage_Distance(std::string_view text);
// The cost-per-mile fields of the parameter and run forms: a number 0 <= X <= kMaxCostPerMile.
ParameterCheck<Extended> Check_Cost_Per_Mile(std::string_view text);
// The weight W on demand set 1: 0 <= W <= 1 (no NaN). Empty when valid, else the message.
std::string Demand_Weight_Fault(double weight);

}  // namespace locavant
