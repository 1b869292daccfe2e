/*
 * Keeps every results report in one constant table, kRing, whose row order is the "Next Report"
 * order. Each row's present predicate decides, for the held problem, whether that row takes part
 * in the walk. Step starts at a report's row and moves one row at a time in either direction,
 * wrapping around, until it finds a present row. Build_Report then maps the chosen id to the
 * builder in the other report files. Lookups by id and by command-line name scan the same table.
 */
#include "locavant/reports/report_ring.h"

#include <iterator>

#include "locavant/genetic/ga_report.h"
#include "locavant/problem/algorithm_table.h"
#include "locavant/problem/model_table.h"
#include "locavant/problem/node_status.h"
#include "locavant/reports/assignment_reports.h"
#include "locavant/reports/coverage_reports.h"
#include "locavant/reports/ilm_reports.h"
#include "locavant/reports/summary_reports.h"
#include "locavant/reports/tradeoff_reports.h"

namespace locavant {

namespace {

// One predicate per model code. A tradeoff row takes part only when the solved model matches it
// and a tradeoff exists, so which of the four tradeoff rows appears follows SOLVED_MODEL.
template <char kModel>
bool Tradeoff_Held(const Problem& p) {
  return p.SOLVED_MODEL == kModel && Tradeoff_Exists(p);
}
// Taking the address of each instantiation gives a plain function pointer, which is the type the
// present field needs.
constexpr auto Cover_Tradeoff_Held = &Tradeoff_Held<kMaxCovering>;
constexpr auto Median_Tradeoff_Held = &Tradeoff_Held<kPMedian>;
constexpr auto Fixed_Tradeoff_Held = &Tradeoff_Held<kFixedCharge>;
constexpr auto Center_Median_Tradeoff_Held = &Tradeoff_Held<kCoveringMedianTradeoff>;

// The integrated model's runs have their cost reports after the basic report.
bool Ilm_Run(const Problem& p) {
  // Tests MODEL_CODE, whereas the tradeoff predicates test SOLVED_MODEL.
  return p.MODEL_CODE == kIlm;
}

// The table has 22 rows, and a null present means the row is always walked. The genetic and ILM
// rows sit right after Basic, and the four tradeoff rows sit between Forced and Uncovered.
constexpr RingEntry kRing[] = {
    {ReportId::Basic, "TBasicResultsForm", "basic", ReportChoice::None, nullptr},
    {ReportId::GeneticInputs, "TShowGAInputs", "ga", ReportChoice::None, &Genetic_Run},
    {ReportId::IlmCosts, "TKovexReport", "ilm-costs", ReportChoice::None, &Ilm_Run},
    {ReportId::IlmParameters, "TkovaParamReport", "ilm-parameters", ReportChoice::None, &Ilm_Run},
    {ReportId::IlmOrders, "TkovaOrderFrequency", "ilm-orders", ReportChoice::None, &Ilm_Run},
    {ReportId::Location, "TBLocationSummary", "location", ReportChoice::None, nullptr},
    {ReportId::Extended, "TBExtended", "extended", ReportChoice::None, nullptr},
    {ReportId::Forced, "TShowForcedNodes", "forced", ReportChoice::None, nullptr},
    // The tradeoff report of the held model, between the forced-nodes and uncovered reports.
    {ReportId::CoverTradeoff, "TCoverTradeoff", "tradeoff", ReportChoice::None,
     Cover_Tradeoff_Held},
    {ReportId::MedianTradeoff, "TMedianTradeoff", "tradeoff", ReportChoice::None,
     Median_Tradeoff_Held},
    {ReportId::FixedTradeoff, "TFixedTradeoff", "tradeoff", ReportChoice::None,
     Fixed_Tradeoff_Held},
    {ReportId::CenterMedianTradeoff, "TCenterMedianTradeoff", "tradeoff", ReportChoice::Point,
     Center_Median_Tradeoff_Held},
    {ReportId::Uncovered, "TUncoveredDemands", "uncovered", ReportChoice::None, nullptr},
    {ReportId::AssignedDemand, "TAssignedDemand", "assigned", ReportChoice::None, nullptr},
    {ReportId::DemandCoverage, "TDemandReport", "coverage", ReportChoice::None, nullptr},
    {ReportId::CoverCount, "TCoverSummary", "ntimes", ReportChoice::None, nullptr},
    {ReportId::Dominated, "TDominatedSummary", "dominated", ReportChoice::None, nullptr},
    {ReportId::CoverLists, "TCoverageLists", "cover-lists", ReportChoice::Node, nullptr},
    {ReportId::Utilization, "TUtilizationReport", "utilization", ReportChoice::Facility, nullptr},
    {ReportId::Assignment, "TAssignmentReport", "assignment", ReportChoice::None, nullptr},
    {ReportId::FixedCosts, "TFixedCostForm", "fixed", ReportChoice::None, nullptr},
    {ReportId::NodeToFacility, "TNode2Facility", "node-to-facility", ReportChoice::None,
     &Names_Test},
};
constexpr int kRingSize = static_cast<int>(std::size(kRing));

// An id missing from the table falls back to position 0, so Ring_Entry then returns the Basic row.
int Position(ReportId id) {
  for (int k = 0; k < kRingSize; ++k)
    if (kRing[k].id == id) return k;
  return 0;
}

ReportId Step(const Problem& p, ReportId from, int direction) {
  int k = Position(from);
  // The walk covers at most one lap. If no other row is present, the lap ends back on `from`'s own
  // row.
  for (int n = 0; n < kRingSize; ++n) {
    // Adding kRingSize keeps the value non-negative when moving backwards: from row 0 with
    // direction -1, (0 - 1 + 22) % 22 = 21, the NodeToFacility row.
    k = (k + direction + kRingSize) % kRingSize;
    if (!kRing[k].present || kRing[k].present(p)) return kRing[k].id;
  }
  return from;
}

// Forced_Nodes_Print needs a mutable Problem. This report carries only a caption and that print,
// with its title copied from the print, and its lines stay empty.
Report Forced_Report(Problem& p) {
  Report r;
  r.caption = "Forced Nodes";
  r.print = Forced_Nodes_Print(p);
  r.title = r.print.title;
  return r;
}

Report Genetic_Report(const Problem& p) {
  // The first string serves as both caption and title, and the rest become the lines, so this
  // relies on GA_Inputs_Report returning at least one string.
  const std::vector<std::string> lines = GA_Inputs_Report(p);
  Report r = New_Report(lines.front(), lines.front());
  r.lines.assign(lines.begin() + 1, lines.end());
  // This print has no heading or leading blank lines, unlike the ones Start makes.
  r.print.title = r.title;
  report_print::Add(r.print, r.lines);
  return r;
}

}  // namespace

std::span<const RingEntry> Report_Ring() {
  return kRing;
}

const RingEntry& Ring_Entry(ReportId id) {
  return kRing[Position(id)];
}

const RingEntry* Ring_Entry_Named(const std::string& cli_name) {
  // The first match wins. The four tradeoff rows share "tradeoff", so that name always yields the
  // CoverTradeoff row; Build_Report builds the held model's tradeoff for any of the four.
  for (const RingEntry& e : kRing)
    if (cli_name == e.cli_name) return &e;
  return nullptr;
}

bool Names_Test(const Problem& p) {
  // Names must be present. When a secondary file is named, its extra names must also be present.
  return p.NAMES_PRESENT && (p.EXTRA_NAMES_PRESENT || p.EXTRA_FILE_NAME.empty());
}

bool Genetic_Run(const Problem& p) {
  return p.MODEL_CODE == kPMedian && p.MEDIAN_ALG == kAlgGenetic;
}

bool Has_Hidden_Reports(const Problem& p) {
  return Genetic_Run(p) || Ilm_Run(p);
}

bool Is_Hidden_Report(ReportId id) {
  // Looks only at the id, not at the problem, so it holds for these four whether or not they are
  // currently in the ring.
  return id == ReportId::GeneticInputs || id == ReportId::IlmCosts ||
         id == ReportId::IlmParameters || id == ReportId::IlmOrders;
}

ReportId Next_Report(const Problem& p, ReportId from) {
  return Step(p, from, 1);
}

ReportId Last_Report(const Problem& p, ReportId from) {
  return Step(p, from, -1);
}

// `choice` reaches only the cover-lists, utilization and tradeoff builders. Every other report
// ignores it.
Report Build_Report(Problem& p, ReportId id, int choice) {
  switch (id) {
    case ReportId::Basic:
      return Basic_Report(p);
    case ReportId::Location:
      return Location_Summary(p);
    case ReportId::Extended:
      return Extended_Summary(p);
    case ReportId::Forced:
      return Forced_Report(p);
    case ReportId::Uncovered:
      return Uncovered_Report(p);
    case ReportId::AssignedDemand:
      return Assigned_Demand_Report(p);
    case ReportId::DemandCoverage:
      return Demand_Coverage_Report(p);
    case ReportId::CoverCount:
      return Cover_Count_Report(p);
    case ReportId::Dominated:
      return Dominated_Report(p);
    case ReportId::CoverLists:
      return Cover_Lists_Report(p, choice);
    case ReportId::Utilization:
      return Utilization_Report(p, choice);
    case ReportId::Assignment:
      return Assignment_Report(p);
    case ReportId::FixedCosts:
      return Fixed_Cost_Report(p);
    case ReportId::NodeToFacility:
      return Node_To_Facility_Report(p);
    // The four tradeoff reports stand for one another: the held model's is built.
    case ReportId::CoverTradeoff:
    case ReportId::MedianTradeoff:
    case ReportId::FixedTradeoff:
    case ReportId::CenterMedianTradeoff:
      return Tradeoff_Report(p, choice);
    case ReportId::GeneticInputs:
      return Genetic_Report(p);
    case ReportId::IlmCosts:
      return ILM_Cost_Report(p);
    case ReportId::IlmParameters:
      return ILM_Parameter_Report(p);
    case ReportId::IlmOrders:
      return ILM_Order_Frequency_Report(p);
  }
  // Reached only for a value outside the listed enumerators, and gives an empty report.
  return {};
}

}  // namespace locavant
