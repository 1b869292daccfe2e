/*
 * Tests of the solve command on the eight-node roads sample, run through tool_test::Run_Tool with
 * "solve" prepended. They compare the exact text summary and progress narration, the JSON key
 * order and recomputed objectives, the failure diagnosis, sites forced by a status file, usage
 * errors, and direct calls to Check_Cover_Amount and Check_Estimate. Load_Roads loads the same
 * data the tool reads, so the testing::Weighted_Distance and Fixed_Cost_Of helpers can recompute
 * results independently of the solvers.
 */
#include "locavant/cli/solve_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "common/recording.h"
#include "locavant/cli/data_options.h"
#include "locavant/shell/run_validation.h"
#include "tests/locavant/heuristics/run_support.h"
#include "tests/locavant_cli/tool_run.h"

namespace locavant::cli {
namespace {

const std::string kSamples = std::string(SUITE_SAMPLES_DIR) + "/";

using tool_test::Result;

// Prepends the subcommand, so callers pass options only.
Result Run_Tool(std::vector<std::string> args) {
  args.insert(args.begin(), "solve");
  return tool_test::Run_Tool(args);
}

std::vector<std::string> Roads(std::vector<std::string> more) {
  std::vector<std::string> a = {"--metric",    "network",
                                "--demand",    kSamples + "roads8.net",
                                "--distances", kSamples + "roads8.ned"};
  a.insert(a.end(), more.begin(), more.end());
  return a;
}

// Loads the same three data options that Roads passes, through Load_Problem. A load failure is
// recorded, but the problem is still returned.
std::unique_ptr<Problem> Load_Roads() {
  DataOptions d;
  d.metric = "network";
  d.demand = kSamples + "roads8.net";
  d.distances = kSamples + "roads8.ned";
  auto p = std::make_unique<Problem>();
  suite::RecordingDialogs dialogs;
  EXPECT_EQ(Load_Problem(d, *p, dialogs), kExitOk);
  return p;
}

TEST(SolveCommand, TextSummaryAndProgressLines) {
  const auto r = Run_Tool(
      Roads({"--model", "p-median", "--algorithm", "exchange", "--facilities", "2", "--progress"}));
  ASSERT_EQ(r.code, 0) << r.err;
  // The objective is re-evaluated here from the distances and demands alone.
  const auto p = Load_Roads();
  // With sites 3 and 7 the weighted distance is 2005. Over a total demand of 335 this gives the
  // average 2005 / 335 = 5.98507462686567 printed below.
  const long double w = testing::Weighted_Distance(*p, {3, 7});
  EXPECT_EQ(w, 2005);
  EXPECT_EQ(r.out,
            "Model:             p-median\n"
            "Algorithm:         exchange\n"
            "Facilities (2):    3 7\n"
            "Objective:         2005 (weighted distance)\n"
            "Weighted distance: 2005\n"
            "Average distance:  5.98507462686567\n"
            "Covered demand:    0\n"
            "Total demand:      335\n"
            "Coverage distance: unset\n");
  // The exchange heuristic narrates its steps: it locates node 5, then node 7 (average
  // 8.31343284), then swaps 5 for 3. The reduction checks out: 8.31343284 - 2.32835821 =
  // 5.98507463, the final average.
  EXPECT_EQ(r.err,
            "message: Largest distance = 51\n"
            "Median 1 located at node 5\n"
            "  Average Distance = 13.8507463\n"
            "<<< PROCESSING EXCHANGE OPPORTUNITIES ... HANG ON >>>\n"
            "Median 2 located at node 7\n"
            "  Average Distance = 8.31343284\n"
            "<<< PROCESSING EXCHANGE OPPORTUNITIES ... HANG ON >>>\n"
            "Node 5 removed\n"
            "Node 3 replaces it\n"
            "Reducing average distance by 2.32835821\n"
            "information: Execution Completed Satisfactorily\n");
  // Without --progress only the messages reach standard error.
  const auto quiet =
      Run_Tool(Roads({"--model", "M", "--algorithm", "exchange", "--facilities", "2"}));
  EXPECT_EQ(quiet.err,
            "message: Largest distance = 51\n"
            "information: Execution Completed Satisfactorily\n");
}

TEST(SolveCommand, AFailedRunSaysWhyAfterTheFatalMessage) {
  // Five of the eight places closed: the Depot, the Market and the Orchard lie beyond 10 of
  // every open one.
  const auto args =
      Roads({"--model", "set-covering", "--coverage", "10", "--status", kSamples + "roads8.FOR"});
  // Exit code 3 is the fatal-run code; the "ends with exit three" test in robust_cli_test.cpp
  // reaches it through kExitFatal.
  const auto r = Run_Tool(args);
  EXPECT_EQ(r.code, 3);
  const std::string expected =
      "warning: Fatal Error in execution of algorithm.\n"
      "Diagnosis:\n"
      "  Demand node 1 (Depot) is not covered: its nearest allowed site, node 3 (Harbour), is at "
      "distance 19 (coverage distance 10).\n"
      "  Demand node 7 (Market) is not covered: its nearest allowed site, node 4 (Ridge), is at "
      "distance 14 (coverage distance 10).\n"
      "  Demand node 8 (Orchard) is not covered: its nearest allowed site, node 4 (Ridge), is at "
      "distance 24 (coverage distance 10).\n"
      "  The smallest coverage distance at which the allowed sites cover every demand node is "
      "24.\n";
  // The size is checked first so substr cannot start before the beginning. Only the tail is
  // compared, because other messages come earlier.
  ASSERT_GE(r.err.size(), expected.size());
  EXPECT_EQ(r.err.substr(r.err.size() - expected.size()), expected);

  auto json_args = args;
  json_args.push_back("--json");
  const auto j = nlohmann::ordered_json::parse(Run_Tool(json_args).out);
  // The diagnosis has three uncovered entries and one smallest-coverage entry. Entry 2 is the
  // Orchard: its nodes are the demand node and its nearest allowed site, [8, 4], at distance 24.
  ASSERT_EQ(j["diagnosis"].size(), 4u);
  EXPECT_EQ(j["diagnosis"][2]["kind"], "uncovered");
  EXPECT_EQ(j["diagnosis"][2]["nodes"], nlohmann::json::array({8, 4}));
  EXPECT_EQ(j["diagnosis"][2]["value"], 24.0);
  EXPECT_EQ(j["diagnosis"][3]["kind"], "smallest-coverage");
  EXPECT_EQ(j["diagnosis"][3]["value"], 24.0);

  // With 24 the same run succeeds.
  auto enough = args;
  // The arguments end with "--coverage", "10", "--status", path, so size - 3 is the coverage
  // value.
  enough[enough.size() - 3] = "24";
  EXPECT_EQ(Run_Tool(enough).code, 0);
}

TEST(SolveCommand, JsonOfAFixedChargeRunChecksItself) {
  const auto r = Run_Tool(Roads({"--model", "fixed-charge", "--algorithm", "drop", "--facilities",
                                 "-1", "--cost-per-mile", "0.25", "--coverage", "20", "--json"}));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // ordered_json keeps the keys in output order, so the comparison below checks their order as
  // well as their set.
  const auto j = nlohmann::ordered_json::parse(r.out);
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "model", "algorithm", "numb_open", "facilities", "assignments",
                      "weighted_distance", "average_distance", "covered_demand", "total_demand",
                      "coverage_distance", "total_cost", "best_ub", "best_lb", "lag_iterations",
                      "bb_nodes", "seconds", "stopped", "messages", "diagnosis"}));
  EXPECT_TRUE(j["diagnosis"].empty());
  auto p = Load_Roads();
  // The problem gets the run's cost per mile, so Fixed_Cost_Of prices the sites the same way the
  // run did.
  p->COST_PER_MILE = 0.25L;
  const auto open = j["facilities"].get<std::vector<int>>();
  ASSERT_FALSE(open.empty());
  EXPECT_EQ(j["numb_open"], open.size());
  const auto assigned = j["assignments"].get<std::vector<int>>();
  ASSERT_EQ(assigned.size(), p->NUMB_DEMANDS);
  // Each node must be assigned to a site at its nearest open distance. Distances are compared
  // rather than site numbers, so a tie may go to either site.
  for (int i = 1; i <= p->NUMB_DEMANDS; ++i) {
    int nearest = INT32_MAX;
    for (int f : open) nearest = std::min(nearest, p->DIST[i][f]);
    EXPECT_EQ(p->DIST[i][assigned[i - 1]], nearest) << i;
  }
  EXPECT_DOUBLE_EQ(j["weighted_distance"].get<double>(),
                   static_cast<double>(testing::Weighted_Distance(*p, open)));
  EXPECT_DOUBLE_EQ(j["total_cost"].get<double>(),
                   static_cast<double>(testing::Fixed_Cost_Of(*p, open)));
  // The coverage distance is given back in input units (20), not in the problem's scaled form.
  EXPECT_EQ(j["coverage_distance"], 20.0);
  EXPECT_TRUE(j["best_lb"].is_null());
  EXPECT_EQ(j["stopped"], false);
  EXPECT_EQ(j["messages"].back()["text"], "Execution Completed Satisfactorily");
}

