// Data at the edges of what the files can hold: solved right at the largest distance, refused
// at load (file, line, field) beyond it and wherever the models cannot work soundly; and every
// search ends, P equal to the number of sites included.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/types.h"
#include "tests/locavant_cli/tool_run.h"

namespace locavant::cli {
namespace {

using tool_test::Result;

// Folder of the sample data, from the SUITE_SAMPLES_DIR macro; sample paths below are formed by
// appending "/" and the file name.
const std::string kSamples = SUITE_SAMPLES_DIR;

// Every file goes into the system temporary folder with the prefix "edge_data_", so a case named
// "fixed.euc" is written as edge_data_fixed.euc, which is the name the expected refusal messages
// quote.
std::string Temp(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("edge_data_" + name)).string();
}

// Binary mode keeps the "\r\n" endings exactly as written. The temporary stream is flushed and
// closed at the end of the statement, before the path is returned and handed to the tool.
std::string Write(const std::string& name, const std::string& text) {
  const std::string path = Temp(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// A trailing '\r' is dropped from each line, so the CRLF sample files give bare numbers to
// std::stoll and bare fields to the istringstream parsing below.
std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The facilities of a --json answer, as printed.
std::string Facilities(const std::string& json) {
  // Cuts from the "facilities": key through the first ']' after it, so two answers compare equal
  // only when their printed lists match character for character. An answer without the key gives
  // "".
  const std::size_t at = json.find("\"facilities\":");
  if (at == std::string::npos) return "";
  return json.substr(at, json.find(']', at) - at + 1);
}

// P equals the number of sites, so there is only one possible selection. The test checks that the
// genetic search returns and reports all 25 open rather than running on.
TEST(EdgeData, GeneticSearchEndsWithEverySiteOpen) {
  const Result r = tool_test::Run_Tool({"solve", "--metric", "euclidean", "--demand",
                                        kSamples + "/city25.euc", "--model", "p-median",
                                        "--algorithm", "genetic", "--facilities", "25", "--json"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  EXPECT_NE(r.out.find("\"numb_open\": 25"), std::string::npos) << r.out;
}

// Each case writes a node file, and a distance file when one is given. It expects the
// unusable-file exit code and a message that names the file, the line and, for node files, the
// field.
TEST(EdgeData, ValuesTheModelsCannotUseAreRefusedAtLoad) {
  struct Case {
    const char* name;
    const char* metric;
    std::string demand;     // node file text
    std::string distances;  // distance file text, empty to compute
    const char* message;
  };
  const std::string two = "1 0 0 10 10 5\r\n2 3 4 10 10 5\r\n";
  const std::string negative_fixed = "1 0 0 10 10 5\r\n2 3 4 10 10 -4000\r\n";
  const std::vector<Case> cases = {
      {"fixed.euc", "euclidean", negative_fixed, "",
       "Cannot read field 6 (fixed cost) on line 2 of file [edge_data_fixed.euc]: \"-4000\" is "
       "negative (fixed costs are 0 or more)"},
      {"negdist.net", "network", two, "0\r\n-12\r\n12\r\n0\r\n",
       "Cannot read line 2 of file [edge_data_negdist.net.ned]: \"-12\" is negative (distances "
       "are 0 or more)"},
      {"bigdist.net", "network", two, "0\r\n2147483647\r\n5\r\n0\r\n",
       "Cannot read line 2 of file [edge_data_bigdist.net.ned]: \"2147483647\" is out of range "
       "(distances are 0 to 2147483646)"},
      {"lat.grt", "great-circle", "1 10 132 10 10 5\r\n2 3 4 10 10 5\r\n", "",
       "Cannot read field 3 (y coordinate) on line 1 of file [edge_data_lat.grt]: \"132\" is out "
       "of range (latitudes are -90 to 90)"},
      {"lon.grt", "great-circle", "1 10 10 10 10 5\r\n2 -500 4 10 10 5\r\n", "",
       "Cannot read field 2 (x coordinate) on line 2 of file [edge_data_lon.grt]: \"-500\" is out "
       "of range (longitudes are -180 to 180)"},
      {"far.euc", "euclidean", "1 0 0 10 10 5\r\n2 0 1e300 10 10 5\r\n", "",
       "Cannot use the coordinates of node 2 (line 2 of file [edge_data_far.euc]): its distance "
       "to node 1 (line 1 of file [edge_data_far.euc]) is 1e+300, above the largest distance "
       "2147483646"},
      {"over.mad", "manhattan", "1 -1.2e9 0 10 10 5\r\n2 1e9 1 10 10 5\r\n", "",
       "its distance to node 1 (line 1 of file [edge_data_over.mad]) is 2.2e+09, above the largest "
       "distance 2147483646"},
  };
  // Every case runs the p-median exchange with one facility. Only the load is expected to fail, so
  // the run never gets past reading the files.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string demand = Write(c.name, c.demand);
    std::vector<std::string> args = {"solve",    "--metric",     c.metric,   "--demand",
                                     demand,     "--model",      "p-median", "--algorithm",
                                     "exchange", "--facilities", "1"};
    // The distance file is named after the node file plus ".ned", which matches the names quoted
    // in the network messages, such as edge_data_negdist.net.ned.
    if (!c.distances.empty()) {
      args.push_back("--distances");
      args.push_back(Write(std::string(c.name) + ".ned", c.distances));
    }
    const Result r = tool_test::Run_Tool(args);
    EXPECT_EQ(r.code, kExitUnusableFile) << r.err;
    // A substring search, so the expected text may sit inside a longer error with a prefix or
    // trailing context.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(EdgeData, DistancesUpToTheLargestAreSolvedAsTheSmallOnes) {
  // roads8 with every distance and fixed cost scaled so that the largest distance (51) becomes
  // 2147483622, just below the limit: every model finds the facilities of the unscaled data.
  constexpr long long kScale = suite::kLargestDistance / 51;
  std::ostringstream dist, nodes;
  for (const std::string& line : Lines(kSamples + "/roads8.ned"))
    dist << std::stoll(line) * kScale << "\r\n";
  // The first six fields are read as words, and getline keeps the rest of the line, the name with
  // its leading space, unchanged. Only the fixed cost is scaled; coordinates and demands are
  // copied as text.
  for (const std::string& line : Lines(kSamples + "/roads8.net")) {
    std::istringstream in(line);
    std::string id, x, y, d1, d2, cost, name;
    in >> id >> x >> y >> d1 >> d2 >> cost;
    std::getline(in, name);
    nodes << id << ' ' << x << ' ' << y << ' ' << d1 << ' ' << d2 << ' '
          << std::stoll(cost) * kScale << name << "\r\n";
  }
  const std::string scaled_net = Write("scaled.net", nodes.str());
  const std::string scaled_ned = Write("scaled.ned", dist.str());
  // The coverage radius is scaled like the distances: 20 × 42107522 = 842150440 for the large run,
  // against "20" for the small one.
  const std::string coverage = std::to_string(20 * kScale);
  // Each row is model, algorithm, then options. "C" stands for the coverage radius of whichever
  // data set is run. The fixed-charge rows pass "-1" facilities as is.
  const std::vector<std::vector<std::string>> runs = {
      {"max-covering", "greedy", "--facilities", "2", "--coverage", "C"},
      {"max-covering", "lagrangian", "--facilities", "2", "--coverage", "C"},
      {"p-median", "myopic", "--facilities", "2"},
      {"p-median", "exchange", "--facilities", "2"},
      {"p-median", "neighborhood", "--facilities", "2"},
      {"p-median", "lagrangian", "--facilities", "2"},
      {"p-median", "genetic", "--facilities", "2"},
      {"fixed-charge", "add", "--facilities", "-1"},
      {"fixed-charge", "drop", "--facilities", "-1"},
      {"fixed-charge", "lagrangian", "--facilities", "-1"},
      {"set-covering", "lagrangian", "--coverage", "C"},
      {"p-center", "lagrangian", "--facilities", "2"},
      {"partial-set-covering", "lagrangian", "--coverage", "C", "--cover-fraction", "0.5"},
      {"partial-p-center", "lagrangian", "--facilities", "2", "--cover-fraction", "0.5"},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run[0] + " " + run[1]);
    // Builds the same command for either data set, so the two runs of a row differ only in their
    // files and coverage.
    auto args = [&](const std::string& net, const std::string& ned, const std::string& cover) {
      std::vector<std::string> a = {"solve", "--metric",    "network", "--demand",
                                    net,     "--distances", ned,       "--model",
                                    run[0],  "--algorithm", run[1],    "--json"};
      // Options start at index 2, after model and algorithm; each "C" is swapped for the given
      // radius.
      for (std::size_t k = 2; k < run.size(); ++k) a.push_back(run[k] == "C" ? cover : run[k]);
      return a;
    };
    const Result small =
        tool_test::Run_Tool(args(kSamples + "/roads8.net", kSamples + "/roads8.ned", "20"));
    const Result large = tool_test::Run_Tool(args(scaled_net, scaled_ned, coverage));
    // An ASSERT inside the loop ends the whole test, so later runs are skipped once one run fails
    // to exit normally.
    ASSERT_EQ(small.code, kExitOk) << small.err;
    ASSERT_EQ(large.code, kExitOk) << large.err;
    // Only the facility lists are compared, because objective values in the large run are scaled
    // by kScale.
    EXPECT_EQ(Facilities(large.out), Facilities(small.out));
  }
}

}  // namespace
}  // namespace locavant::cli

namespace locavant::cli {
namespace {

// The 25-site Euclidean sample used by every EdgeOptions case.
const std::string kCity = std::string(SUITE_SAMPLES_DIR) + "/city25.euc";

// Builds a solve command on city25 for the given model and algorithm, then appends the extra
// options in order.
std::vector<std::string> City_Solve(const std::string& model, const std::string& algorithm,
                                    std::vector<std::string> more) {
  std::vector<std::string> a = {"solve",   "--metric", "euclidean",   "--demand", kCity,
                                "--model", model,      "--algorithm", algorithm};
  a.insert(a.end(), more.begin(), more.end());
  return a;
}

TEST(EdgeOptions, RefusedRunsWriteNothingAndNameTheOptionAndTheReportsTheyHave) {
  // These are the output paths that a refused run must leave absent.
  const std::string sol = Temp("refused.SOL"), geo = Temp("refused.geojson");
  const std::string png = Temp("refused.png"), tra = Temp("refused.tra");
  const std::vector<std::string> files = {"--save-solution", sol, "--save-geojson", geo,
                                          "--plot",          png};
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Appends the solution, GeoJSON and plot outputs to a command, so each refusal is also checked
  // for writing nothing.
  const auto with_files = [&](std::vector<std::string> a) {
    a.insert(a.end(), files.begin(), files.end());
    return a;
  };
  const std::vector<Case> cases = {
      {with_files(City_Solve("p-median", "exchange",
                             {"--facilities", "3", "--report", "cover-lists 999"})),
       "--report: node 999 is not a node of the problem (1..25)"},
      {with_files(
           City_Solve("p-median", "exchange", {"--facilities", "3", "--report", "utilization 26"})),
       "--report: node 26 is not a node of the problem (1..25)"},
      {with_files(City_Solve("p-median", "exchange", {"--facilities", "3", "--report", "ga"})),
       "--report: this run has no report \"ga\"; its reports: basic, location"},
      {with_files(
           City_Solve("p-median", "lagrangian", {"--facilities", "3", "--report", "ilm-costs"})),
       "--report: this run has no report \"ilm-costs\""},
      {{"tradeoff", "--metric", "euclidean", "--demand", kCity, "--model", "p-median",
        "--algorithm", "myopic", "--save-tradeoff", tra, "--plot", png, "--report",
        "cover-lists 999"},
       "--report: node 999 is not a node of the problem (1..25)"},
      {with_files(
           City_Solve("p-center", "lagrangian", {"--facilities", "2", "--upper-estimate", "0"})),
       "--upper-estimate: Invalid Distance.  Must be >= 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Outputs are removed before each run, so the existence checks below see only what this run
    // wrote.
    for (const std::string& f : {sol, geo, png, tra}) std::filesystem::remove(f);
    const Result r = tool_test::Run_Tool(c.args);
    EXPECT_EQ(r.code, kExitUsage);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    for (const std::string& f : {sol, geo, png, tra}) EXPECT_FALSE(std::filesystem::exists(f)) << f;
  }
}

// A missing directory component, a directory and a FIFO are each given as the input file or the
// GeoJSON output. The solution file, requested before the GeoJSON, must still not exist
// afterwards.
TEST(EdgeOptions, UnusablePathsGiveTheSharedCodeAndWordsBeforeAnythingIsWritten) {
  const std::string dir = Temp("folder");
  const std::string fifo = Temp("fifo");
  const std::string sol = Temp("written.SOL");
  std::filesystem::create_directories(dir);
  std::filesystem::remove(fifo);
  // mkfifo is POSIX. The FIFO exists on disk but is not a regular file, which the loader and
  // writer must both refuse.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string demand, geojson, message;
  };
  const std::string geo = Temp("paths.geojson");
  for (const Case& c : {
           Case{dir, geo, "File [" + dir + "] is a directory, not a file"},
           Case{fifo, geo, "File [" + fifo + "] is not a regular file"},
           Case{kCity, dir, "Cannot write file [" + dir + "]: it is a directory"},
           Case{kCity, fifo, "Cannot write file [" + fifo + "]: it is not a regular file"},
           Case{kCity, dir + "/none/x.geojson",
                "Cannot write file [" + dir + "/none/x.geojson]: folder [" + dir +
                    "/none] does not exist"},
       }) {
    SCOPED_TRACE(c.message);
    std::filesystem::remove(sol);
    const Result r = tool_test::Run_Tool({"solve", "--metric", "euclidean", "--demand", c.demand,
                                          "--model", "p-median", "--facilities", "2",
                                          "--save-solution", sol, "--save-geojson", c.geojson});
    EXPECT_EQ(r.code, kExitUnusableFile);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // Even when only the GeoJSON path is unusable, no solution file appears, so all paths are
    // checked before any output is written.
    EXPECT_FALSE(std::filesystem::exists(sol));
  }
}

}  // namespace
}  // namespace locavant::cli
