// The tradeoff reports in the ring: where they stand, when they are refused, and the
// covering-median report's chosen solution.
#include <gtest/gtest.h>

#include "locavant/reports/report_ring.h"
#include "locavant/reports/tradeoff_reports.h"

namespace locavant {
namespace {

// Sets just the held-solution fields; TOTAL_DEMAND 200 is the denominator behind the percents
// checked below.
Problem Held(char model, bool ready, int open) {
  Problem p;
  p.SOLVED_MODEL = model;
  p.SOLUTION_READY = ready;
  p.NUMB_OPEN = static_cast<Word>(open);
  p.TOTAL_DEMAND = 200;
  return p;
}

// With a ready tradeoff model the ring runs Forced, then the model's own tradeoff report, then
// Uncovered, in both directions. Without a ready solution it steps from Forced straight to
// Uncovered.
TEST(TradeoffReports, StandBetweenForcedNodesAndUncoveredWhenATradeoffExists) {
  const struct {
    char model;
    ReportId report;
  } cases[] = {{kMaxCovering, ReportId::CoverTradeoff},
               {kPMedian, ReportId::MedianTradeoff},
               {kFixedCharge, ReportId::FixedTradeoff},
               {kCoveringMedianTradeoff, ReportId::CenterMedianTradeoff}};
  for (const auto& c : cases) {
    const Problem p = Held(c.model, true, 3);
    EXPECT_EQ(Next_Report(p, ReportId::Forced), c.report);
    EXPECT_EQ(Next_Report(p, c.report), ReportId::Uncovered);
    EXPECT_EQ(Last_Report(p, ReportId::Uncovered), c.report);
    EXPECT_EQ(Last_Report(p, c.report), ReportId::Forced);
  }
  const Problem none = Held(kPMedian, false, 3);
  EXPECT_EQ(Next_Report(none, ReportId::Forced), ReportId::Uncovered);
  EXPECT_EQ(Last_Report(none, ReportId::Uncovered), ReportId::Forced);
}

TEST(TradeoffReports, RefusalNamesEachFailedCondition) {
  EXPECT_EQ(Tradeoff_Refusal(Held(kPMedian, true, 0)),
            (std::vector<std::string>{"Tradeoff Curve does not exist... Sorry... ",
                                      "No Facilities Located... Sorry... "}));
  // A set-covering model with nothing ready and nothing open fails every condition, so all four
  // lines come back.
  EXPECT_EQ(
      Tradeoff_Refusal(Held(kSetCovering, false, 0)),
      (std::vector<std::string>{
          "Tradeoff Curve does not exist... Sorry... ", "Wrong Objective Function... Sorry... ",
          "No Tradeoff Curve Computed... Sorry... ", "No Facilities Located... Sorry... "}));
  EXPECT_TRUE(Tradeoff_Refusal(Held(kFixedCharge, true, 1)).empty());
}

TEST(TradeoffReports, PerCountReportsWarnWhenNodesWereForced) {
  Problem p = Held(kMaxCovering, true, 2);
  // Worked row for k = 2: the coverage is 180, the increment is 180 - 120 = 60, and 180 of the
  // total demand 200 is 90 percent.
  p.CURVE_VALUE[1] = 120;
  p.CURVE_VALUE[2] = 180;
  EXPECT_TRUE(Cover_Tradeoff_Report(p).messages.empty());
  // One forced or initial node is enough to add both warnings.
  p.NUMB_FORCED_OR_INITIAL = 1;
  const Report r = Cover_Tradeoff_Report(p);
  EXPECT_EQ(r.messages, (std::vector<std::string>{kForcedWarning, kMisleadingWarning}));
  ASSERT_EQ(r.lines.size(), 2u);
  // k in 7, 7 blanks, coverage in 13 with 6 decimals (180 in 10 characters), 4 blanks, the
  // increment likewise, 5 blanks, the percent in 10 with 5 decimals.
  EXPECT_EQ(r.lines[1], "      2          180.000000        60.000000       90.00000");
  const auto printed = Print_Text(r.print);
  EXPECT_EQ(printed.back(), kMisleadingWarning);
  // The printout closes with a blank line and then the two warnings, the misleading one last.
  EXPECT_EQ(printed[printed.size() - 3], "");
}

TEST(TradeoffReports, CoveringMedianShowsTheChosenSolution) {
  Problem p = Held(kCoveringMedianTradeoff, true, 2);
  p.Numbnodes = 4;
  p.NODE.resize(5);
  p.NODE[1].NAME = "North";
  p.NODE[3].NAME = "Mill";
  p.COVERAGE_DISTANCE = 125000;
  // Each entry holds two values, a third value and one flag for each node index from 0 to 4; the
  // second entry flags nodes 1 and 3.
  p.TRADEOFF_LIST = {{1000, 150, 0.01L, {0, 1, 0, 0, 1}}, {1200, 190, 25, {0, 1, 0, 1, 0}}};
  // Choice 0 picks no solution, so the box below gets only the short label and no lines.
  const Report none = Center_Median_Tradeoff_Report(p, 0);
  EXPECT_EQ(none.label, "Number of Facilities = 2");
  EXPECT_EQ(none.messages.front(), "Coverage Distance = 12.50");
  // Row 2 comes from the second entry: 6.000 equals 1200 over the demand 200, 95.00000 equals 190
  // over 200 as a percent, and 25.00 is its third value.
  EXPECT_EQ(none.lines[1], "   2       6.000  /    95.00000  /       25.00");
  EXPECT_EQ(none.second_label, "Locations");
  EXPECT_TRUE(none.second_lines.empty());

  // Choice 2 lists the nodes flagged in the second entry by number and name, and repeats that row
  // as the heading.
  const Report chosen = Center_Median_Tradeoff_Report(p, 2);
  EXPECT_EQ(chosen.second_lines, (std::vector<std::string>{"   1  North", "   3  Mill"}));
  EXPECT_EQ(chosen.second_label, "Locations in box below for solution with characteristics:");
  EXPECT_EQ(chosen.second_heading, "   2       6.000  /    95.00000  /       25.00");
  const auto printed = Print_Text(chosen.print);
  EXPECT_NE(std::find(printed.begin(), printed.end(), "LOCATIONS FOR SOLUTION    2 BELOW"),
            printed.end());
  EXPECT_EQ(printed.back(), std::string(38, '-'));
}

}  // namespace
}  // namespace locavant