TEST(SolveCommand, StatusFileForcesSites) {
  const std::string path =
      (std::filesystem::temp_directory_path() / "locavant_solve_test.FOR").string();
  {
    std::ofstream f(path, std::ios::binary);
    // A header line with the count 8, then one right-aligned value per node: 1 for node 1, -1 for
    // node 3, 0 for the rest.
    f << "         8\r\n";
    for (int i = 1; i <= 8; ++i)
      f << (i == 1 ? "         1" : i == 3 ? "        -1" : "         0") << "\r\n";
  }
  const auto r =
      Run_Tool(Roads({"--model", "max-covering", "--algorithm", "substitution", "--coverage", "20",
                      "--facilities", "2", "--status", path, "--json"}));
  // The file is removed before any ASSERT, so it is deleted even when the test fails.
  std::filesystem::remove(path);
  ASSERT_EQ(r.code, 0) << r.err;
  const auto open = nlohmann::json::parse(r.out)["facilities"].get<std::vector<int>>();
  ASSERT_EQ(open.size(), 2u);
  // The test expects node 1 to open and node 3 to stay closed.
  EXPECT_EQ(open[0], 1);
  EXPECT_NE(open[1], 3);
}

TEST(SolveCommand, UsageErrorsAndFatalRuns) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* err_part;
  };
  const Case cases[] = {
      {{"--model", "nonsense"}, kExitUsage, "unknown model"},
      {{"--model", "e"}, kExitUsage, "unknown model"},  // '%' + 32 is 'E': no partial P-center
      {{"--model", "M", "--algorithm", "add"}, kExitUsage, "does not solve"},
      {{"--model", "M", "--facilities", "9"},
       kExitUsage,
       "Invalid number of facilities to locate.  Must have 1 <= X <= 8"},
      {{"--model", "M", "--facilities", "-1"}, kExitUsage, "Must have 1 <= X <= 8"},
      {{"--model", "F", "--facilities", "x"}, kExitUsage, "Invalid numeric input"},
      {{"--model", "M", "--set", "NO_SUCH_SETTING=1"}, kExitUsage, ""},
      {{"--model", "F", "--status", "/nonexistent/x.FOR"}, kExitUnusableFile, ""},
      {{"--model", "ilm", "--facilities", "-1", "--plants", "2,9"},
       kExitUsage,
       "\"9\" is not a demand node (1..8)"},
  };
  for (const Case& c : cases) {
    // The second argument is the model value, which names the case.
    SCOPED_TRACE(c.args[1]);
    const auto r = Run_Tool(Roads(c.args));
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_NE(r.err.find(c.err_part), std::string::npos) << r.err;
  }
}

