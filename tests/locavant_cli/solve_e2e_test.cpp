// End-to-end runs of locavant-cli solve on the bundled samples: the text of every model with its
// heuristics and the exact solver against golden files, the JSON answers re-checked from the
// distances, usage and input errors, and the solution file read back as an initial solution.
//
// Set SUITE_UPDATE_GOLDEN=1 to rewrite the golden files from the current output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "common/recording.h"
#include "locavant/cli/data_options.h"
#include "locavant/cli/solve_command.h"
#include "locavant/problem/problem.h"
#include "tests/support/golden.h"
#include "tests/support/objective.h"

namespace locavant::cli {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;
using nlohmann::json;

// Directory of the sample data files, taken from the build's SUITE_SAMPLES_DIR macro, with a
// trailing slash so names can be appended.
const std::string kSamples = std::string(SUITE_SAMPLES_DIR) + "/";
// Golden text files live beside this test, under locavant_cli/golden.
const fs::path kGolden = fs::path(SUITE_TEST_DIR) / "locavant_cli" / "golden";

// What one run returns: the exit code and the captured standard output and standard error.
struct Result {
  int code;
  std::string out, err;
};

// Each call builds a fresh Tool over in-memory streams with only the solve command registered, so
// no state carries over between runs. "solve" is prepended here, so callers pass options only.
Result Solve(Args args) {
  std::ostringstream out, err;
  Tool tool(out, err);
  Register_Solve(tool);
  args.insert(args.begin(), "solve");
  const int code = tool.Run(args);
  return {code, out.str(), err.str()};
}

// City25 with the Euclidean metric; the metric and demand pairs always take the first four places,
// so the model value lands at index 5.
Args City(Args more) {
  Args a = {"--metric", "euclidean", "--demand", kSamples + "city25.euc"};
  a.insert(a.end(), more.begin(), more.end());
  return a;
}
// The Plains sample uses the great-circle metric and has the same four-entry layout as City.
Args Plains(Args more) {
  Args a = {"--metric", "great-circle", "--demand", kSamples + "plains15.grt"};
  a.insert(a.end(), more.begin(), more.end());
  return a;
}
// The network metric needs a separate distance file besides the demand file.
Args Roads(Args more) {
  Args a = {"--metric",    "network",
            "--demand",    kSamples + "roads8.net",
            "--distances", kSamples + "roads8.ned"};
  a.insert(a.end(), more.begin(), more.end());
  return a;
}

// The problem as the tool loads it, for checking answers without the solvers.
std::unique_ptr<Problem> Load(const Args& data) {
  // Steps through the arguments in option/value pairs and keeps only the three data options. This
  // works because those options come first; value-less flags such as --json appear only after
  // them.
  DataOptions d;
  for (std::size_t k = 0; k + 1 < data.size(); k += 2) {
    if (data[k] == "--metric") d.metric = data[k + 1];
    if (data[k] == "--demand") d.demand = data[k + 1];
    if (data[k] == "--distances") d.distances = data[k + 1];
  }
  auto p = std::make_unique<Problem>();
  suite::RecordingDialogs dialogs;
  // EXPECT rather than ASSERT because the helper returns a value; a failed load is recorded, but
  // the problem is still returned.
  EXPECT_EQ(Load_Problem(d, *p, dialogs), kExitOk);
  return p;
}

// The run's time is the only line that changes from run to run.
std::string Mask_Time(const std::string& text) {
  std::istringstream in(text);
  std::string line, masked;
  while (std::getline(in, line)) {
    if (line.rfind("Seconds:", 0) == 0) line = "Seconds:           (masked)";
    masked += line + '\n';
  }
  return masked;
}

// Standard output with the time masked, then a separator, then standard error, are compared with
// golden/<name>.txt. The golden names pair the short model names with the long ones: C
// max-covering, M p-median, F fixed-charge, & partial set covering, % partial p-center.
TEST(SolveEndToEnd, TextOfEveryModelMatchesGolden) {
  struct Run {
    const char* golden;
    Args args;
  };
  const Run runs[] = {
      {"max_covering_greedy",
       City({"--model", "max-covering", "--coverage", "20", "--facilities", "3"})},
      {"max_covering_substitution",
       City({"--model", "C", "--algorithm", "substitution", "--exchange-every-iteration",
             "--coverage", "15", "--facilities", "4", "--cost-per-mile", "2"})},
      {"max_covering_lagrangian", City({"--model", "C", "--algorithm", "lagrangian", "--coverage",
                                        "20", "--facilities", "3"})},
      {"p_median_neighborhood", Plains({"--model", "p-median", "--algorithm", "neighborhood",
                                        "--exchange-when", "last", "--facilities", "3"})},
      {"p_median_lagrangian",
       Plains({"--model", "M", "--algorithm", "lagrangian", "--facilities", "3"})},
      {"fixed_charge_drop_exchange",
       City({"--model", "fixed-charge", "--algorithm", "exchange", "--first", "drop",
             "--facilities", "-1", "--cost-per-mile", "0.5"})},
      {"fixed_charge_lagrangian",
       City({"--model", "F", "--algorithm", "lagrangian", "--facilities", "-1"})},
      {"set_covering", Roads({"--model", "set-covering", "--coverage", "15"})},
      {"p_center", City({"--model", "p-center", "--facilities", "3", "--upper-estimate", "20",
                         "--lower-estimate", "10"})},
      {"partial_set_covering",
       City({"--model", "&", "--coverage", "20", "--cover-fraction", "0.8"})},
      {"partial_p_center_weighted",
       Plains({"--model", "%", "--facilities", "2", "--nodes-to-cover", "12", "--weighted",
               "--upper-estimate", "400000", "--lower-estimate", "0"})},
      {"ilm_lagrangian",
       City({"--model", "ilm", "--facilities", "-1", "--plants", "3,7", "--set",
             "DEMAND_PER_POP=0.01", "--set", "SHIP_MILEAGE=1", "--set", "DELIVERY_RATE=0.1",
             "--report", "ilm-costs,ilm-parameters,ilm-orders"})},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.golden);
    const Result r = Solve(run.args);
    // ASSERT ends the test at the first failing run, before any golden file is compared for it.
    ASSERT_EQ(r.code, kExitOk) << r.err;
    const std::string text =
        Mask_Time(r.out) + "--- standard error ---\n" + r.err;  // messages and notes
    test_support::Expect_Golden(kGolden / (std::string(run.golden) + ".txt"), text);
  }
}

