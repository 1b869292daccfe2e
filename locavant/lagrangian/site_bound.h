#pragma once
// Lagrangian lower bound of a node of the exact site search: the assignment constraints are
// relaxed with one multiplier per demand row, the multipliers improved by subgradient steps
// towards a target (the incumbent). Any multipliers give a valid bound; the reduced cost of each
// site at the best multipliers tells what forcing it in or out would add to that bound.
#include <cstdint>
#include <vector>

#include "locavant/lagrangian/site_costs.h"

namespace locavant {

struct BoundRun {
  double target = 0;   // value the steps aim at (an upper bound)
  double cutoff = 0;   // stop once the bound exceeds it
  int iterations = 0;  // most subgradient steps
  double step = 1;     // starting step factor, halved after `patience` steps without progress
  int patience = 5;
  double min_step = 1e-4;  // stop once the step factor falls below it
};

class SiteBound {
 public:
  explicit SiteBound(const SiteCosts& c);

  // Improves `v` (one multiplier per row) for the node with column statuses `status`; returns
  // the best bound reached and leaves `v` at its multipliers. Reduced(), Chosen() and Share()
  // then describe that best point. Counts its steps in Steps().
  double Improve(std::vector<double>& v, const std::vector<std::int8_t>& status,
                 const BoundRun& run);
  // The bound at `v`, with Reduced() and Chosen() for it.
  double Evaluate(const std::vector<double>& v, const std::vector<std::int8_t>& status);

  const std::vector<double>& Reduced() const { return best_rho_; }
  const std::vector<char>& Chosen() const { return best_chosen_; }
  // Per column: how often it was chosen in the last steps (a smoothed share, 0..1).
  const std::vector<double>& Share() const { return share_; }
  // True when the last step's relaxed choice served every row exactly once: the bound is then
  // that choice's total, the node's optimum.
  bool Exact() const { return exact_; }
  long long Steps() const { return steps_; }
  // The bound's threshold columns for a given number of sites: the largest chosen free reduced
  // cost and the smallest unchosen free one (P given only).
  double Last_In() const { return last_in_; }
  double First_Out() const { return first_out_; }

 private:
  double Value(const std::vector<double>& v, const std::vector<std::int8_t>& status);
  const SiteCosts& c_;
  std::vector<double> rho_, best_rho_, share_, g_;
  std::vector<char> chosen_, best_chosen_;
  std::vector<int> free_cols_;
  std::vector<int> reach_;  // per row: how many of its columns cost less than its multiplier
  double last_in_ = 0, first_out_ = 0, cur_last_in_ = 0, cur_first_out_ = 0;
  bool exact_ = false;
  long long steps_ = 0;
};

}  // namespace locavant
