// Every report of the results ring for a small named instance solved by each model family,
// against pinned text, one file per report (SUITE_UPDATE_GOLDEN=1 rewrites the files from the
// current output).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "locavant/problem/ilm_model.h"
#include "locavant/reports/assignment_reports.h"
#include "locavant/reports/coverage_reports.h"
#include "locavant/reports/report_ring.h"
#include "locavant/shell/solve.h"
#include "tests/locavant/fixture.h"
#include "tests/locavant/heuristics/run_support.h"
#include "tests/support/golden.h"

namespace locavant {
namespace {

namespace fs = std::filesystem;
const fs::path kGolden = fs::path(SUITE_TEST_DIR) / "locavant" / "reports" / "golden";

// Eight towns on a road: demands, fixed costs and names.
Problem Towns() {
  const std::vector<std::pair<double, double>> points = {{10, 10}, {22, 14}, {35, 9},  {41, 30},
                                                         {18, 40}, {60, 12}, {55, 44}, {30, 25}};
  Problem p = fixture::Make_Euclidean_Problem(7, points, {120, 80, 300, 45, 150, 210, 95},
                                              {1500, 900, 2500, 1200, 800, 3000, 1100, 2000});
  const char* names[] = {"Ashby",   "Brent",   "Calder", "Dunholm",
                         "Eskdale", "Fenwick", "Garth",  "Hollin"};
  for (int i = 1; i <= p.Numbnodes; ++i) p.NODE[i].NAME = names[i - 1];
  p.NAMES_PRESENT = true;
  p.MAIN_FILE_NAME = "towns.euc";
  fixture::Set_Coverage(p, 15);
  return p;
}

struct ReportText {
  std::string name, text;
};

std::string Text_Of(const suite::PrintDocument& print) {
  std::string text;
  for (const std::string& line : Print_Text(print)) text += line + '\n';
  return text;
}

// Every report of the ring present for the solved problem, then the two other orders of the
// fixed-cost and node-to-facility reports.
std::vector<ReportText> All_Reports(Problem& p) {
  std::vector<ReportText> reports;
  const std::vector<int> sites = Utilization_Sites(p);
  for (const RingEntry& e : Report_Ring()) {
    if (e.present && !e.present(p)) continue;
    const int choice = e.choice == ReportChoice::Node       ? 2
                       : e.choice == ReportChoice::Facility ? (sites.empty() ? 0 : sites[0])
                                                            : 0;
    reports.push_back({e.cli_name, Text_Of(Build_Report(p, e.id, choice).print)});
  }
  reports.push_back({"fixed (ascending cost)",
                     Text_Of(Fixed_Cost_Report(p, FixedCostOrder::AscendingCost).print)});
  reports.push_back({"node-to-facility (facility name)",
                     Text_Of(Node_To_Facility_Report(p, NodeFacilityOrder::FacilityName).print)});
  return reports;
}

// A report's file name: its name in lower case, every run of other characters one '-'.
std::string File_Name(const std::string& report) {
  std::string name;
  for (const char ch : report) {
    if (std::isalnum(static_cast<unsigned char>(ch)))
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    else if (!name.empty() && name.back() != '-')
      name += '-';
  }
  while (!name.empty() && name.back() == '-') name.pop_back();
  return name + ".txt";
}

// Each report against its own golden file in the folder `run`; the folder holds no other file.
void Expect_Golden(const std::string& run, const std::vector<ReportText>& reports) {
  const fs::path folder = kGolden / run;
  std::set<std::string> expected;
  for (const ReportText& r : reports) {
    SCOPED_TRACE(r.name);
    const std::string name = File_Name(r.name);
    EXPECT_TRUE(expected.insert(name).second) << "two reports named " << name;
    test_support::Expect_Golden(folder / name, r.text);
  }
  std::set<std::string> present;
  for (const auto& entry : fs::directory_iterator(folder))
    present.insert(entry.path().filename().string());
  EXPECT_EQ(present, expected) << "reports of " << run << " without a golden file or the reverse";
}

TEST(ReportGolden, EveryReportOfEachModelFamilyMatchesItsPinnedText) {
  struct Case {
    const char* golden;
    char model;
    std::uint8_t alg_class;
    char alg;
    int number;
  };
  for (const Case c :
       {Case{"max_covering_greedy", 'C', 0, 'G', 2},
        Case{"max_covering_lagrangian", 'C', 2, 'L', 2}, Case{"p_median_exchange", 'M', 0, 'E', 3},
        Case{"fixed_charge_add", 'F', 0, 'A', -1}, Case{"p_center", 'P', 0, 'G', 2}}) {
    SCOPED_TRACE(c.golden);
    Problem p = Towns();
    p.COST_PER_MILE_SET = c.model == 'F';
    p.MODEL_CODE = c.model;
    p.RUN_ALG_CLASS = c.alg_class;
    p.MEDIAN_ALG = c.alg;
    p.FIXED_ALG = c.alg;
    p.NUMB_TO_LOCATE = static_cast<Word>(c.number > 0 ? c.number : 0);
    p.NUMB_FIXED_TO_LOCATE = c.number;
    testing::ScriptedRun run;
    ASSERT_FALSE(Run_Model(p, run.ctx).Failed());
    Expect_Golden(c.golden, All_Reports(p));
  }
}

// The integrated model's run: its hidden reports join the ring and the summary reports show its
// lines; the cost summary, parameter and order-frequency reports are pinned with the others.
TEST(ReportGolden, TheIntegratedModelsRunAddsItsCostReports) {
  Problem p = Towns();
  p.MODEL_CODE = kIlm;
  p.RUN_ALG_CLASS = kExactClass;
  p.KOVEX_ALG = 'L';
  p.NUMB_FIXED_TO_LOCATE = -1;
  p.SETTINGS.DEMAND_PER_POP = 0.05;
  p.SETTINGS.SHIP_MILEAGE = 1;
  p.NODE[3].PLANT_SELECTED = p.NODE[6].PLANT_SELECTED = true;
  ILM_Derive_Costs(p);
  testing::ScriptedRun run;
  ASSERT_FALSE(Run_Model(p, run.ctx).Failed());
  Expect_Golden("ilm_lagrangian", All_Reports(p));
}

}  // namespace
}  // namespace locavant