// For each demand node 1..NUMB_DEMANDS (1-based), takes the distance to its nearest open site,
// then returns the largest of these. For example, nearest distances 3, 7 and 5 give 7. With no
// open sites every nearest distance stays INT32_MAX.
int Farthest_Nearest(const Problem& p, const std::vector<int>& open) {
  int worst = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    int nearest = INT32_MAX;
    for (int f : open) nearest = std::min(nearest, p.DIST[i][f]);
    worst = std::max(worst, nearest);
  }
  return worst;
}

// The objectives, coverage and bounds in each exact run's JSON are recomputed from the loaded
// distances and compared with the reported values.
TEST(SolveEndToEnd, JsonAnswersOfExactRunsCheckThemselves) {
  const Args runs[] = {
      City({"--model", "C", "--algorithm", "lagrangian", "--coverage", "20", "--facilities", "4"}),
      Plains({"--model", "M", "--algorithm", "lagrangian", "--facilities", "4"}),
      City({"--model", "F", "--algorithm", "lagrangian", "--facilities", "-1", "--cost-per-mile",
            "0.25"}),
      City({"--model", "S", "--coverage", "25"}),
      City({"--model", "P", "--facilities", "4"}),
      City({"--model", "&", "--coverage", "20", "--cover-fraction", "0.75"}),
      City({"--model", "%", "--facilities", "3", "--cover-fraction", "0.9"}),
  };
  // Both key lists are sorted before comparing, so this checks the key set but not the key order;
  // solve_test.cpp checks the order.
  const std::vector<std::string> keys = {
      "model",        "algorithm",         "numb_open",        "facilities",
      "assignments",  "weighted_distance", "average_distance", "covered_demand",
      "total_demand", "coverage_distance", "total_cost",       "best_ub",
      "best_lb",      "lag_iterations",    "bb_nodes",         "seconds",
      "stopped",      "messages",          "diagnosis"};
  for (Args args : runs) {
    // Index 5 is the model value, because City and Plains put four data entries and "--model"
    // before it.
    const std::string model = args[5];
    SCOPED_TRACE(model);
    args.push_back("--json");
    const Result r = Solve(args);
    ASSERT_EQ(r.code, kExitOk) << r.err;
    // A successful JSON run writes nothing to standard error.
    EXPECT_EQ(r.err, "");
    const json j = json::parse(r.out);
    std::vector<std::string> got;
    for (const auto& [k, v] : j.items()) got.push_back(k);
    std::sort(got.begin(), got.end());
    auto want = keys;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);

    auto p = Load(args);
    const auto open = j["facilities"].get<std::vector<int>>();
    ASSERT_FALSE(open.empty());
    EXPECT_TRUE(std::is_sorted(open.begin(), open.end()));
    EXPECT_EQ(j["numb_open"], open.size());
    const auto assigned = j["assignments"].get<std::vector<int>>();
    // Assignments are indexed by demand node minus one, so node i is at assigned[i - 1].
    ASSERT_EQ(assigned.size(), static_cast<std::size_t>(p->NUMB_DEMANDS));
    for (int i = 1; i <= p->NUMB_DEMANDS; ++i)
      EXPECT_TRUE(std::binary_search(open.begin(), open.end(), assigned[i - 1])) << i;
    // The JSON distance is in input units and is multiplied by 10000 before it is assigned, so 20
    // becomes 200000; runs without a coverage distance keep the problem's own value.
    if (!j["coverage_distance"].is_null())
      p->COVERAGE_DISTANCE = std::llround(j["coverage_distance"].get<double>() * 10000);
    const long double covered = test_support::Covered_By(*p, open);
    const long double total = test_support::Weighted_Distance(*p, open);
    EXPECT_DOUBLE_EQ(j["weighted_distance"].get<double>(), static_cast<double>(total));
    EXPECT_DOUBLE_EQ(j["covered_demand"].get<double>(), static_cast<double>(covered));
    EXPECT_GE(j["lag_iterations"].get<int>(), 0);
    EXPECT_GE(j["bb_nodes"].get<int>(), 1);

    const double demand = j["total_demand"].get<double>();
    // For the three Lagrangian runs, best_lb must not exceed the recomputed objective and best_ub
    // must not fall below it, each within 1e-6. The objective is the covered demand for C and the
    // weighted distance for M.
    if (model == "C" || model == "M" || model == "F") {
      double objective = j["weighted_distance"].get<double>();
      if (model == "C") objective = j["covered_demand"].get<double>();
      if (model == "F") {
        long double fixed = 0;
        for (int f : open) fixed += p->NODE[f].FIXED_COST;
        // The fixed-charge cost is the sum of the open sites' fixed costs plus 0.25 times the
        // weighted distance; 0.25 is the --cost-per-mile of that run.
        objective = static_cast<double>(fixed + 0.25L * total);
        EXPECT_DOUBLE_EQ(j["total_cost"].get<double>(), objective);
      }
      EXPECT_LE(j["best_lb"].get<double>(), objective + 1e-6);
      EXPECT_GE(j["best_ub"].get<double>(), objective - 1e-6);
      // F chooses its own count (--facilities -1), so only C and M are held to 4.
      if (model != "F") {
        EXPECT_EQ(j["numb_open"], 4);
      }
    } else {
      // Runs that are not Lagrangian report null for both bounds.
      EXPECT_TRUE(j["best_ub"].is_null() && j["best_lb"].is_null());
    }
    if (model == "S") {
      EXPECT_EQ(covered, p->TOTAL_DEMAND);
    }
    if (model == "&") {
      // With a total demand of 1000, for example, the partial cover must reach at least 750.
      EXPECT_GE(covered, std::ceil(0.75 * demand));
    }
    if (model == "P") {
      // The smallest whole distance within which the facilities cover every demand node.
      EXPECT_EQ(j["numb_open"], 4);
      // The reported coverage distance must equal the largest nearest-site distance of the chosen
      // sites.
      EXPECT_EQ(j["coverage_distance"].get<double>(), Farthest_Nearest(*p, open));
    }
    if (model == "%") {
      EXPECT_GE(covered, std::ceil(0.9 * demand));
    }
  }
}

