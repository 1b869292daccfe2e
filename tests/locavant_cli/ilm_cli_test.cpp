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

}  // namespace
}  // namespace locavant::cli
