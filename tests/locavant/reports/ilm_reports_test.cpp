// The integrated model's reports: their place in the ring, the difference rows of the cost
// summary and the column file.
#include <gtest/gtest.h>

#include "common/recording.h"
#include "common/text_file.h"
#include "locavant/problem/ilm_model.h"
#include "locavant/reports/ilm_reports.h"
#include "locavant/reports/report_ring.h"
#include "tests/locavant/fixture.h"
#include "tests/support/files.h"

namespace locavant {
namespace {

// Sites 1 and 3 open; nodes 1, 2 at site 1, node 3 at site 3; demands 10, 20, 30 a day.
Problem Held_Solution() {
  const fixture::Matrix d = {{0, 4, 9}, {4, 0, 5}, {9, 5, 0}};
  Problem p = fixture::Make_Problem(3, d, {10, 20, 30}, {500, 600, 700}, {"Avon", "Bure", "Cam"});
  p.SETTINGS.DEMAND_PER_POP = 1;
  p.NODE[2].PLANT_SELECTED = true;
  ILM_Derive_Costs(p);
  ILM_Set_Safety_Term(p);
  p.NODE[1].LOCATED = p.NODE[3].LOCATED = true;
  // Index 0 is unused because nodes are 1-based. Distances come from the 0-based matrix: node 2 at
  // site 1 gives d[1][0] = 4, and node 3 at site 3 gives 0.
  const int to[] = {0, 1, 1, 3};
  for (int i = 1; i <= 3; ++i) {
    p.NODE[i].ASSIGNED_TO = static_cast<Word>(to[i]);
    p.NODE[i].ASSIGNED_DIST = d[i - 1][to[i] - 1];
  }
  p.MODEL_CODE = p.SOLVED_MODEL = kIlm;
  p.RUN_ALG_CLASS = kExactClass;
  // BEST_UB equals the objective of the held solution, so no difference rows appear unless a test
  // shifts it.
  p.BEST_UB = ILM_Objective(p);
  return p;
}

// In the ILM model three hidden reports sit between Basic and Location, and Last_Report retraces
// each step of Next_Report. Under the fixed-charge model Basic leads straight to Location. A walk
// of ring-size steps from Basic never stops on a hidden report.
TEST(IlmReports, TheHiddenReportsSitBetweenTheBasicReportAndTheLocationSummary) {
  Problem p = Held_Solution();
  const ReportId forward[] = {ReportId::Basic, ReportId::IlmCosts, ReportId::IlmParameters,
                              ReportId::IlmOrders, ReportId::Location};
  for (int k = 0; k + 1 < 5; ++k) {
    EXPECT_EQ(Next_Report(p, forward[k]), forward[k + 1]) << k;
    EXPECT_EQ(Last_Report(p, forward[k + 1]), forward[k]) << k;
  }
  p.MODEL_CODE = kFixedCharge;
  EXPECT_FALSE(Has_Hidden_Reports(p));
  EXPECT_EQ(Next_Report(p, ReportId::Basic), ReportId::Location);
  EXPECT_EQ(Last_Report(p, ReportId::Location), ReportId::Basic);
  // The plain walk never lands on a hidden report.
  ReportId at = ReportId::Basic;
  for (std::size_t n = 0; n < Report_Ring().size(); ++n) {
    at = Next_Report(p, at);
    EXPECT_FALSE(Is_Hidden_Report(at));
  }
}

// Difference rows show only for the exact class with BEST_UB shifted by 25. With DIST_WEIGHT 1000
// the row is relabelled and shows $0.00 instead of $25.00. The manual class hides them even when
// shifted.
TEST(IlmReports, DifferenceRowsShowOnlyForADifferingAlgorithmTotal) {
  struct Case {
    std::uint8_t alg_class;
    Extended weight;
    Extended off;       // added to BEST_UB
    const char* label;  // of the left difference row; null: hidden
  };
  const Case cases[] = {
      {kExactClass, 0, 0, nullptr},
      {kExactClass, 0, 25, "Cost Difference (Error)"},
      {kManualClass, 0, 25, nullptr},
      {kExactClass, 1000, 25, "Cost Diff (Uncov Dem)"},
  };
  for (const Case& c : cases) {
    Problem p = Held_Solution();
    p.RUN_ALG_CLASS = c.alg_class;
    p.DIST_WEIGHT = c.weight;
    p.COVERAGE_DISTANCE = 40000;  // 4: node 3 is served from site 3 at 0, node 2 at 4
    p.BEST_UB += c.off;
    const IlmCostSummary s = ILM_Cost_Summary(p);
    EXPECT_EQ(s.left_difference, c.label != nullptr);
    EXPECT_EQ(s.right_difference, c.label != nullptr);
    EXPECT_FALSE(s.warning.has_value());
    if (c.label) {
      EXPECT_EQ(s.left.back().label, c.label);
      EXPECT_EQ(s.left.back().value, c.weight == 0 ? "$25.00" : "$0.00");
    }
  }
  // Demand left at a closed site is left out and warned about.
  Problem p = Held_Solution();
  // Node 3's demand of 30 now sits at closed site 2 and is left out. The summary counts 30 of the
  // 10 + 20 + 30 = 60 assigned and warns with both figures.
  p.NODE[3].ASSIGNED_TO = 2;
  const IlmCostSummary s = ILM_Cost_Summary(p);
  ASSERT_TRUE(s.warning.has_value());
  EXPECT_EQ(*s.warning, "In KovaCostReport\rTemp_total = 30.00\rTotal Assigned Demand = 60.00");
}

// The file name is taken from the names queued on the dialogs, with one request titled "Column
// Cost File Name". The file holds the column lines joined with CRLF: 13 of them. With no name
// queued, the save reports that nothing is saved and beeps. A directory that does not exist gives
// a write error.
TEST(IlmReports, ColumnFileIsWrittenOnlyWithANameAndAFailedWriteIsReported) {
  const Problem p = Held_Solution();
  const std::string path = fixture::Temp_Path("ilm.col");
  suite::RecordingDialogs saved;
  saved.file_names.push_back(path);
  ILM_Save_Columns(p, saved);
  ASSERT_EQ(saved.file_requests.size(), 1u);
  EXPECT_EQ(saved.file_requests[0].title, "Column Cost File Name");
  EXPECT_EQ(test_support::File_Bytes(path), suite::Join_CrLf(ILM_Column_Lines(p)));
  const std::vector<std::string> lines = ILM_Column_Lines(p);
  ASSERT_EQ(lines.size(), 1u + 2 + 1 + 9);
  EXPECT_EQ(lines[1].substr(0, 5), "1    ");
  EXPECT_EQ(lines[4], "kovaTransWeight = 1.00000");

  suite::RecordingDialogs cancelled;
  ILM_Save_Columns(p, cancelled);
  EXPECT_TRUE(cancelled.Saw("COLUMN COST FILE WILL NOT BE SAVED"));
  EXPECT_EQ(cancelled.beeps, 1);

  suite::RecordingDialogs failing;
  failing.file_names.push_back(fixture::Temp_Path("no-such-dir") + "/ilm.col");
  ILM_Save_Columns(p, failing);
  EXPECT_TRUE(failing.Saw("SERIOUS ERROR WRITING FILE"));
}

}  // namespace
}  // namespace locavant
