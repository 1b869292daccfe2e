#pragma once
// The summary reports of the results ring: basic inputs and outputs, location summary and
// extended summary.
#include <string>
#include <utility>
#include <vector>

#include "locavant/problem/problem.h"
#include "locavant/reports/report.h"

namespace locavant {

// The coverage note is shown for a manual solution of the integrated model.
bool Coverage_Note_Shown(const Problem& p);
// Percent of TOTAL_DEMAND (0 when there is no demand at all).
Extended Percent_Of_Total(const Problem& p, Extended value);

// Int_Pad(k, width) + " ==> " + Int_Pad(i, width) for every node i that `picked`, k counting
// from 1.
std::vector<std::string> Numbered_Nodes(const Problem& p, bool (*picked)(const NODE_RECORD&),
                                        int width);

// The basic report's rows, in print order. A row is shown when `visible`; `second` is printed
// after the field when not empty. An empty label marks the gap between groups.
struct BasicRow {
  BasicRow(std::string label_in, std::string field_in = "", std::string second_in = "",
           bool visible_in = true)
      : label(std::move(label_in)),
        field(std::move(field_in)),
        second(std::move(second_in)),
        visible(visible_in) {}
  std::string label;
  std::string field;
  std::string second;
  bool visible;
};
// Runs Count_Status first.
std::vector<BasicRow> Basic_Rows(Problem& p);
Report Basic_Report(Problem& p);
Report Location_Summary(const Problem& p);
Report Extended_Summary(const Problem& p);

}  // namespace locavant
