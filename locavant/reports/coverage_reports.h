#pragma once
// The coverage reports of the results ring: uncovered demands, assigned demand, demand area
// coverage, cover counts, dominated nodes, cover lists of one node and utilization of one site.
#include <string>
#include <vector>

#include "locavant/problem/problem.h"
#include "locavant/reports/report.h"

namespace locavant {

Report Uncovered_Report(const Problem& p);
// Recomputes ASSIGNED_DEMAND and ASSIGN_WORK of every node.
Report Assigned_Demand_Report(Problem& p);
Report Demand_Coverage_Report(const Problem& p);
Report Cover_Count_Report(const Problem& p);
Report Dominated_Report(const Problem& p);

// The node selector of the cover-list report: Int_Pad(i, 4) + " " + NAME for every node.
std::vector<std::string> Cover_List_Choices(const Problem& p);
// The cover lists of node n (0: nothing chosen yet, both lists empty).
Report Cover_Lists_Report(const Problem& p, int n);

// The open sites in ascending order: the utilization report's facility table.
std::vector<int> Utilization_Sites(const Problem& p);
// Its selector items: Int_Pad(i, 4) + "  " + NAME per open site.
std::vector<std::string> Utilization_Choices(const Problem& p);
// The demand assigned to site f (0: nothing chosen yet).
Report Utilization_Report(const Problem& p, int f);

}  // namespace locavant
