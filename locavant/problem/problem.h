#pragma once
// The in-memory problem of locavant: nodes, distances, nearest-node lists, problem values,
// run selection and solution state. One instance, created by main and passed by reference.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/random.h"
#include "common/types.h"
#include "locavant/problem/model_table.h"
#include "locavant/problem/settings.h"

namespace locavant {

using suite::Extended;
using suite::Int32;
using suite::Int64;
using suite::kMaxNodes;
using suite::Word;

// A node-indexed array of NODE_CAPACITY + 1 entries (entry 0 unused), sized when a problem is
// loaded; fill() as on a fixed array.
template <typename T>
struct NodeArray : std::vector<T> {
  using std::vector<T>::vector;
  void fill(const T& value) { std::fill(this->begin(), this->end(), value); }
};

// A row of a node-indexed table: positions 1..NODE_CAPACITY used, 0 unused.
using NodeRow = NodeArray<Int32>;

struct NODE_RECORD {
  NodeRow ASSIGN_ROW{};
  std::string NAME;
  Int32 NTIMES = 0;
  bool LOCATED = false;
  double X_COORD = 0;
  double Y_COORD = 0;
  Extended FIXED_COST = 0;
  Extended DEMAND = 0;
  Extended ORIG_DEMAND = 0;
  Extended NEW_COVER = 0;
  bool EXCLUDED = false;
  bool DOMINATED = false;
  std::int8_t STATUS = kStatusFree;  // 0 allowed, 1 required, -1 excluded
  Extended COVER_WEIGHT = 0;
  bool INITIAL_SOLN = false;
  Extended REDUCED_DEMAND = 0;
  Extended LAMBDA = 0;
  Extended SUBGRAD_DIR = 0;
  Int32 SOLN_MARK = 0;
  Int32 Y_COVER = 0;
  Int32 BEST_NTIMES = 0;
  Word ASSIGNED_TO = 0;
  Int32 ASSIGNED_DIST = 0;
  Extended HEUR_COST = 0;
  Word SECOND_TO = 0;
  Int32 SECOND_DIST = INT32_MAX;
  Extended SECOND_COST = 1e15L;
  Extended ASSIGN_WORK = 0;
  Extended ASSIGNED_DEMAND = 0;
  Word NCOVER = 0;
  std::vector<Word> COVER_LIST;  // ascending demand nodes within the coverage distance
  std::vector<Word> COVERERS;    // ascending sites whose COVER_LIST holds this node
  // Integrated inventory/location model: the demand node is a plant; per site the shipping
  // costs from the nearest plant and the order term (derived when the cost form closes).
  bool PLANT_SELECTED = false;
  Extended SHIP_FIXED = 0;
  Extended SHIP_UNIT = 0;
  Extended ORDER_TERM = 0;
};

inline constexpr Int64 kCoverageUnset = -10000;  // -1 in fixed point

// One point of the covering-median tradeoff: the demand-weighted total distance and the covered
// demand of its solution, the DIST_WEIGHT that produced it and its open sites (located[j] is 1
// for an open site j, entries 1..Numbnodes of the run).
struct TRADEOFF_POINT {
  Extended objective = 0;
  Extended coverage = 0;
  Extended weight = 0;
  std::vector<Int32> located;
};
// A point of a border outline, in the units and sign convention of X_COORD and Y_COORD; a
// point with a coordinate of exactly kBorderBreak separates two outlines.
struct BorderPoint {
  double x = 0;
  double y = 0;
};
inline constexpr double kBorderBreak = -999;

struct Problem {
  // The most nodes a load may hold: 300, raised by locavant-cli's --max-nodes up to 5000. Kept
  // by Reset_Problem.
  int MAX_NODES = kMaxNodes;
  // Length - 1 of every node-indexed row and array: 300, or the node count of a larger load
  // (Set_Node_Capacity). Memory per node pair: 12 bytes (DIST, NEAREST_SITES and ASSIGN_ROW
  // entries of 4 bytes), plus 34 bytes of the product tables during an exact median or
  // fixed-charge run (lag_state.h).
  int NODE_CAPACITY = kMaxNodes;

