/*
 * Turns a solved Problem into what the solve command prints: either a text summary of aligned
 * label and value lines, or an ordered JSON object written one member per line. Both outputs draw
 * on the same helpers. Facilities gives the open sites, Model_Objective picks the objective and
 * its wording from the solved model, and Has_Bounds with Upper_Bound and Lower_Bound decides
 * whether solver bounds appear. The text summary stops after the cost line for non-exact runs. The
 * JSON object instead writes null wherever a value does not apply, so every run has the same keys.
 */
#include "locavant/cli/solve_output.h"

#include <cmath>
#include <vector>

#include "common/cli/diagnosis_json.h"
#include "common/format.h"
#include "locavant/cli/solve_options.h"
#include "locavant/heuristics/fixed_charge.h"
#include "locavant/problem/ilm_model.h"
#include "locavant/shell/solve.h"

namespace locavant::cli {

namespace {

// Collects the open sites in ascending node order, scanning from node 1 to Numbnodes, so entry 0
// of NODE is never read.
std::vector<int> Facilities(const Problem& p) {
  std::vector<int> open;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].LOCATED) open.push_back(j);
  return open;
}

double Average_Distance(const Problem& p) {
  // The division happens in Extended and only the quotient is narrowed, e.g. 1500 over 300 gives
  // 5. A total demand of zero gives 0 instead of a division by zero.
  return p.TOTAL_DEMAND != 0 ? static_cast<double>(p.WEIGHTED_DISTANCE / p.TOTAL_DEMAND) : 0;
}

Extended Coverage_Distance(const Problem& p) {
  // Divides the stored value by 10000, so a stored 25000 is reported as 2.5.
  return p.COVERAGE_DISTANCE / 10000.0L;
}

bool Exact(const Problem& p) {
  return p.RUN_ALG_CLASS == kExactClass;
}

// The models whose exact solver proves bounds on its objective; the set covering and center
// searches decide feasibility only.
bool Has_Bounds(const Problem& p) {
  return Exact(p) && (p.SOLVED_MODEL == kMaxCovering || p.SOLVED_MODEL == kPMedian ||
                      p.SOLVED_MODEL == kFixedCharge || p.SOLVED_MODEL == kIlm);
}

// Bounds in the units of the objective (the P-median's in demand-distance units).
Extended Upper_Bound(const Problem& p) {
  return p.SOLVED_MODEL == kPMedian ? p.BEST_UB_DD : p.BEST_UB;
}
Extended Lower_Bound(const Problem& p) {
  return p.SOLVED_MODEL == kPMedian ? p.BEST_LB_DD : p.BEST_LB;
}

// The integrated model's total cost as its cost breakdown gives it: true distances, without the
// weight the solver adds beyond the coverage distance.
Extended Ilm_Total_Cost(const Problem& p) {
  return ILM_Cost_Breakdown(p).total_by_category;
}

// The objective value together with the phrase that is printed after it in parentheses.
struct Objective {
  Extended value;
  const char* meaning;
};

// Picks the headline objective by solved model. The covering models report the count of open sites
// passed in as `open`, and any model not listed, the P-median among them, falls back to the
// weighted distance.
Objective Model_Objective(const Problem& p, std::size_t open) {
  switch (p.SOLVED_MODEL) {
    case kMaxCovering:
      return {Covered_Demand(p), "covered demand"};
    case kFixedCharge:
      return {fixed_total_cost(p), "total cost"};
    case kIlm:
      return {Ilm_Total_Cost(p), "total cost"};
    case kSetCovering:
    case kPartialSetCovering:
      return {static_cast<Extended>(open), "facilities"};
    case kPCenter:
      return {Coverage_Distance(p), "coverage distance"};
    case kPartialPCenter:
      // The partial center names its objective by whether the distances were weighted by demand.
      return {Coverage_Distance(p),
              p.DO_WEIGHTED ? "demand-weighted coverage distance" : "coverage distance"};
    default:
      return {p.WEIGHTED_DISTANCE, "weighted distance"};
  }
}

