#pragma once
// locavant-cli solve --report NAME,...: the results reports printed as their forms list them.
#include <ostream>
#include <string>
#include <vector>

#include "locavant/problem/problem.h"
#include "locavant/reports/report_ring.h"

namespace locavant::cli {

struct ReportRequest {
  ReportId id;
  int choice = 0;  // the node of "cover-lists NODE" and "utilization NODE"
};

// The requests of the option's values. "cover-lists" and "utilization" take a node number
// after a blank, '=' or ':'. An unknown name (or a missing node) throws CLI::ValidationError
// listing the valid names.
std::vector<ReportRequest> Parse_Reports(const std::vector<std::string>& values);
// Checks the requests against the loaded problem and the chosen run, before anything is
// written: a node outside 1..Numbnodes, or a report the run does not have, throws
// CLI::ValidationError (the latter listing the reports it has). A tradeoff report exists only
// once the run has traced its curve: it is checked when `after_run`.
void Check_Reports(const Problem& p, const std::vector<ReportRequest>& requests, bool after_run);
// Every requested report, each preceded by an empty line (after Check_Reports).
void Print_Reports(std::ostream& out, Problem& p, const std::vector<ReportRequest>& requests);

}  // namespace locavant::cli
