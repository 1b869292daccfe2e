#pragma once
// The ring of results reports: every report in ring order with the condition under which it
// takes part, so that "Next Report" and "Last Report" walk the same table in both directions.
// A report of a later subsystem joins the ring with one row of the table.
#include <span>
#include <string>

#include "locavant/problem/problem.h"
#include "locavant/reports/report.h"

namespace locavant {

enum class ReportId {
  Basic,
  Location,
  Extended,
  Forced,
  Uncovered,
  AssignedDemand,
  DemandCoverage,
  CoverCount,
  Dominated,
  CoverLists,
  Utilization,
  Assignment,
  FixedCosts,
  NodeToFacility,
  CoverTradeoff,
  MedianTradeoff,
  FixedTradeoff,
  CenterMedianTradeoff,
  GeneticInputs,  // the genetic algorithm's parameters, after the basic report
  IlmCosts,
  IlmParameters,
  IlmOrders,
};

// What the report's selector chooses; Point: a row of the report's own list (1-based).
enum class ReportChoice { None, Node, Facility, Point };

struct RingEntry {
  ReportId id;
  const char* form;                 // the form's class name
  const char* cli_name;             // the name locavant-cli --report takes
  ReportChoice choice;              // the selector of the report, if any
  bool (*present)(const Problem&);  // null: always in the ring
};

// The ring, in "Next Report" order.
std::span<const RingEntry> Report_Ring();
const RingEntry& Ring_Entry(ReportId id);
// The entry of a locavant-cli report name, or null.
const RingEntry* Ring_Entry_Named(const std::string& cli_name);

// Names test: names are present for every node.
bool Names_Test(const Problem& p);
// The held solution comes from the genetic algorithm, whose report follows the basic report.
bool Genetic_Run(const Problem& p);

// Hidden reports: a run of the integrated model (MODEL_CODE 'V') has the ILM reports between the
// basic report and the location summary; the plain walk of the ring passes them by.
bool Has_Hidden_Reports(const Problem& p);
// The report is one of the hidden reports (of any kind of run).
bool Is_Hidden_Report(ReportId id);

ReportId Next_Report(const Problem& p, ReportId from);
ReportId Last_Report(const Problem& p, ReportId from);

// The report of `id` built from the held solution; `choice` is the node (or facility) chosen
// in the report's selector, 0 for none.
Report Build_Report(Problem& p, ReportId id, int choice = 0);

}  // namespace locavant
