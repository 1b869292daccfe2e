/*
 * Drives the info subcommand in-process through a Tool built fresh for each call, capturing
 * standard output and standard error as strings. The tests check the exact text report for a
 * network sample, the key order and values of the JSON form, and the exit code and error wording
 * for each usage error (1) and unusable file (2). They also check that distances saved with
 * --save-distances load back to the same largest distance. Samples come from the build's samples
 * folder, and temporary files go under the system temp directory and are removed at the end.
 */
#include "locavant/cli/info_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/text_file.h"
#include "locavant/cli/cli_output.h"

namespace locavant::cli {
namespace {

namespace fs = std::filesystem;
// SUITE_SAMPLES_DIR comes from the build; the trailing slash lets a bare file name be appended, as
// in kSamples + "roads8.net".
const std::string kSamples = std::string(SUITE_SAMPLES_DIR) + "/";

// Exit code and the full text written to each stream, so a test can compare whole outputs or
// search them for a fragment.
struct Result {
  int code;
  std::string out, err;
};

// Runs the tool in-process as `locavant-cli ARGS...`.
Result Run_Tool(const std::vector<std::string>& args) {
  // Both streams are in-memory buffers, so nothing reaches the console and each call starts from
  // empty output.
  std::ostringstream out, err;
  Tool tool(out, err);
  // The tool and its registration are rebuilt on every call, so no state carries over from one run
  // to the next.
  Register_Info(tool);
  const int code = tool.Run(args);
  return {code, out.str(), err.str()};
}

TEST(InfoCommand, TextReport) {
  const auto r = Run_Tool({"info", "--metric", "network", "--demand", kSamples + "roads8.net",
                           "--distances", kSamples + "roads8.ned", "--coverage", "20"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "Metric:            network\n"
            "Demand file:       roads8.net\n"
            "Distance file:     roads8.ned\n"
            "Demand nodes:      8\n"
            "Total nodes:       8\n"
            "Names:             yes\n"
            "Total demand:      335\n"
            "Largest distance:  51\n"
            "Coverage distance: 20\n"
            "Cover list length: 38\n"
            "Dominated sites:   1 2 4 6 8\n");
  // The largest distance also goes to standard error as a message line on a successful run, while
  // the report itself stays on standard output.
  EXPECT_EQ(r.err, "message: Largest distance = 51\n");
}

TEST(InfoCommand, JsonKeysAndMessages) {
  const auto r = Run_Tool({"info", "--metric=E", "--demand", kSamples + "circle10.euc",
                           "--circle-points", "--weight", "0.5", "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // ordered_json keeps the keys in the order the tool wrote them, which the key-list comparison
  // below depends on; plain json would sort them alphabetically.
  const auto j = nlohmann::ordered_json::parse(r.out);
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  // No coverage keys appear because this run gives no --coverage; the second run below adds one
  // and gets them.
  EXPECT_EQ(keys, (std::vector<std::string>{"metric", "demand_nodes", "total_nodes", "names",
                                            "total_demand", "largest_distance", "messages"}));
  EXPECT_EQ(j["metric"], "euclidean");
  EXPECT_EQ(j["demand_nodes"], 10);
  EXPECT_GT(j["total_nodes"].get<int>(), 10);
  // With --circle-points the total goes past the 10 demand nodes; only the range 11..175 is fixed,
  // not an exact count.
  EXPECT_LE(j["total_nodes"].get<int>(), 175);
  EXPECT_EQ(j["names"], false);
  EXPECT_EQ(j["total_demand"], 525.0);  // W = 0.5 blends the two demand columns
  const auto& m = j["messages"];
  // The confirmation about saving distances comes first, then the largest-distance message, whose
  // number must match the JSON field.
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0]["kind"], "confirmation");
  EXPECT_EQ(m[0]["text"], "Do you want to save distances?");
  EXPECT_EQ(m[1]["kind"], "message");
  EXPECT_EQ(m[1]["text"], "Largest distance = " + std::to_string(j["largest_distance"].get<int>()));

  const auto c = Run_Tool({"info", "--metric", "euclidean", "--demand", kSamples + "city25.euc",
                           "--coverage", "20", "--json"});
  ASSERT_EQ(c.code, 0) << c.err;
  const auto k = nlohmann::json::parse(c.out);
  EXPECT_EQ(k["coverage_distance"], 20.0);
  EXPECT_GT(k["cover_list_length"].get<int>(), 25);  // every town covers at least itself
  const auto dominated = k["dominated_sites"].get<std::vector<int>>();
  // Dominated sites are listed in ascending order, and fewer than all 25 towns may be dominated.
  EXPECT_TRUE(std::is_sorted(dominated.begin(), dominated.end()));
  EXPECT_LT(dominated.size(), 25u);
}

TEST(InfoCommand, ExitCodes) {
  const fs::path dir = fs::temp_directory_path() / "info_test_exit_codes";
  fs::create_directories(dir);
  const auto write = [&](const std::string& name, const std::string& content) {
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  };
  std::string many;
  // 301 nodes, all at the origin, to trigger the "Too Many Nodes" error; only the count matters.
  for (int k = 1; k <= 301; ++k) many += std::to_string(k) + " 0 0 1 1 0\r\n";
  const auto big = write("big.euc", many);
  const auto bad = write("bad.euc", "1 0 0 1 1 0\r\n2 x 0 1 1 0\r\n");
  // Only two distances, too few for the eight roads8 nodes, so the load fails on the count.
  const auto short_ned = write("short.ned", "0\r\n1\r\n");
  const std::string city = kSamples + "city25.euc";
  const std::string roads = kSamples + "roads8.net";

  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err_part;
  };
  // Exit 1 marks errors in the arguments and exit 2 a file that cannot be used; err_part is a
  // fragment to find, and the empty fragment always matches because find("") returns 0.
  const Case cases[] = {
      {{"info", "--help"}, 0, ""},
      {{}, 1, "subcommand"},
      {{"info", "--demand", city}, 1, "--metric"},
      {{"info", "--metric", "polar", "--demand", city}, 1, "unknown metric"},
      {{"info", "--metric", "network", "--demand", roads}, 1, "distance file"},
      {{"info", "--metric", "E", "--demand", city, "--weight", "1.5"}, 1, "--weight"},
      {{"info", "--metric", "E", "--demand", city, "--kilometers"}, 1, "--kilometers"},
      {{"info", "--metric", "E", "--demand", city, "--coverage", "far"}, 1, "--coverage"},
      {{"info", "--metric", "E", "--demand", city, "--circle-points"}, 2, "Circle points"},
      {{"info", "--metric", "E", "--demand", (dir / "none.euc").string()}, 2, "does not exist"},
      {{"info", "--metric", "E", "--demand", big}, 2, "Too Many Nodes in the file"},
      {{"info", "--metric", "E", "--demand", bad},
       2,
       "Cannot read field 2 (x coordinate) on line 2 of file [bad.euc]"},
      {{"info", "--metric", "N", "--demand", roads, "--distances", short_ned},
       2,
       "Number of Distances Incompatible with Input Files"},
  };
  for (const auto& c : cases) {
    const auto r = Run_Tool(c.args);
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    EXPECT_EQ(r.code, c.code) << joined << "\n" << r.err;
    EXPECT_NE(r.err.find(c.err_part), std::string::npos) << joined << "\n" << r.err;
    // A failed run must write nothing to standard output, so a partial report never mixes with an
    // error.
    if (c.code != 0) {
      EXPECT_EQ(r.out, "") << joined;
    }
  }
  // The help text must advertise --save-distances, which the next test exercises.
  EXPECT_NE(Run_Tool({"info", "--help"}).out.find("--save-distances"), std::string::npos);
  fs::remove_all(dir);
}

TEST(InfoCommand, SavedDistancesReadBackTheSame) {
  const fs::path dir = fs::temp_directory_path() / "info_test_save";
  fs::create_directories(dir);
  const std::string saved = (dir / "plains15.grd").string();
  const auto a = Run_Tool({"info", "--metric", "great-circle", "--demand",
                           kSamples + "plains15.grt", "--save-distances", saved, "--json"});
  ASSERT_EQ(a.code, 0) << a.err;
  const auto lines = suite::Read_Text_Lines(saved);
  // Read_Text_Lines gives a result that tests false when the file cannot be read; the assertion
  // guards the dereference on the next line.
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->size(), 225u);
  // The second run reads the saved file through --distances instead of computing distances, so
  // equal largest distances show the round trip kept the values.
  const auto b = Run_Tool({"info", "--metric", "great-circle", "--demand",
                           kSamples + "plains15.grt", "--distances", saved, "--json"});
  ASSERT_EQ(b.code, 0) << b.err;
  EXPECT_EQ(nlohmann::json::parse(a.out)["largest_distance"],
            nlohmann::json::parse(b.out)["largest_distance"]);
  // Saving over a folder is refused before the load, in the words every tool uses.
  const auto c = Run_Tool({"info", "--metric", "G", "--demand", kSamples + "plains15.grt",
                           "--save-distances", dir.string()});
  // Exit 2 and the shared "it is a directory" wording, with no JSON because the run stops first.
  EXPECT_EQ(c.code, 2);
  EXPECT_NE(c.err.find("Cannot write file [" + dir.string() + "]: it is a directory"),
            std::string::npos);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace locavant::cli