// The run form's checks of the partial and center inputs, in both orders of entry.
TEST(SolveCommand, CoverAmountAndEstimateChecks) {
  auto p = Load_Roads();
  suite::RecordingDialogs dialogs;
  // 'F' makes the amount a fraction; 'N' makes it a node count.
  p->COVER_TYPE = 'F';
  EXPECT_TRUE(Check_Cover_Amount(*p, "1", dialogs));
  EXPECT_EQ(p->COVER_FRACTION, 1.0);
  EXPECT_TRUE(Check_Cover_Amount(*p, "0.25", dialogs));
  EXPECT_FALSE(Check_Cover_Amount(*p, "0", dialogs));
  EXPECT_EQ(p->COVER_FRACTION, 1.0);  // put back, not left at the refused value
  p->COVER_TYPE = 'N';
  EXPECT_TRUE(Check_Cover_Amount(*p, "8", dialogs));
  EXPECT_FALSE(Check_Cover_Amount(*p, "2.5", dialogs));
  // The refused "2.5" leaves the earlier count of 8 in place.
  EXPECT_EQ(p->NODES_TO_COVER, 8);
  // Only the two refusals log a message; the accepted entries log nothing.
  EXPECT_TRUE(dialogs.log.size() == 2 &&
              dialogs.log[0].text == "Invalid fraction.  Must have 0 < X <= 1" &&
              dialogs.log[1].text == "Invalid numeric input");

  dialogs.log.clear();
  // The lower estimate entered first: an upper one below it asks for at least one more.
  EXPECT_EQ(Check_Estimate(*p, false, "60", false, dialogs), EstimateCheck::Valid);
  EXPECT_EQ(Check_Estimate(*p, true, "50", true, dialogs), EstimateCheck::OutOfOrder);
  EXPECT_EQ(p->UPPER_ESTIMATE, 500000);  // stored all the same, as the form does
  // "61" passes, the smallest upper estimate allowed above a lower estimate of 60.
  EXPECT_EQ(Check_Estimate(*p, true, "61", true, dialogs), EstimateCheck::Valid);
  EXPECT_EQ(Check_Estimate(*p, true, "1,000", true, dialogs), EstimateCheck::NotNumeric);
  // After the refused "1,000", UPPER_ESTIMATE holds 10000, as this check shows.
  EXPECT_EQ(p->UPPER_ESTIMATE, 10000);
  EXPECT_EQ(Check_Estimate(*p, true, "12000", true, dialogs), EstimateCheck::Valid);
  // With the upper estimate at 12000, a lower estimate of 12000 is out of order; the largest
  // allowed is 11,999.
  EXPECT_EQ(Check_Estimate(*p, false, "12000", true, dialogs), EstimateCheck::OutOfOrder);
  // There is one logged message for each of the three refusals, in call order.
  ASSERT_EQ(dialogs.log.size(), 3u);
  EXPECT_EQ(dialogs.log[0].text, "Invalid Distance.  Must be >= 61");
  EXPECT_EQ(dialogs.log[1].text, "Invalid numeric input");
  EXPECT_EQ(dialogs.log[2].text, "Invalid Distance.  Must be <= 11,999");
}

}  // namespace
}  // namespace locavant::cli