// Pads the label plus its colon to 19 characters so the values line up. A longer label is kept
// whole, and its value then follows with no space.
void Line(std::ostream& out, const std::string& label, const std::string& value) {
  constexpr std::size_t kWidth = 19;
  std::string head = label + ":";
  if (head.size() < kWidth) head.resize(kWidth, ' ');
  out << head << value << '\n';
}

std::string Number(Extended v) {
  return suite::Format_General(v);
}

// A JSON value on one line; arrays with a blank after each comma.
std::string One_Line(const nlohmann::ordered_json& v) {
  // Scalars and objects use the compact dump. Only arrays get a blank after each comma, applied
  // recursively, so [1,[2,3]] prints as [1, [2, 3]].
  if (!v.is_array()) return v.dump();
  std::string s = "[";
  for (std::size_t k = 0; k < v.size(); ++k) s += (k ? ", " : "") + One_Line(v[k]);
  return s + "]";
}

// The object with one member per line and the members of an array of objects (the messages)
// one per line: node lists of a few hundred entries stay readable.
void Write_Readable(std::ostream& out, const nlohmann::ordered_json& object) {
  out << "{\n";
  // Counts the members down so the last one ends without a comma.
  std::size_t left = object.size();
  for (const auto& [key, value] : object.items()) {
    // The key is dumped as a JSON string so that its quotes and escapes are written.
    out << "  " << nlohmann::ordered_json(key).dump() << ": ";
    // Only a non-empty array whose first element is an object is spread over lines. Arrays of
    // numbers, such as the facility list, stay on one line.
    if (value.is_array() && !value.empty() && value.front().is_object()) {
      out << "[\n";
      for (std::size_t k = 0; k < value.size(); ++k)
        out << "    " << value[k].dump() << (k + 1 < value.size() ? ",\n" : "\n");
      out << "  ]";
    } else {
      out << One_Line(value);
    }
    out << (--left ? ",\n" : "\n");
  }
  out << "}\n";
}

}  // namespace

// Writes the lines in a fixed order. The early return skips the exact-only block of bounds,
// iterations, tree nodes and seconds for heuristic runs.
void Print_Solve_Text(std::ostream& out, const Problem& p, const std::string& algorithm,
                      bool cost_given) {
  const auto open = Facilities(p);
  std::string sites;
  // Joins the sites with single spaces, so sites 3 and 17 give "3 17". An empty list prints as
  // none.
  for (int j : open) sites += (sites.empty() ? "" : " ") + std::to_string(j);
  const Objective objective = Model_Objective(p, open.size());
  Line(out, "Model", Model_Name(p.MODEL_CODE));
  Line(out, "Algorithm", algorithm);
  Line(out, "Facilities (" + std::to_string(open.size()) + ")", sites.empty() ? "none" : sites);
  Line(out, "Objective", Number(objective.value) + " (" + objective.meaning + ")");
  Line(out, "Weighted distance", Number(p.WEIGHTED_DISTANCE));
  Line(out, "Average distance", Number(Average_Distance(p)));
  Line(out, "Covered demand", Number(Covered_Demand(p)));
  Line(out, "Total demand", Number(p.TOTAL_DEMAND));
  Line(out, "Coverage distance",
       p.COVERAGE_DISTANCE == kCoverageUnset ? "unset" : Number(Coverage_Distance(p)));
  // The cover target appears only for the partial models: as a node count when COVER_TYPE is 'N',
  // otherwise as a fraction of the demand.
  if (p.SOLVED_MODEL == kPartialSetCovering || p.SOLVED_MODEL == kPartialPCenter)
    Line(out, "Cover target",
         p.COVER_TYPE == 'N' ? std::to_string(p.NODES_TO_COVER) + " demand nodes"
                             : Number(p.COVER_FRACTION) + " of the demand");
  if (cost_given) {
    // Fixed charge and the integrated model use their own total cost. Every other model prices the
    // weighted distance per mile and adds Open_Fixed_Cost, e.g. 2 per mile times 1500 plus 400
    // gives 3400.
    const Extended cost = p.SOLVED_MODEL == kFixedCharge ? fixed_total_cost(p)
                          : p.SOLVED_MODEL == kIlm
                              ? Ilm_Total_Cost(p)
                              : p.COST_PER_MILE * p.WEIGHTED_DISTANCE + Open_Fixed_Cost(p);
    Line(out, "Total cost", Number(cost));
  }
  if (!Exact(p)) return;
  // Exact runs of the set covering and center models skip the bounds but still print iterations,
  // tree nodes and seconds.
  if (Has_Bounds(p)) {
    Line(out, "Upper bound", Number(Upper_Bound(p)));
    Line(out, "Lower bound", Number(Lower_Bound(p)));
  }
  Line(out, "Iterations", std::to_string(p.LAG_ITER));
  Line(out, "Tree nodes", std::to_string(p.BB_NODES));
  Line(out, "Seconds", suite::Format_Fixed(Run_Seconds(p), 15, 2));
}