  // Tables, indexed by node number 1..Numbnodes (entry 0 unused).
  std::vector<NODE_RECORD> NODE = std::vector<NODE_RECORD>(1);
  std::vector<NodeRow> DIST = std::vector<NodeRow>(1);
  std::vector<NodeRow> NEAREST_SITES = std::vector<NodeRow>(1);
  NodeArray<Word> SORT_INDEX = NodeArray<Word>(kMaxNodes + 1);
  NodeArray<Word> OPEN_SITES = NodeArray<Word>(kMaxNodes + 1);
  NodeArray<Word> BEST_LOCATED = NodeArray<Word>(kMaxNodes + 1);
  NodeArray<Word> BEST_ASSIGNED = NodeArray<Word>(kMaxNodes + 1);
  NodeArray<std::int8_t> SAVED_STATUS = NodeArray<std::int8_t>(kMaxNodes + 1);

  // Problem-level values.
  Word Numbnodes = 0;
  Word NUMB_DEMANDS = 0;
  char METRIC = 'E';
  std::string DATA_EXT = ".EUC";
  bool USE_KILOMETERS = false;
  Extended EARTH_DIAMETER = 7918.0L;
  double DEMAND_WEIGHT = 1.0;
  bool NAMES_PRESENT = false;
  bool EXTRA_NAMES_PRESENT = false;
  std::string MAIN_FILE_NAME, EXTRA_FILE_NAME, DIST_FILE_NAME;
  std::string DATA_CRS;  // the coordinate system (WKT) of data read from a GIS layer, else empty
  std::string DIST_FILE_PATH;  // full path of the distance file read or saved (Reload_Distances)
  bool COMPUTE_DISTANCES = true;
  bool CIRCLE_POINTS = false;
  Int32 MAX_DIST_READ = 0;
  Extended TOTAL_DEMAND = 0;
  Int64 COVERAGE_DISTANCE = kCoverageUnset;
  Extended COST_PER_MILE = 1;
  Extended DIST_WEIGHT = 0;
  Int32 NUMB_COVER_PAIRS = 0;
  bool STOP_RUN = false;
  bool COST_PER_MILE_SET = false;
  bool FAR_CONSTANT_IN_USE = false;

  // Status counts (Count_Status).
  Word NUMB_FORCED_OUT = 0, NUMB_FORCED_IN = 0, NUMB_INITIAL = 0, NUMB_FORCED_OR_INITIAL = 0;

  // Run selection.
  char MODEL_CODE = kMaxCovering;
  char SOLVED_MODEL = ' ';
  std::uint8_t RUN_ALG_CLASS = kHeuristicClass;  // 0 heuristic, 1 manual, 2 Lagrangian / exact
  char FIXED_ALG = 'A';
  char KOVEX_ALG = 'L';
  char MEDIAN_ALG = 'M';
  char EXCHANGE_WHEN = 'E';
  char ADD_DROP_FIRST = 'A';
  Word NUMB_TO_LOCATE = 0;
  Int32 NUMB_FIXED_TO_LOCATE = 1;
  bool DO_SUBSTITUTION = false, SUBSTITUTE = false, SUBSTITUTE_EVERY_ITER = false;
  bool EXCLUDE_DOMINATED = true;
  bool SHOW_LAG_PROGRESS = true;

  // Solution state.
  Word NUMB_OPEN = 0;
  NodeArray<Extended> CURVE_VALUE = NodeArray<Extended>(kMaxNodes + 1);
  bool SOLUTION_READY = false;
  Extended BEST_UB_DD = 0, BEST_LB_DD = 0;
  Extended BEST_UB = 0, BEST_LB = 0;
  Extended WEIGHTED_DISTANCE = 0;
  Int32 LAG_ITER = 0, BB_NODES = 0;
  bool ABORT_REQUESTED = false;
  // The last genetic run: generations made and its start and end (seconds since midnight).
  Int32 GA_iteration = 0;
  double GA_start_time = 0, GA_end_time = 0;

  // Heuristic bookkeeping: SECOND_TO / SECOND_DIST up to date for the open set; the greedy
  // covering loop's continue flag; a substitution was made.
  bool SECOND_VALID = false;
  bool CONTINUE_ADDING = false;
  bool SUBSTITUTION_MADE = false;
  // Clock_Seconds at the start of the last run and when it ended.
  double RUN_START_TIME = 0, RUN_NOW_TIME = 0;

  // Coverage bookkeeping (cover lists built, domination up to date) and other subsystems' state.
  bool COVER_LISTS_BUILT = false;
  bool DOMINATION_STALE = true;
  std::string INITIAL_FILE_NAME;
  bool INITIAL_FROM_FILE = false;  // the initial solution was read from INITIAL_FILE_NAME

