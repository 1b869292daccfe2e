#pragma once
// The assignment reports of the results ring: assignment of demands to sites, fixed costs and
// node to facility (by name).
#include "locavant/problem/problem.h"
#include "locavant/reports/report.h"

namespace locavant {

Report Assignment_Report(const Problem& p);

enum class FixedCostOrder { Input, AscendingCost, DescendingDemand, FacilitiesFirst };
Report Fixed_Cost_Report(const Problem& p, FixedCostOrder order = FixedCostOrder::Input);

enum class NodeFacilityOrder { Input, DemandName, FacilityName, Population };
Report Node_To_Facility_Report(const Problem& p,
                               NodeFacilityOrder order = NodeFacilityOrder::Input);

}  // namespace locavant
