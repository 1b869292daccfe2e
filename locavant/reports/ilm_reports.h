#pragma once
// The integrated inventory/location model's reports: the cost summary (by category and by
// objective term, beside the algorithm's total), the parameter report and the order-frequency
// report, with their prints, and the cost summary's column file.
#include <optional>
#include <string>
#include <vector>

#include "common/interaction.h"
#include "locavant/problem/problem.h"
#include "locavant/reports/report.h"

namespace locavant {

// One read-only field of the cost summary: its label, its text and the label's colour name.
struct IlmCostField {
  std::string label;
  std::string value;
  const char* colour;
};

// The cost summary as its form shows it. The difference row of a panel is the last field of
// that panel when it is shown.
struct IlmCostSummary {
  std::vector<IlmCostField> left;   // "Costs by category"
  std::vector<IlmCostField> right;  // "Costs by Objective Function Term"
  bool left_difference = false, right_difference = false;
  std::optional<std::string> warning;  // the "In KovaCostReport" warning, when due
};

// The cost summary of the held solution (LOCATED, ASSIGNED_TO, DEMAND as the run scaled it).
IlmCostSummary ILM_Cost_Summary(const Problem& p);
// Its print: "KOVEX LOCATION INVENTORY COST SUMMARY".
Report ILM_Cost_Report(const Problem& p);

// The parameter report's fields (label and value) in the order shown, the mileage rows only with
// plants, and the city list of the plants.
struct IlmParameterFields {
  std::vector<std::pair<std::string, std::string>> fields;
  std::vector<std::string> cities;  // empty: the label and the list are hidden
};
IlmParameterFields ILM_Parameter_Fields(const Problem& p);
Report ILM_Parameter_Report(const Problem& p);

// The order-frequency report: two lists of the open sites (orders and demand per day; order size
// and demand per year).
Report ILM_Order_Frequency_Report(const Problem& p);

// "&Save Columns": the totals message, the save dialog ("Column Cost File Name") and the column
// file of the open sites. Nothing is written when no name is chosen; a failed write shows the
// file-error message and keeps any old file.
void ILM_Save_Columns(const Problem& p, suite::Dialogs& dialogs);
// The column file's lines (heading, one line per open site, the coefficients).
std::vector<std::string> ILM_Column_Lines(const Problem& p);

}  // namespace locavant
