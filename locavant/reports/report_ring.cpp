#include "locavant/reports/report_ring.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "locavant/problem/node_status.h"
#include "locavant/reports/assignment_reports.h"
#include "locavant/reports/coverage_reports.h"
#include "locavant/reports/ilm_reports.h"
#include "locavant/reports/summary_reports.h"

namespace locavant {

namespace {

// The integrated model's reports belong to its runs only; they take their place between the
// basic report and the location summary, not at the end of the ring (see Hidden_Chain).
bool Ilm_Run(const Problem& p) {
  return p.MODEL_CODE == kIlm;
}

bool Chained(ReportId id) {
  return id == ReportId::IlmCosts || id == ReportId::IlmParameters || id == ReportId::IlmOrders;
}

constexpr RingEntry kRing[] = {
    {ReportId::Basic, "TBasicResultsForm", "basic", ReportChoice::None, nullptr},
    {ReportId::Location, "TBLocationSummary", "location", ReportChoice::None, nullptr},
    {ReportId::Extended, "TBExtended", "extended", ReportChoice::None, nullptr},
    {ReportId::Forced, "TShowForcedNodes", "forced", ReportChoice::None, nullptr},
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
    {ReportId::IlmCosts, "TKovexReport", "ilm-costs", ReportChoice::None, &Ilm_Run},
    {ReportId::IlmParameters, "TkovaParamReport", "ilm-parameters", ReportChoice::None, &Ilm_Run},
    {ReportId::IlmOrders, "TkovaOrderFrequency", "ilm-orders", ReportChoice::None, &Ilm_Run},
};
constexpr int kRingSize = static_cast<int>(std::size(kRing));

int Position(ReportId id) {
  for (int k = 0; k < kRingSize; ++k)
    if (kRing[k].id == id) return k;
  return 0;
}

// The hidden reports of the run, in "Next Report" order, between the basic report and the
// location summary.
std::vector<ReportId> Hidden_Chain(const Problem& p) {
  if (p.MODEL_CODE == kIlm)
    return {ReportId::IlmCosts, ReportId::IlmParameters, ReportId::IlmOrders};
  return {};
}

ReportId Step(const Problem& p, ReportId from, int direction) {
  const std::vector<ReportId> chain = Hidden_Chain(p);
  if (!chain.empty()) {
    const auto at = std::find(chain.begin(), chain.end(), from);
    if (at != chain.end()) {
      const auto k = at - chain.begin() + direction;
      if (k < 0) return ReportId::Basic;
      if (k >= static_cast<long>(chain.size())) return ReportId::Location;
      return chain[k];
    }
    if (from == ReportId::Basic && direction > 0) return chain.front();
    if (from == ReportId::Location && direction < 0) return chain.back();
  }
  int k = Position(from);
  for (int n = 0; n < kRingSize; ++n) {
    k = (k + direction + kRingSize) % kRingSize;
    if (Chained(kRing[k].id)) continue;
    if (!kRing[k].present || kRing[k].present(p)) return kRing[k].id;
  }
  return from;
}

Report Forced_Report(Problem& p) {
  Report r;
  r.caption = "Forced Nodes";
  r.print = Forced_Nodes_Print(p);
  r.title = r.print.title;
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
  for (const RingEntry& e : kRing)
    if (cli_name == e.cli_name) return &e;
  return nullptr;
}

bool Names_Test(const Problem& p) {
  return p.NAMES_PRESENT && (p.EXTRA_NAMES_PRESENT || p.EXTRA_FILE_NAME.empty());
}

bool Has_Hidden_Reports(const Problem& p) {
  return !Hidden_Chain(p).empty();
}

bool Is_Hidden_Report(ReportId id) {
  return Chained(id);
}

ReportId Next_Report(const Problem& p, ReportId from) {
  return Step(p, from, 1);
}

ReportId Last_Report(const Problem& p, ReportId from) {
  return Step(p, from, -1);
}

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
    case ReportId::IlmCosts:
      return ILM_Cost_Report(p);
    case ReportId::IlmParameters:
      return ILM_Parameter_Report(p);
    case ReportId::IlmOrders:
      return ILM_Order_Frequency_Report(p);
  }
  return {};
}

}  // namespace locavant