  // The border-file question of the main menu (reset by every load; the maps read the border).
  bool ASK_ABOUT_BORDER = true;
  bool BORDER_LOADED = false;
  std::string BORDER_FILE_NAME;
  std::vector<BorderPoint> BORDER_LIST;  // in the order of the file

  // Inputs of the center and partial covering runs (run form).
  char COVER_TYPE = ' ';  // 'N' number of nodes, 'F' fraction of demand
  double COVER_FRACTION = 1;
  Int32 NODES_TO_COVER = 0;
  Int64 UPPER_ESTIMATE = 10000;  // fixed point like COVERAGE_DISTANCE
  Int64 LOWER_ESTIMATE = 0;
  bool DO_WEIGHTED = false;

  // Exact-solver state of the last run (Lagrangian, branch and bound, center search).
  Int64 WEIGHT_DISTANCE = kCoverageUnset;  // distances beyond it carry DIST_WEIGHT
  std::string TREE_PATH;                   // '-' exclude, '+' include branch per tree level
  Int32 TOTAL_LAG_ITER = 0;
  bool FEASIBLE_FOUND = false;
  Int32 ROOT_FORCED_IN = 0, ROOT_FORCED_OUT = 0;

  // The covering-median tradeoff: its points in list order and the four measures of the curve.
  std::vector<TRADEOFF_POINT> TRADEOFF_LIST;
  double ICP_VALUE = 1, IPF_VALUE = 1, ICP_VALUE_NORM = 1, IPF_VALUE_NORM = 1;
  // Integrated inventory/location model: derived when its cost form closes (SAFETY_FACTOR) and
  // at the start of every Lagrangian pass (SAFETY_TERM).
  double SAFETY_FACTOR = 0;
  double SAFETY_TERM = 0;

  // Every solver setting, with the defaults of its table.
  Settings SETTINGS;

  // The program-wide random generator.
  suite::Random RANDOM;
};

// Clear_Node(i): creates a fresh record for node i (growing the tables to i) with every field
// zeroed and rows of NODE_CAPACITY + 1 entries (the capacity grows to i when needed).
void Clear_Node(Problem& p, int i);
// Sizes every node-indexed row and array for `capacity` nodes (at least 300), keeping the
// entries that fit: the loader calls it with the node count before it reads the nodes.
void Set_Node_Capacity(Problem& p, int capacity);
// Free_Node(i): drops the node's lists and rows.
void Free_Node(Problem& p, int i);
// Reset_Problem: empties the problem, returns the capacity to 300 and every setting to its
// default (MAX_NODES stays).
void Reset_Problem(Problem& p);
// Count_Status: all four counts; Count_Status_Short only the forced-in and forced-out counts.
void Count_Status(Problem& p);
void Count_Status_Short(Problem& p);
// Restore_Demands: DEMAND := ORIG_DEMAND for every node, TOTAL_DEMAND recomputed in node order.
void Restore_Demands(Problem& p);
// Clear_Located: NTIMES := 0 and LOCATED := false for every node.
void Clear_Located(Problem& p);

struct NearestResult {
  Word facility = 0;  // 0: no open facility
  double distance = 200000000.0;
};
// Nearest_Open(i): lowest-numbered open node at the least distance from demand node i.
NearestResult Nearest_Open(const Problem& p, int i);
// Median_Objective: assigns every demand node to its nearest open facility and returns the
// demand-weighted distance (requires an open facility).
double Median_Objective(Problem& p);
Extended Assigned_Cost(const Problem& p);
Extended Assignment_Cost(const Problem& p);
Extended Covered_Demand(const Problem& p);

struct CoverHistogram {
  std::array<Word, 101> count{};
  std::array<double, 101> demand{};
};
CoverHistogram Cover_Histogram(const Problem& p);
double Open_Fixed_Cost(const Problem& p);
double Open_Fixed_Cost_Marked(const Problem& p);  // over nodes with SOLN_MARK > 0

// True when the integer distance d is within the coverage distance (64-bit comparison).
inline bool Within_Coverage(Int64 coverage_distance, Int32 d) {
  return coverage_distance >= static_cast<Int64>(d) * 10000;
}

}  // namespace locavant

namespace locavant {
// Row i of NEAREST_SITES: nodes 1..Numbnodes by increasing DIST[i][.], in the order the
// extended-key quick sort leaves them. Needs DIST filled for every node.
void Build_Nearest_Sites(Problem& p);
}  // namespace locavant
