#pragma once
// The algorithms by model, beside the model table: the letter the problem stores, the
// command-line spelling, the run form's list entry, the algorithm class and the options the
// algorithm shows on the run form, in the run form's list order. The tradeoff form lists the
// rows marked for it, in the same order.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "locavant/problem/model_table.h"

namespace locavant {

// Algorithm letters (MEDIAN_ALG, FIXED_ALG, KOVEX_ALG, TERMINAL_ALG, FIXED_TERMINAL_ALG).
inline constexpr char kAlgAdd = 'A';
inline constexpr char kAlgDrop = 'D';
inline constexpr char kAlgExchange = 'E';
inline constexpr char kAlgNeighborhood = 'N';
inline constexpr char kAlgLagrangian = 'L';
inline constexpr char kAlgMyopic = 'M';
inline constexpr char kAlgGenetic = 'T';
// The strengthened exact search of the fixed-charge and P-median models.
inline constexpr char kAlgLagrangianPlus = 'X';
inline constexpr char kAlgDualAscent = 'B';  // named by the fixed-charge reports; no solver
// The maximum covering heuristics store no letter (DO_SUBSTITUTION tells them apart); the table
// names them by these.
inline constexpr char kAlgGreedy = 'G';
inline constexpr char kAlgSubstitution = 'S';

// What choosing an algorithm shows on the run form (a set of these bits).
enum AlgorithmShows : unsigned {
  kShowsNothing = 0,
  kShowsExcludeDominated = 1u << 0,      // "Exclude Dominated Nodes" (EXCLUDE_DOMINATED)
  kShowsExchangeEveryIter = 1u << 1,     // substitution after every facility
  kShowsMedianExchange = 1u << 2,        // exchange after every facility (EXCHANGE_WHEN)
  kShowsNeighborhoodExchange = 1u << 3,  // neighborhood search after every facility
  kShowsFirstSubsAlg = 1u << 4,          // add or drop first (ADD_DROP_FIRST)
  kShowsLagOptions = 1u << 5,            // the Lagrangian options forms
  kShowsGeneticSettings = 1u << 6,       // the genetic algorithm's settings form
};

struct AlgorithmInfo {
  char model;               // MODEL_CODE the row belongs to
  char letter;              // the letter stored in the model's algorithm field
  const char* option_name;  // the command-line spelling
  const char* caption;      // the list entry, with its accelerator
  std::uint8_t alg_class;   // RUN_ALG_CLASS it sets
  unsigned shows;           // AlgorithmShows bits
  bool tradeoff;            // the tradeoff form lists it
};

inline constexpr AlgorithmInfo kAlgorithmTable[] = {
    {kMaxCovering, kAlgGreedy, "greedy", "&Greedy Adding", kHeuristicClass, kShowsExcludeDominated,
     true},
    {kMaxCovering, kAlgSubstitution, "substitution", "Greedy Adding and &Substitution",
     kHeuristicClass, kShowsExcludeDominated | kShowsExchangeEveryIter, true},
    {kMaxCovering, kAlgLagrangian, "lagrangian", "&Lagrangian Relaxation", kExactClass,
     kShowsLagOptions, false},
    {kPMedian, kAlgMyopic, "myopic", "&Myopic", kHeuristicClass, kShowsNothing, true},
    {kPMedian, kAlgExchange, "exchange", "&Exchange", kHeuristicClass, kShowsMedianExchange, true},
    {kPMedian, kAlgNeighborhood, "neighborhood", "&Neighborhood", kHeuristicClass,
     kShowsNeighborhoodExchange, true},
    {kPMedian, kAlgLagrangian, "lagrangian", "&Lagrangian Relaxation", kExactClass,
     kShowsLagOptions, false},
    {kPMedian, kAlgGenetic, "genetic", "Gene&Tic Algorithm", kHeuristicClass, kShowsGeneticSettings,
     false},
    {kPMedian, kAlgLagrangianPlus, "lagrangian-plus", "Lagrangian &Plus", kExactClass,
     kShowsNothing, false},
    {kFixedCharge, kAlgAdd, "add", "&Add", kHeuristicClass, kShowsNothing, true},
    {kFixedCharge, kAlgDrop, "drop", "&Drop", kHeuristicClass, kShowsNothing, true},
    {kFixedCharge, kAlgExchange, "exchange", "&Exchange", kHeuristicClass, kShowsFirstSubsAlg,
     false},
    {kFixedCharge, kAlgNeighborhood, "neighborhood", "&Neighborhood", kHeuristicClass,
     kShowsFirstSubsAlg, false},
    {kFixedCharge, kAlgLagrangian, "lagrangian", "&Lagrangian Relaxation", kExactClass,
     kShowsLagOptions, false},
    {kFixedCharge, kAlgLagrangianPlus, "lagrangian-plus", "Lagrangian &Plus", kExactClass,
     kShowsNothing, false},
    // The models with an exact solver only.
    {kSetCovering, kAlgLagrangian, "lagrangian", "&Lagrangian Relaxation", kExactClass,
     kShowsLagOptions, false},
    {kPCenter, kAlgLagrangian, "lagrangian", "&Lagrangian Relaxation", kExactClass,
     kShowsLagOptions, false},
    {kPartialSetCovering, kAlgLagrangian, "lagrangian", "&Lagrangian Relaxation", kExactClass,
     kShowsLagOptions, false},
    {kPartialPCenter, kAlgLagrangian, "lagrangian", "&Lagrangian Relaxation", kExactClass,
     kShowsLagOptions, false},
    {kIlm, kAlgLagrangian, "lagrangian", "&Lagrangian Relaxation", kExactClass, kShowsLagOptions,
     false},
    {kCoveringMedianTradeoff, kAlgLagrangian, "lagrangian", "&Lagrangian Relaxation", kExactClass,
     kShowsLagOptions, true},
};

// The rows of a model, in list order (empty for an unknown code).
std::span<const AlgorithmInfo> Algorithms_Of(char model);
// The rows the tradeoff form lists for a model, in list order.
std::vector<const AlgorithmInfo*> Tradeoff_Algorithms(char model);
// The row of a model's algorithm by its command-line spelling (tradeoff rows only when
// `tradeoff`); nullptr when the model has no such algorithm.
const AlgorithmInfo* Find_Algorithm(char model, std::string_view option_name, bool tradeoff);
// The algorithm chosen when none is named: the model's first row (its first tradeoff row when
// `tradeoff`); nullptr for an unknown code.
const AlgorithmInfo* Default_Algorithm(char model, bool tradeoff);

}  // namespace locavant
