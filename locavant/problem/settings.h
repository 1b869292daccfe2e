#pragma once
// Solver settings of every family. Each setting is one row of the settings table
// (settings_table.h): name, kind, default, range and caption live there and nowhere else, so the
// fields below carry no initializers of their own; the constructor applies the table.
#include "common/types.h"

namespace locavant {

struct Settings {
  // Shared by every Lagrangian (covering, median, fixed charge).
  bool DO_BRANCH;
  bool SUBSTITUTE_AT_END;
  suite::Int32 MAX_DEPTH;  // -1 no limit, 0 root only
  suite::Extended PCT_DIFF_COVER;
  suite::Extended MIN_ALPHA;
  suite::Extended DAMPING;
  bool RESTART_FAILS;
  bool ROOT_FORCING;
  suite::Int32 LAG_REFRESH_PAUSE;  // milliseconds after each progress refresh

  // Iteration and failure limits of the covering and median Lagrangians.
  suite::Int32 MAX_ITER;
  suite::Int32 ROOT_ITER;
  suite::Int32 MAX_FAIL;
  suite::Int32 ROOT_MAX_FAIL;

  // Covering Lagrangian.
  bool EXCHANGE_ON_IMPROVE;
  suite::Int32 LAG_LB_IN_STEP;  // 0 best lower bound, 1 Lagrangian lower bound in the step
  suite::Extended INIT_CONSTANT;
  suite::Extended INIT_SLOPE;
  bool BOUND_MULTIPLIERS;

  // Median Lagrangian.
  suite::Extended MED_CONSTANT;
  suite::Extended MED_SLOPE;
  suite::Extended AVG_MULT;
  suite::Extended DEMAND_MULT;
  bool NEIGH_ON_IMPROVE;
  char TERMINAL_ALG;  // 'E' exchange, 'N' neighborhood
  suite::Int32 MED_REFRESH_EVERY;

  // Fixed-charge Lagrangian.
  suite::Int32 FIX_MAX_ITER;
  suite::Int32 FIX_ROOT_ITER;
  suite::Int32 FIX_MAX_FAIL;
  suite::Int32 FIX_ROOT_MAX_FAIL;
  suite::Extended FIX_CONSTANT;
  suite::Extended FIX_SLOPE;
  suite::Extended FIX_AVG_MULT;
  suite::Extended FIX_DEMAND_MULT;
  suite::Extended FIX_FIXED_MULT;
  bool MULTIPLY_WEIGHT;
  char FIXED_TERMINAL_ALG;  // 'E' exchange, 'N' neighborhood

  // Median genetic algorithm.
  suite::Int32 GA_Pop_size;
  suite::Int32 GA_init_pop_size;
  suite::Int32 GA_no_2_improve;
  char GA_imp_type;  // 'N' neighborhood, 'E' exchange
  suite::Int32 max_GA_Iteration;
  suite::Int32 GA_gen_no_improvement;
  suite::Extended min_GA_Compatibility;
  suite::Int32 GA_mother_size;
  suite::Extended GA_mutation_prob;
  suite::Int32 GA_randseed;
  char GA_father_rule;  // 'R' by rank, 'F' by fitness
  char GA_date_rule;    // 'R' by rank, 'F' by fitness
  bool GA_use_target;
  suite::Extended GA_target_value;

  // Integrated inventory/location Lagrangian.
  suite::Int32 KOVEX_MAX_ITER;
  suite::Int32 KOVEX_ROOT_ITER;
  suite::Int32 KOVEX_MAX_FAIL;
  suite::Int32 KOVEX_ROOT_MAX_FAIL;
  bool KOVEX_ROOT_FORCING;
  bool SHOW_EXCHANGE_PROGRESS;

  // Cost inputs of the integrated inventory/location model.
  double DEMAND_PER_POP;
  double LEAD_TIME;
  double VAR_TO_MEAN;
  double Z_ALPHA;
  double HOLDING_COST;
  double ORDER_COST;
  double TRANS_WEIGHT;
  double INV_WEIGHT;
  double DELIVERY_RATE;
  double DAYS_PER_YEAR;
  double SHIP_CONST;
  double SHIP_MILEAGE;
  double UNIT_SHIP_CONST;
  double UNIT_SHIP_MILEAGE;

  Settings() { Reset(); }
  // Every field of this struct back to its table default.
  void Reset();
};

}  // namespace locavant
