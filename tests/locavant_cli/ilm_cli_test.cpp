// locavant-cli solve --model ilm on random instances: the answer must be a served solution whose
// bounds are in order and whose cost is the one the JSON reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "tests/locavant_cli/tool_run.h"

namespace locavant::cli {
namespace {

// A random node file of n demand nodes: coordinates 0..100, populations 1000..90000, fixed costs
// 1000..20000.
std::string Random_Node_File(unsigned seed, int n) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> coord(0, 100);
  std::uniform_int_distribution<int> people(1000, 90000), fixed(1000, 20000);
  const std::string path =
      (std::filesystem::temp_directory_path() / ("ilm_cli_" + std::to_string(seed) + ".euc"))
          .string();
  std::ofstream out(path, std::ios::binary);
  for (int i = 1; i <= n; ++i) {
    const int pop = people(rng);
    out << i << ' ' << static_cast<int>(coord(rng) * 10) / 10.0 << ' '
        << static_cast<int>(coord(rng) * 10) / 10.0 << ' ' << pop << ' ' << pop << ' ' << fixed(rng)
        << " Town" << i << "\r\n";
  }
  return path;
}

TEST(IlmCommand, OptimisedNumberOfDcsGivesAServedSolutionWithOrderedBounds) {
  const struct {
    unsigned seed;
    int nodes;
    const char* per_pop;
  } cases[] = {
      {1, 12, "0.000003"}, {2, 20, "0.001"}, {3, 30, "0.01"}, {4, 25, "1"}, {5, 16, "0.1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    const tool_test::Result r = tool_test::Run_Tool(
        {"solve", "--metric", "euclidean", "--demand", Random_Node_File(c.seed, c.nodes), "--model",
         "ilm", "--algorithm", "lagrangian", "--facilities", "-1", "--plants", "1", "--set",
         std::string("DEMAND_PER_POP=") + c.per_pop, "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    const auto open = j["facilities"].get<std::vector<int>>();
    ASSERT_FALSE(open.empty());
    for (int a : j["assignments"].get<std::vector<int>>())
      EXPECT_NE(std::find(open.begin(), open.end(), a), open.end()) << a;
    const double ub = j["best_ub"], lb = j["best_lb"], total = j["total_cost"];
    EXPECT_LE(lb, ub);
    EXPECT_GT(total, 0);
    EXPECT_NEAR(total, ub, 1e-9 * ub);
    EXPECT_EQ(j["stopped"], false);
  }
}

// With a weight on distances beyond the coverage distance the solver prices with the weight, but
// the reported total cost is the cost breakdown's: true distances, in the JSON and in the text.
TEST(IlmCommand, TotalCostIsTheCostBreakdownsTotalWhenFarDistancesCarryAWeight) {
  const std::vector<std::string> run = {"solve",
                                        "--metric",
                                        "euclidean",
                                        "--demand",
                                        Random_Node_File(7, 15),
                                        "--model",
                                        "ilm",
                                        "--algorithm",
                                        "lagrangian",
                                        "--facilities",
                                        "-1",
                                        "--plants",
                                        "1",
                                        "--coverage",
                                        "10",
                                        "--set",
                                        "DIST_WEIGHT=30",
                                        "--set",
                                        "DEMAND_PER_POP=0.01"};
  auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = run;
    args.insert(args.end(), extra.begin(), extra.end());
    const tool_test::Result r = tool_test::Run_Tool(args);
    EXPECT_EQ(r.code, 0) << r.err;
    return r.out;
  };
  const auto j = nlohmann::json::parse(with({"--json"}));
  const double total = j["total_cost"], ub = j["best_ub"];
  // Some node is served from beyond the coverage distance: the weighted cost is higher.
  EXPECT_GT(ub - total, 1);
  const std::string text = with({"--cost-per-mile", "1", "--report", "ilm-costs"});
  const auto value_after = [&](const std::string& label) {
    const std::size_t at = text.find(label);
    EXPECT_NE(at, std::string::npos) << label;
    std::string digits;
    for (std::size_t k = at + label.size(); k < text.size() && text[k] != '\n'; ++k)
      if (text[k] != '$' && text[k] != ',' && text[k] != ' ') digits += text[k];
    return std::stod(digits.substr(0, digits.find('(')));
  };
  const double report_total = value_after("TOTAL COST");
  EXPECT_NEAR(total, report_total, 0.005);
  EXPECT_NEAR(value_after("Objective:"), total, 1e-6 * total);
  EXPECT_NEAR(value_after("Total cost:"), total, 1e-6 * total);
}

// The Lagrangian value is the sum of the multipliers plus the sum of the chosen sites' values,
// each summed on its own. On this instance the last bits of that value decide a tree node: one
// running sum over both took 1118 iterations and 2 tree nodes.
TEST(IlmCommand, LagrangianValueSumsMultipliersAndSiteValuesApart) {
  const std::string path =
      (std::filesystem::temp_directory_path() / "ilm_cli_sum_order.euc").string();
  std::ofstream(path, std::ios::binary) << "1 24.2 61.3 19398 19398 15651 Town1\r\n"
                                           "2 70.1 73.9 25150 25150 12326 Town2\r\n"
                                           "3 23.1 95.9 11440 11440 11467 Town3\r\n"
                                           "4 17.9 55.1 79792 79792 15090 Town4\r\n"
                                           "5 57.7 2.1 7349 7349 9649 Town5\r\n"
                                           "6 42.1 18.0 41721 41721 4655 Town6\r\n"
                                           "7 53.0 72.8 77391 77391 19556 Town7\r\n"
                                           "8 69.8 61.2 9017 9017 9467 Town8\r\n"
                                           "9 95.6 31.2 25176 25176 17885 Town9\r\n"
                                           "10 27.9 27.0 19641 19641 7063 Town10\r\n"
                                           "11 4.9 53.1 57611 57611 2057 Town11\r\n"
                                           "12 92.5 50.6 55969 55969 17951 Town12\r\n"
                                           "13 39.7 92.4 54666 54666 7057 Town13\r\n"
                                           "14 56.3 39.7 41279 41279 1825 Town14\r\n"
                                           "15 57.5 56.1 39970 39970 18273 Town15\r\n";
  const tool_test::Result r =
      tool_test::Run_Tool({"solve", "--metric", "euclidean", "--demand", path, "--model", "ilm",
                           "--algorithm", "lagrangian", "--facilities", "-1", "--plants", "1,2",
                           "--set", "DEMAND_PER_POP=0.1", "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["lag_iterations"], 1112);
  EXPECT_EQ(j["bb_nodes"], 1);
  EXPECT_LE(j["best_lb"].get<double>(), j["best_ub"].get<double>());
}

}  // namespace
}  // namespace locavant::cli