// Each case sets the exit code and a piece of standard error it expects; an empty piece always
// matches, so such cases check only the code.
TEST(SolveEndToEnd, UsageErrorsAndUnusableInput) {
  struct Case {
    Args args;
    int code;
    const char* err_part;
  };
  const Case cases[] = {
      {City({"--model", "M", "--cover-fraction", "0.5"}), kExitUsage,
       "applies to the partial models only"},
      {City({"--model", "&", "--coverage", "20"}), kExitUsage,
       "needs --cover-fraction or --nodes-to-cover"},
      {City({"--model", "&", "--cover-fraction", "0.5", "--nodes-to-cover", "3"}), kExitUsage,
       "excludes"},
      {City({"--model", "&", "--coverage", "20", "--cover-fraction", "0"}), kExitUsage,
       "Invalid fraction.  Must have 0 < X <= 1"},
      {City({"--model", "%", "--facilities", "2", "--cover-fraction", "1.5"}), kExitUsage,
       "Invalid fraction.  Must have 0 < X <= 1"},
      {City({"--model", "&", "--coverage", "20", "--cover-fraction", "half"}), kExitUsage,
       "Invalid numeric input"},
      {City({"--model", "&", "--coverage", "20", "--nodes-to-cover", "26"}), kExitUsage,
       "Invalid number of nodes to cover.  Must have 1 <= X <= 25"},
      {City({"--model", "P", "--facilities", "2", "--upper-estimate", "50", "--lower-estimate",
             "60"}),
       kExitUsage, "Invalid Distance.  Must be <= 49"},
      {City({"--model", "P", "--facilities", "2", "--upper-estimate", "-5"}), kExitUsage,
       "Invalid numeric input"},
      {City({"--model", "P", "--facilities", "26"}), kExitUsage,
       "Invalid number of facilities to locate.  Must have 1 <= X <= 25"},
      {City({"--model", "M", "--upper-estimate", "5"}), kExitUsage,
       "applies to the center models only"},
      {City({"--model", "P", "--weighted"}), kExitUsage, "partial-p-center model only"},
      {City({"--model", "ilm", "--plants", "1,26"}), kExitUsage,
       "\"26\" is not a demand node (1..25)"},
      {City({"--model", "M", "--plants", "1"}), kExitUsage, "applies to the ilm model only"},
      {City({"--model", "ilm", "--set", "KOVEX_MAX_FAIL=5000"}), kExitUsage,
       "Invalid Parameter Value.  Must have 1 <= X <= 1201"},
      {City({"--model", "M", "--save-map", "/nonexistent-dir/x.MAP"}), kExitUnusableFile,
       "Cannot write file [/nonexistent-dir/x.MAP]: folder [/nonexistent-dir] does not exist"},
      {City({"--model", "M", "--algorithm", "lagrangian", "--save-tradeoff", "x.MED"}),
       kExitUnusableFile, "TRADEOFF CURVE DOES NOT EXIST...SORRY"},
      {City({"--model", "S", "--algorithm", "greedy", "--coverage", "20"}), kExitUsage,
       "does not solve the set-covering model"},
      {{"--metric", "euclidean", "--demand", kSamples + "missing.euc", "--model", "M"},
       kExitUnusableFile,
       "does not exist"},
      {City({"--model", "M", "--initial", kSamples + "roads8.ned"}), kExitUnusableFile, ""},
      {City({"--model", "M", "--save-solution", "/nonexistent-dir/x.SOL"}), kExitUnusableFile,
       "Cannot write file [/nonexistent-dir/x.SOL]: folder [/nonexistent-dir] does not exist"},
      {City({"--model", "S"}), kExitUsage, "the set-covering model needs a coverage distance"},
  };
  for (const Case& c : cases) {
    std::string line;
    // The joined arguments identify the failing case in the trace.
    for (const auto& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const Result r = Solve(c.args);
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_NE(r.err.find(c.err_part), std::string::npos) << r.err;
  }
}

TEST(SolveEndToEnd, SavedSolutionComesBackAsInitialSolution) {
  const fs::path dir = fs::temp_directory_path() / "locavant_cli_e2e";
  fs::create_directories(dir);
  // Both output files go in a dedicated temp directory, which is removed at the end only if every
  // ASSERT before that passes.
  const std::string sol = (dir / "cover.SOL").string(), ass = (dir / "cover.ASS").string();
  const Result first = Solve(City({"--model", "C", "--coverage", "20", "--facilities", "2",
                                   "--json", "--save-solution", sol, "--save-assignments", ass}));
  ASSERT_EQ(first.code, kExitOk) << first.err;
  const json saved = json::parse(first.out);
  const auto sites = saved["facilities"].get<std::vector<int>>();

  // The assignment file lists each facility (in opening order) with the demand nodes the JSON
  // assigns to it.
  std::vector<std::string> expected, lines;
  const auto assigned = saved["assignments"].get<std::vector<int>>();
  // Rebuilds each expected line as the facility, then its demand nodes (1-based), each followed by
  // a space. The trailing "\r" is there because getline on CRLF lines keeps it. Both sides are
  // sorted, so the order of the lines is not compared.
  for (int f : sites) {
    std::string line = std::to_string(f) + " ";
    for (std::size_t i = 0; i < assigned.size(); ++i)
      if (assigned[i] == f) line += std::to_string(i + 1) + " ";
    expected.push_back(line + "\r");
  }
  std::istringstream file(test_support::File_Bytes(ass));
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  std::sort(lines.begin(), lines.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(lines, expected);

  // Alone, the myopic median picks other sites; started from the file it keeps both.
  const auto alone =
      json::parse(Solve(City({"--model", "M", "--facilities", "3", "--json"})).out)["facilities"];
  const Result again =
      Solve(City({"--model", "M", "--facilities", "3", "--initial", sol, "--json"}));
  ASSERT_EQ(again.code, kExitOk) << again.err;
  const auto open = json::parse(again.out)["facilities"].get<std::vector<int>>();
  // A count above zero means the site from the saved solution is still open.
  for (int f : sites) EXPECT_TRUE(std::count(open.begin(), open.end(), f)) << f;
  EXPECT_NE(alone, json(open));
  // The two initial sites set the smallest number a heuristic may locate.
  const Result fewer = Solve(City({"--model", "M", "--facilities", "1", "--initial", sol}));
  EXPECT_EQ(fewer.code, kExitUsage);
  EXPECT_NE(fewer.err.find("Must have 2 <= X <= 25"), std::string::npos) << fewer.err;
  fs::remove_all(dir);
}

TEST(SolveEndToEnd, GeneticRunIsReproducibleAndTakesItsSettings) {
  // Every run uses this base with --json, so each result can be parsed and compared as a whole.
  const Args base = City({"--model", "M", "--algorithm", "genetic", "--facilities", "4", "--json"});
  auto run = [&](Args more) {
    Args args = base;
    args.insert(args.end(), more.begin(), more.end());
    const Result r = Solve(args);
    EXPECT_EQ(r.code, kExitOk) << r.err;
    json j = json::parse(r.out);
    // Only the run time may change; with "seconds" erased, two runs with default settings must
    // give identical JSON.
    j.erase("seconds");
    return j;
  };
  const json first = run({});
  EXPECT_EQ(first, run({}));
  EXPECT_EQ(first["facilities"].size(), 4u);
  // One generation only: the best of the random initial population.
  const json one = run({"--set", "max_GA_Iteration=1", "--set", "GA_randseed=7"});
  EXPECT_GE(one["weighted_distance"].get<double>(), first["weighted_distance"].get<double>());
  EXPECT_NE(one, first);

  Args bad = base;
  // A population of 10 is below the allowed range of 20 to 250.
  bad.insert(bad.end(), {"--set", "GA_Pop_size=10"});
  const Result r = Solve(bad);
  // Only a non-zero exit code is required here; the exact code is not fixed.
  EXPECT_NE(r.code, kExitOk);
  EXPECT_NE(r.err.find("Invalid Parameter Value.  Must have 20 <= X <= 250"), std::string::npos);
}

}  // namespace
}  // namespace locavant::cli
