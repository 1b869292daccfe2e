// The node limit of a load: 300 unless --max-nodes raises it, with the load form's message when a
// file holds more nodes than the limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/locavant_cli/tool_run.h"

namespace locavant::cli {
namespace {

namespace fs = std::filesystem;
using tool_test::Run_Tool;

// A Euclidean demand file of `nodes` nodes on a 20-column grid, demand 1 + (i mod 3).
std::string Grid_File(int nodes) {
  const fs::path path =
      fs::temp_directory_path() / ("node_limit_" + std::to_string(nodes) + ".euc");
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (int i = 1; i <= nodes; ++i)
    out << i << ' ' << (i - 1) % 20 * 5 << ' ' << (i - 1) / 20 * 7 << ' ' << 1 + i % 3 << " 0 "
        << 100 << "\r\n";
  return path.string();
}

TEST(NodeLimit, FourHundredNodesLoadOnlyWithTheRaisedLimit) {
  const std::string file = Grid_File(400);
  struct Case {
    std::vector<std::string> more;
    int code;
  };
  for (const Case& c :
       {Case{{}, kExitUnusableFile}, Case{{"--max-nodes", "399"}, kExitUnusableFile},
        Case{{"--max-nodes", "400"}, kExitOk}, Case{{"--max-nodes=5000"}, kExitOk}}) {
    std::vector<std::string> args = {"info", "--metric", "euclidean", "--demand", file, "--json"};
    args.insert(args.end(), c.more.begin(), c.more.end());
    const auto r = Run_Tool(args);
    SCOPED_TRACE(c.more.empty() ? "default limit" : c.more.back());
    ASSERT_EQ(r.code, c.code) << r.err;
    if (c.code == kExitOk) {
      const auto j = nlohmann::json::parse(r.out);
      EXPECT_EQ(j["total_nodes"], 400);
      EXPECT_EQ(j["largest_distance"], 163);  // corner to corner: hypot(95, 133) rounded
    } else {
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err,
                "error: Too Many Nodes in the file ... Try a different file.\nYou will now be "
                "returned to the Main Menu\n");
    }
  }
}

TEST(NodeLimit, BadLimitsAreUsageErrors) {
  const std::string file = Grid_File(10);
  for (const char* value : {"0", "299", "5001", "many", ""}) {
    SCOPED_TRACE(value);
    const auto r = Run_Tool({"solve", "--metric", "euclidean", "--demand", file, "--model",
                             "p-median", "--facilities", "2", "--max-nodes", value});
    EXPECT_EQ(r.code, kExitUsage);
    EXPECT_NE(r.err.find("--max-nodes"), std::string::npos) << r.err;
  }
  EXPECT_NE(Run_Tool({"solve", "--help"}).out.find("--max-nodes"), std::string::npos);
}

TEST(NodeLimit, SolvesPastThreeHundredFacilitiesAndNodes) {
  // More facilities than the default tables hold: every node-indexed array must follow the load.
  const auto r =
      Run_Tool({"solve", "--metric", "euclidean", "--demand", Grid_File(400), "--max-nodes", "400",
                "--model", "p-median", "--facilities", "390", "--algorithm", "myopic", "--json"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  const auto sites = j["facilities"].get<std::vector<int>>();
  ASSERT_EQ(sites.size(), 390u);
  EXPECT_GT(sites.back(), 300);
  // Ten nodes are left unserved by a site of their own; each is at least 5 from its nearest.
  EXPECT_GE(j["weighted_distance"].get<double>(), 10 * 5.0);
}

}  // namespace
}  // namespace locavant::cli
