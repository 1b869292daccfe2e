/*
 * Builds the basic results form, the location summary and the extended location summary from the
 * held solution. Basic_Rows first calls Count_Status, then picks an Approach for the solved model
 * and algorithm. The Approach holds the solution-method, bound, branch and time texts, and any
 * field it does not set stays "N/A". The rows carry labels, values and visibility flags, and
 * Basic_Report turns the visible ones into lines and a bold print. Extended_Summary lists the
 * located nodes with the demand on their cover lists, then adds totals split between covered and
 * uncovered demand nodes.
 */
#include "locavant/reports/summary_reports.h"

#include <algorithm>
#include <cmath>

#include "common/format.h"
#include "locavant/problem/algorithm_table.h"
#include "locavant/problem/model_table.h"

namespace locavant {

using suite::Decimals_For_Width;
using suite::Format_Number;
using suite::Int_Pad;
using suite::Pad_Left;

namespace {

constexpr const char* kNA = "N/A";

std::string Num(Extended v, int precision, int width) {
  return Format_Number(v, precision, Decimals_For_Width(width, v));
}

// The elapsed time is passed through Elapsed_Fix before being formatted with two decimals.
std::string Run_Seconds(const Problem& p) {
  return Format_Number(suite::Elapsed_Fix(p.RUN_NOW_TIME - p.RUN_START_TIME), 13, 2);
}

// The values of the approach, bound and branch rows of one solution.
struct Approach {
  std::string text = kNA, parameter = kNA, dominated = kNA;
  std::string upper = kNA, upper_dd = kNA, lower = kNA, lower_dd = kNA;
  std::string percent = kNA, iterations = kNA, bb_nodes = kNA, time = kNA;
};

Extended Gap(const Problem& p) {
  // The gap is a percentage of the lower bound: with UB 110 and LB 100, the result is (110 - 100)
  // * 100 / 100 = 10.
  if (p.BEST_LB > 0) return (p.BEST_UB - p.BEST_LB) * 100 / p.BEST_LB;
  // With a non-positive lower bound, a positive upper bound shows 100000000 in place of a
  // percentage, and anything else shows 0.
  return p.BEST_UB > 0 ? 100000000 : 0;
}

// A negative gap below rounding noise shows as its magnitude.
Extended Tidy(Extended g) {
  // For example, -1e-12 shows as 1e-12, while -0.5 is left as it is.
  return (g < 0 && -g < 1e-10L) ? -g : g;
}

void Branch_Rows(const Problem& p, Approach& a) {
  // Branch rows are filled only when branching ran. Any depth limit other than -1 names that limit
  // as the parameter and adds the "HEUR. " prefix to the approach text.
  if (!p.SETTINGS.DO_BRANCH) return;
  a.bb_nodes = std::to_string(p.BB_NODES);
  if (p.SETTINGS.MAX_DEPTH != -1) {
    a.parameter = "Max. Allowable Tree Depth = " + std::to_string(p.SETTINGS.MAX_DEPTH);
    a.text = "HEUR. " + a.text;
  }
}

// Bound block B(17, 13) of the fixed-charge and integrated entries.
void Bound_Block(const Problem& p, Approach& a, bool tidy) {
  a.upper = Num(p.BEST_UB, 17, 13);
  a.lower = Num(p.BEST_LB, 17, 13);
  const Extended g = tidy ? Tidy(Gap(p)) : Gap(p);
  a.percent = Num(g, 17, 13);
  a.iterations = std::to_string(p.LAG_ITER);
  Branch_Rows(p, a);
}

std::string Exchange_Word(const Problem& p) {
  // Any code other than 'E' reads "Last".
  return p.EXCHANGE_WHEN == 'E' ? "Each" : "Last";
}

// The heuristic texts shared by the fixed-charge and integrated models ("ADD", "DROP/SUBST.").
std::string Add_Drop_Text(const Problem& p, char alg) {
  switch (alg) {
    case kAlgAdd:
      return "ADD";
    case kAlgDrop:
      return "DROP";
    case kAlgExchange:
    case kAlgNeighborhood:
    case kAlgSubstitution: {
      const std::string first = p.ADD_DROP_FIRST == 'A' ? "ADD/" : "DROP/";
      return first + (alg == kAlgExchange       ? "EXCH."
                      : alg == kAlgNeighborhood ? "NEIGH."
                                                : "SUBST.");
    }
    default:
      return "";
  }
}

Approach Covering_Approach(const Problem& p) {
  Approach a;
  if (p.RUN_ALG_CLASS == kHeuristicClass) {
    a.text = "COVERING - HEURISTIC";
    // SUBSTITUTE together with SUBSTITUTE_EVERY_ITER reads "EACH ITERATION". SUBSTITUTE alone
    // reads "FINAL TIME ONLY".
    a.parameter = p.SUBSTITUTE && p.SUBSTITUTE_EVERY_ITER ? "EACH ITERATION"
                  : p.SUBSTITUTE                          ? "FINAL TIME ONLY"
                                                          : "NO SUBSTITUTION";
    a.dominated = p.EXCLUDE_DOMINATED ? "Yes" : " NO";
  } else if (p.RUN_ALG_CLASS == kManualClass) {
    a.text = "COVERING - MANUAL";
  } else {
    a.text = "COVERING - LAGRANGIAN";
    a.upper = Num(p.BEST_UB, 20, 12);
    a.lower = Num(p.BEST_LB, 20, 12);
    const Extended g = Tidy(Gap(p));
    a.percent = suite::Format_Fixed(g, 11, Decimals_For_Width(10, g));
    a.iterations = std::to_string(p.LAG_ITER);
    Branch_Rows(p, a);
    a.time = Run_Seconds(p);
  }
  return a;
}

// Covers every model that Model_Approach does not route elsewhere, and any model not matched here
// reads as partial set covering. A manual run keeps the "N/A" text but still gets its branch rows
// and time.
Approach Center_Approach(const Problem& p) {
  Approach a;
  const char m = p.SOLVED_MODEL;
  if (p.RUN_ALG_CLASS == kHeuristicClass) {
    a.text = m == kSetCovering      ? "HEURISTIC SET COVERING"
             : m == kPCenter        ? "HEURISTIC P-CENTER"
             : m == kPartialPCenter ? "HEUR. PARTIAL P-CENTER"
                                    : "HEUR. PARTIAL SET COV.";
  } else if (p.RUN_ALG_CLASS != kManualClass) {
    a.text = m == kSetCovering              ? "SET COVERING"
             : m == kPCenter                ? "P-CENTER"
             : m == kPartialPCenter         ? "PARTIAL P-CENTER"
             : m == kCoveringMedianTradeoff ? "Covering-Median Tradeoff"
                                            : "PARTIAL SET COVERING";
    a.iterations = std::to_string(p.LAG_ITER);
  }
  Branch_Rows(p, a);
  a.time = Run_Seconds(p);
  return a;
}

Approach Median_Approach(const Problem& p) {
  Approach a;
  // A manual run returns before any bound or time is filled.
  if (p.RUN_ALG_CLASS == kManualClass) {
    a.text = "MEDIAN - MANUAL";
    return a;
  }
  switch (p.MEDIAN_ALG) {
    case kAlgExchange:
      a.text = "MEDIAN - EXCHANGE " + Exchange_Word(p);
      break;
    case kAlgMyopic:
      a.text = "MEDIAN - MYOPIC";
      break;
    case kAlgNeighborhood:
      a.text = "MEDIAN - NEIGHBORHOOD " + Exchange_Word(p);
      break;
    case kAlgGenetic:
      a.text = "MEDIAN - GENETIC";
      break;
    // Only the two Lagrangian variants fill the bounds, their DD companions, the gap and the time.
    // The other median methods set only the text, and an unlisted algorithm leaves every field as
    // "N/A".
    case kAlgLagrangian:
    case kAlgLagrangianPlus:
      a.text = p.MEDIAN_ALG == kAlgLagrangian ? "MEDIAN - LAGRANGIAN" : "MEDIAN - LAGRANGIAN+";
      a.upper = Num(p.BEST_UB, 17, 13);
      a.upper_dd = Num(p.BEST_UB_DD, 17, 13);
      a.lower = Num(p.BEST_LB, 17, 13);
      a.lower_dd = Num(p.BEST_LB_DD, 17, 13);
      a.percent = Num(Tidy(Gap(p)), 16, 10);
      a.iterations = std::to_string(p.LAG_ITER);
      Branch_Rows(p, a);
      a.time = Run_Seconds(p);
      break;
    default:
      break;
  }
  return a;
}

Approach Fixed_Approach(const Problem& p, const std::string& prefix, char alg) {
  Approach a;
  // An ILM run whose algorithm is Lagrangian but whose class is not exact is shown as manual, and
  // its upper bound refers to the hidden cost report.
  if (alg == kAlgLagrangian && p.SOLVED_MODEL == kIlm && p.RUN_ALG_CLASS != kExactClass) {
    a.text = prefix + "MANUAL";
    a.upper = "N/A -- See TOTAL COST in Hidden Report";
    return a;
  }
  if (p.SOLVED_MODEL == kFixedCharge && p.RUN_ALG_CLASS == kManualClass) {
    a.text = prefix + "MANUAL";
    return a;
  }
  // Dual ascent fills the bounds without tidying the gap and without a solution time. Algorithms
  // that are neither dual ascent nor Lagrangian get only the prefix and the Add_Drop_Text text,
  // which is the bare prefix when the algorithm is not listed.
  if (alg == kAlgDualAscent) {
    a.text = prefix + "DUAL ASCENT";
    Bound_Block(p, a, false);
  } else if (alg == kAlgLagrangian || alg == kAlgLagrangianPlus) {
    a.text = prefix + (alg == kAlgLagrangian ? "LAGRANGIAN" : "LAGRANGIAN+");
    Bound_Block(p, a, true);
    a.time = Run_Seconds(p);
  } else {
    a.text = prefix + Add_Drop_Text(p, alg);
  }
  return a;
}

Approach Model_Approach(const Problem& p) {
  switch (p.SOLVED_MODEL) {
    case kMaxCovering:
      return Covering_Approach(p);
    case kPMedian:
      return Median_Approach(p);
    case kFixedCharge:
      return Fixed_Approach(p, "FIXED CHARGE - ", p.FIXED_ALG);
    case kIlm:
      return Fixed_Approach(p, "ILM LOC/INV - ", p.KOVEX_ALG);
    default:
      return Center_Approach(p);
  }
}

bool Partial(char m) {
  return m == kPartialPCenter || m == kPartialSetCovering;
}

}  // namespace

bool Coverage_Note_Shown(const Problem& p) {
  // The coverage note appears only for manual runs of the ILM model.
  return p.SOLVED_MODEL == kIlm && p.RUN_ALG_CLASS == kManualClass;
}

Extended Percent_Of_Total(const Problem& p, Extended value) {
  // For example, 250 out of a total demand of 1000 gives 25. A zero total gives 0 rather than
  // dividing.
  return p.TOTAL_DEMAND != 0 ? value * 100 / p.TOTAL_DEMAND : 0;
}

std::vector<std::string> Numbered_Nodes(const Problem& p, bool (*picked)(const NODE_RECORD&),
                                        int width) {
  std::vector<std::string> lines;
  for (int i = 1; i <= p.Numbnodes; ++i)
    if (picked(p.NODE[i]))
      lines.push_back(Int_Pad(static_cast<int>(lines.size()) + 1, width) + " ==> " +
                      Int_Pad(i, width));
  return lines;
}

std::vector<BasicRow> Basic_Rows(Problem& p) {
  // Count_Status runs before any of the counts below are read, which is why this function takes a
  // mutable Problem.
  Count_Status(p);
  const char m = p.SOLVED_MODEL;
  const Approach a = Model_Approach(p);

  std::string facilities = std::to_string(p.NUMB_OPEN);
  // The fixed-charge and ILM models show "to locate / open". A negative count to locate shows "
  // ?", so -1 with 4 open reads "  ? / 4".
  if (m == kFixedCharge || m == kIlm)
    facilities =
        (p.NUMB_FIXED_TO_LOCATE < 0 ? std::string("  ?") : std::to_string(p.NUMB_FIXED_TO_LOCATE)) +
        " / " + std::to_string(p.NUMB_OPEN);
  // The coverage distance is divided by 10000 for display, so a stored 25000 shows as 2.5.
  const Extended coverage = static_cast<Extended>(p.COVERAGE_DISTANCE) / 10000;

  std::string added = kNA, multiplied;
  // The added constant needs a nonzero weight and a non-manual run. The ILM model always reads as
  // multiplied by $/mile, whatever MULTIPLY_WEIGHT says.
  const bool weight_shown = p.DIST_WEIGHT != 0 && p.RUN_ALG_CLASS != kManualClass;
  if ((m == kPMedian || m == kFixedCharge || m == kIlm) && weight_shown)
    added = Num(p.DIST_WEIGHT, 16, 10);
  if ((m == kFixedCharge || m == kIlm) && weight_shown)
    multiplied = p.SETTINGS.MULTIPLY_WEIGHT || m == kIlm ? "Multiplied by $/mile"
                                                         : "Not Multiplied by $/mile";

  std::string cover_label = "# Nodes to Cover", cover_field = kNA, full = kNA;
  // Only the partial models fill the cover rows. A COVER_TYPE of 'N' shows the node count, and any
  // other type shows the fraction.
  if (Partial(m)) {
    if (p.COVER_TYPE == 'N') {
      cover_label = "# Nodes to cover";
      cover_field = std::to_string(p.NODES_TO_COVER);
    } else {
      cover_label = "Fraction to cover";
      cover_field = Format_Number(p.COVER_FRACTION, 10, 6);
    }
    full = p.FEASIBLE_FOUND ? "YES" : "NO";
  }

  std::string cost = Format_Number(p.COST_PER_MILE, 17, Decimals_For_Width(13, p.COST_PER_MILE));
  // The Cost/Mile row is hidden only for ILM runs whose cost per mile is set.
  const bool cost_shown = !(m == kIlm && p.COST_PER_MILE_SET);

  const bool weighted = m == kPartialPCenter && p.DO_WEIGHTED;
  // A row with an empty label becomes an empty spacer line. Where a fourth value is given, it
  // decides whether the row is shown.
  return {
      {"Name of Main File", p.MAIN_FILE_NAME.empty() ? kNA : p.MAIN_FILE_NAME},
      {"Name of Secondary File", p.EXTRA_FILE_NAME.empty() ? kNA : p.EXTRA_FILE_NAME},
      {"Distance File Name", p.DIST_FILE_NAME.empty() ? kNA : p.DIST_FILE_NAME},
      {"Initial File Name", p.INITIAL_FROM_FILE ? p.INITIAL_FILE_NAME : kNA},
      {"Number of Nodes", std::to_string(p.NUMB_DEMANDS) + " / " + std::to_string(p.Numbnodes)},
      {"Demand Fraction", suite::Format_Fixed(p.DEMAND_WEIGHT, 7, 4)},
      {"Number of Facilities", facilities},
      {"Coverage Distance", Num(coverage, 10, 6), weighted ? "Dem Wtd" : ""},
      {"\"Full\" Cov Possible?", full, "", Partial(m)},
      {""},
      {"# Forced In", std::to_string(p.NUMB_FORCED_IN)},
      {"# Forced Out", std::to_string(p.NUMB_FORCED_OUT)},
      {"# Initialized", std::to_string(p.NUMB_INITIAL)},
      {"Added Constant", added, multiplied,
       m == kPMedian || m == kFixedCharge || m == kCoveringMedianTradeoff || m == kIlm},
      {cover_label, cover_field, "", Partial(m)},
      {""},
      {"Solution Approach", a.text, a.parameter},
      {"Dominated Nodes?", a.dominated},
      {"Upper Bound", a.upper, a.upper_dd},
      {"Lower Bound", a.lower, a.lower_dd},
      {"Percent Differnce", a.percent},
      {"Iterations", a.iterations},
      {"B+B Nodes", a.bb_nodes},
      {"Solution Time", a.time},
      {""},
      {"Cost/Mile", cost, "", cost_shown},
  };
}

Report Basic_Report(Problem& p) {
  Report r = New_Report("Basic Results Form", "BASIC RESULTS SUMMARY FORM");
  r.print.title = r.title;
  // The print starts with the title and two empty lines, without the heading that Start adds.
  report_print::Blank(r.print, 2);
  for (const BasicRow& row : Basic_Rows(p)) {
    if (!row.visible) continue;
    std::string line;
    if (!row.label.empty()) {
      line = row.label + "   " + row.field;
      if (!row.second.empty()) line += "   " + row.second;
    }
    r.lines.push_back(line);
    report_print::Add(r.print, line, true);
  }
  // The root-forcing counts are added only for exact runs with root forcing turned on.
  if (p.RUN_ALG_CLASS == kExactClass && p.SETTINGS.ROOT_FORCING)
    r.messages.push_back("Root Node Forcing   IN " + std::to_string(p.ROOT_FORCED_IN) + "   OUT " +
                         std::to_string(p.ROOT_FORCED_OUT));
  return r;
}

Report Location_Summary(const Problem& p) {
  Report r = New_Report("Location Summary", "BASIC LOCATION SUMMARY", "   # ==> Candidate Number");
  r.lines = Numbered_Nodes(
      p, [](const NODE_RECORD& n) { return n.LOCATED; }, 4);
  r.print = report_print::Start(r.title, r.heading);
  report_print::Add(r.print, r.lines);
  return r;
}

Report Extended_Summary(const Problem& p) {
  Report r = New_Report("Extended Location Summary", "EXTENDED LOCATION SUMMARY",
                        "#   ==>  Node #     X-Loc      Y-Loc         Coverage    Name");
  int k = 0;
  for (int i = 1; i <= p.Numbnodes; ++i) {
    const NODE_RECORD& n = p.NODE[i];
    if (!n.LOCATED) continue;
    Extended c = 0;
    // Coverage is the total demand on the node's cover list, not the demand assigned to it, which
    // is what the coverage note warns about.
    for (Word j : n.COVER_LIST) c += p.NODE[j].DEMAND;
    std::string line = Int_Pad(++k, 4) + " ==> " + Int_Pad(i, 4) + "   " +
                       Pad_Left(Format_Number(n.X_COORD, 9, 2), 9) + "   " +
                       Pad_Left(Format_Number(n.Y_COORD, 9, 2), 9) + "   " +
                       Pad_Left(Format_Number(c, 15, 0), 15);
    if (p.NAMES_PRESENT) line += "   " + n.NAME;
    r.lines.push_back(line);
  }
  r.coverage_note = Coverage_Note_Shown(p);

  Extended covered = 0, dc = 0, du = 0, sc = 0, su = 0;
  // Only demand nodes, from 1 to NUMB_DEMANDS, are summed. A node with NTIMES above zero counts as
  // covered, and its distance times demand goes into the covered sum.
  for (int j = 1; j <= p.NUMB_DEMANDS; ++j) {
    const NODE_RECORD& n = p.NODE[j];
    const Extended work = static_cast<Extended>(n.ASSIGNED_DIST) * n.DEMAND;
    if (n.NTIMES > 0) {
      covered += n.DEMAND;
      dc += n.DEMAND;
      sc += work;
    } else {
      du += n.DEMAND;
      su += work;
    }
  }
  const Extended percent = Percent_Of_Total(p, covered);
  const Extended average = p.TOTAL_DEMAND != 0 ? p.WEIGHTED_DISTANCE / p.TOTAL_DEMAND : 0;
  // With no covered demand, the row reads "None Covered" instead of dividing by zero; with no
  // uncovered demand it reads "All Covered".
  const std::string covered_avg = dc > 0 ? Num(sc / dc, 12, 10) : "None Covered";
  const std::string uncovered_avg = du > 0 ? Num(su / du, 12, 10) : "All Covered";
  std::string total_cost, mileage_cost, fixed_cost;
  // Without a set cost per mile, the three cost strings stay empty. The decimals are the smallest
  // of those suited to the mileage, fixed and best upper-bound values, so all three currency rows
  // share one precision.
  if (p.COST_PER_MILE_SET) {
    const Extended m = p.WEIGHTED_DISTANCE * p.COST_PER_MILE;
    const Extended f = Open_Fixed_Cost(p);
    const int d = std::min(
        {Decimals_For_Width(10, m), Decimals_For_Width(10, f), Decimals_For_Width(10, p.BEST_UB)});
    mileage_cost = suite::Format_Currency(m, 14, d);
    fixed_cost = suite::Format_Currency(f, 14, d);
    total_cost = suite::Format_Currency(f + m, 14, d);
  }
  std::vector<std::pair<std::string, std::string>> rows = {
      {"    Total Covered Demands = ", Format_Number(covered, 12, 0)},
      {"  Percent Covered Demands = ", Num(percent, 12, 10)},
      {"Average Weighted Distance = ", Num(average, 12, 10)},
      {"      Average Covered Distance = ", covered_avg},
      {"    Average Uncovered Distance = ", uncovered_avg},
  };
  // ILM runs leave out the three cost rows.
  if (p.MODEL_CODE != kIlm) {
    rows.push_back({"               Total Cost = ", total_cost});
    rows.push_back({"             Mileage Cost = ", mileage_cost});
    rows.push_back({"               Fixed Cost = ", fixed_cost});
  }
  // The print has a single empty line before the totals, where Print_Lines_And_Messages would put
  // two.
  r.print = report_print::Start(r.title, r.heading);
  report_print::Add(r.print, r.lines);
  report_print::Blank(r.print);
  for (const auto& [label, value] : rows) {
    r.messages.push_back(label + value);
    report_print::Add(r.print, label + value);
  }
  report_print::Note(r.print, r.coverage_note);
  return r;
}

}  // namespace locavant