// Fills the keys in output order, and each key that does not apply holds null.
nlohmann::ordered_json Solve_Json(const Problem& p, const std::string& algorithm, bool stopped,
                                  double seconds, const ToolDialogs& dialogs,
                                  const suite::Diagnosis& diagnosis) {
  using nlohmann::ordered_json;
  ordered_json j;
  j["model"] = Model_Name(p.MODEL_CODE);
  j["algorithm"] = algorithm;
  const auto open = Facilities(p);
  j["numb_open"] = open.size();
  j["facilities"] = open;
  std::vector<int> assignments;
  // Holds ASSIGNED_TO for demand nodes 1 to NUMB_DEMANDS, so array index 0 is demand node 1.
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) assignments.push_back(p.NODE[i].ASSIGNED_TO);
  j["assignments"] = assignments;
  // Extended values are narrowed to double before they enter the JSON.
  j["weighted_distance"] = static_cast<double>(p.WEIGHTED_DISTANCE);
  j["average_distance"] = Average_Distance(p);
  j["covered_demand"] = static_cast<double>(Covered_Demand(p));
  j["total_demand"] = static_cast<double>(p.TOTAL_DEMAND);
  j["coverage_distance"] = p.COVERAGE_DISTANCE == kCoverageUnset
                               ? ordered_json(nullptr)
                               : ordered_json(static_cast<double>(Coverage_Distance(p)));
  // Only fixed charge and the integrated model get a total cost here. Unlike the text summary, no
  // per-mile cost is computed, because Solve_Json receives no cost flag.
  j["total_cost"] = p.SOLVED_MODEL == kFixedCharge
                        ? ordered_json(static_cast<double>(fixed_total_cost(p)))
                    : p.SOLVED_MODEL == kIlm ? ordered_json(static_cast<double>(Ilm_Total_Cost(p)))
                                             : ordered_json(nullptr);
  const bool bounds = Has_Bounds(p);
  j["best_ub"] = bounds ? ordered_json(static_cast<double>(Upper_Bound(p))) : nullptr;
  j["best_lb"] = bounds ? ordered_json(static_cast<double>(Lower_Bound(p))) : nullptr;
  j["lag_iterations"] = Exact(p) ? ordered_json(p.LAG_ITER) : nullptr;
  j["bb_nodes"] = Exact(p) ? ordered_json(p.BB_NODES) : nullptr;
  // Rounded to the microsecond the clock measured.
  j["seconds"] = std::round(seconds * 1e6) / 1e6;
  j["stopped"] = stopped;
  j["messages"] = Messages_Json(dialogs.log);
  j["diagnosis"] = suite::cli::Diagnosis_Json(diagnosis);
  return j;
}

void Print_Solve_Json(std::ostream& out, const Problem& p, const std::string& algorithm,
                      bool stopped, double seconds, const ToolDialogs& dialogs,
                      const suite::Diagnosis& diagnosis) {
  Write_Readable(out, Solve_Json(p, algorithm, stopped, seconds, dialogs, diagnosis));
}

}  // namespace locavant::cli
