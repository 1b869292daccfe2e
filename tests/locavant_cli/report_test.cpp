/*
 * Runs solve on the roads8 network sample with coverage 30 and checks the --report option. Every
 * named report must appear, in the requested order, after covering, median and fixed-charge runs;
 * the tests also pin the location summary's exact layout and the genetic parameters report.
 * Unknown or malformed names, an out-of-range node and --report combined with --json are usage
 * errors. Runs go through the shared Run_Tool helper, and exit codes come from the constants in
 * cli_output.h.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "locavant/cli/cli_output.h"
#include "tests/locavant_cli/tool_run.h"

namespace locavant::cli {
namespace {

const std::string kSamples = std::string(SUITE_SAMPLES_DIR) + "/";

// Base command for every test here: the network metric with the roads8 demand and distance files
// and coverage 30; model and report options are appended.
tool_test::Result Solve_Roads(std::vector<std::string> more) {
  std::vector<std::string> a = {"solve",
                                "--metric",
                                "network",
                                "--demand",
                                kSamples + "roads8.net",
                                "--distances",
                                kSamples + "roads8.ned",
                                "--coverage",
                                "30"};
  a.insert(a.end(), more.begin(), more.end());
  return tool_test::Run_Tool(a);
}

// A comma-separated list of report names; a name that takes a number gets it after a space or '=',
// as in "cover-lists 2" and "utilization=3".
const char* const kEveryReport =
    "basic,location,extended,forced,uncovered,assigned,coverage,ntimes,dominated,"
    "cover-lists 2,utilization=3,assignment,fixed,node-to-facility";

TEST(ReportOption, EveryReportAfterCoveringMedianAndFixedChargeRuns) {
  const std::vector<std::vector<std::string>> runs = {
      {"--model", "max-covering", "--algorithm", "greedy", "--facilities", "2"},
      {"--model", "p-median", "--algorithm", "exchange", "--facilities", "2"},
      {"--model", "fixed-charge", "--algorithm", "add", "--facilities", "-1", "--cost-per-mile",
       "1"},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run[1]);
    std::vector<std::string> args = run;
    args.insert(args.end(), {"--report", kEveryReport});
    const auto r = Solve_Roads(args);
    ASSERT_EQ(r.code, 0) << r.err;
    std::size_t at = 0;
    for (const char* title :
         {"BASIC RESULTS SUMMARY FORM", "BASIC LOCATION SUMMARY", "EXTENDED LOCATION SUMMARY",
          "FORCED NODES SUMMARY", "UNCOVERED DEMAND REPORT", "ASSIGNED DEMAND REPORT",
          "DEMAND AREA COVERAGE REPORT", "COVERAGE SUMMARY REPORT", "DOMINATED NODES REPORT",
          "COVER LIST REPORT", "UTILIZATION REPORT", "ASSIGNMENT OF DEMAND TO SITES",
          "FIXED COST REPORT", "ASSIGNMENT OF DEMANDS TO FACILITY SITES"}) {
      // Each search starts at the previous match, so the titles must appear in this order. Framing
      // each title with a blank line before it and a newline after it keeps it from matching
      // inside another line.
      const std::size_t found = r.out.find(std::string("\n\n") + title + "\n", at);
      ASSERT_NE(found, std::string::npos) << title << "\n" << r.out;
      // Moving one character past the match makes the next search start after this title.
      at = found + 1;
    }
    EXPECT_NE(r.out.find("Facility 2 Covers Nodes"), std::string::npos);
    EXPECT_NE(r.out.find("Demand Assigned to Facility Site 3"), std::string::npos);
  }
}

TEST(ReportOption, LocationSummaryListsTheOpenSites) {
  const auto r = Solve_Roads({"--model", "p-median", "--algorithm", "exchange", "--facilities", "2",
                              "--report", "location"});
  ASSERT_EQ(r.code, 0) << r.err;
  // The exact layout: the coverage line, the title, then open sites 3 and 7 numbered 1 and 2 with
  // padded columns.
  EXPECT_NE(r.out.find("Coverage distance: 30\n\nBASIC LOCATION SUMMARY\n\n\n"
                       "   # ==> Candidate Number\n\n   1 ==>    3\n   2 ==>    7\n"),
            std::string::npos)
      << r.out;
}

TEST(ReportOption, GeneticRunPrintsItsParametersReport) {
  const auto r = Solve_Roads(
      {"--model", "p-median", "--algorithm", "genetic", "--facilities", "2", "--report", "ga"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("\nGenetic Algorithm Parameters\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Actual # Iterations"), std::string::npos) << r.out;
}

TEST(ReportOption, BadNamesAreUsageErrorsListingTheValidNames) {
  // An unknown name, cover-lists with no node, utilization with a non-numeric value, and basic
  // given a value it does not take.
  for (const char* bad : {"nonsense", "cover-lists", "utilization x", "basic 3"}) {
    SCOPED_TRACE(bad);
    const auto r = Solve_Roads({"--model", "p-median", "--facilities", "2", "--report", bad});
    EXPECT_EQ(r.code, kExitUsage);
    EXPECT_NE(
        r.err.find(
            "valid names: basic, ga, ilm-costs, ilm-parameters, ilm-orders, location, extended"),
        std::string::npos)
        << r.err;
    // A rejected run prints nothing on standard output.
    EXPECT_TRUE(r.out.empty());
  }
  const auto far =
      Solve_Roads({"--model", "p-median", "--facilities", "2", "--report", "cover-lists 9"});
  EXPECT_EQ(far.code, kExitUsage);
  // roads8 has eight nodes, so 9 is out of range, and the message gives the valid range 1..8.
  EXPECT_NE(far.err.find("node 9 is not a node of the problem (1..8)"), std::string::npos);
  const auto json =
      Solve_Roads({"--model", "p-median", "--facilities", "2", "--report", "basic", "--json"});
  // Asking for a text report together with --json is itself a usage error.
  EXPECT_EQ(json.code, kExitUsage);
}

}  // namespace
}  // namespace locavant::cli
