// Options the forms would never accept, empty values and odd paths: refused with the forms'
// messages before any file is read or written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/locavant_cli/tool_run.h"
#include "tests/support/files.h"

namespace locavant::cli {
namespace {

// Path of the 25-node Euclidean sample, built from the SUITE_SAMPLES_DIR macro that the build
// defines.
const std::string kCity = std::string(SUITE_SAMPLES_DIR) + "/city25.euc";

using tool_test::Result;

// Forwards the arguments unchanged, so each caller names the subcommand itself ("solve" or
// "info"), unlike the wrapper in solve_test.cpp that prepends it.
Result Run_Tool(const std::vector<std::string>& args) {
  return tool_test::Run_Tool(args);
}

// Builds a run that passes validation (p-median on city25 with 3 facilities) and appends the
// option under test, so any refusal comes from that option alone; an appended option such as a
// second --facilities comes after the base ones.
std::vector<std::string> Median(std::vector<std::string> more) {
  std::vector<std::string> a = {"solve",   "--metric", "euclidean",    "--demand", kCity,
                                "--model", "p-median", "--facilities", "3"};
  a.insert(a.end(), more.begin(), more.end());
  return a;
}

// Each scratch file lives in the system temp directory under a "robust_cli_" prefix; the file is
// not removed afterwards, so a later run starts from whatever it left.
std::string Temp(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("robust_cli_" + name)).string();
}

// Each case adds one bad value to the valid median run. It must end with kExitUsage, and its
// message must appear somewhere in standard error, so text before or after the message does not
// matter.
TEST(RobustCli, ImpossibleOptionsAreUsageErrorsWithTheFormsMessages) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const std::string range = "Invalid Parameter Value.  Must have 0.00 <= X <= ";
  for (const Case& c : {
           Case{{"--weight", "nan"},
                "--weight: Invalid Parameter Value.  Must have 0.00 <= X <= 1.00"},
           Case{{"--weight", "1.5"},
                "--weight: Invalid Parameter Value.  Must have 0.00 <= X <= 1.00"},
           Case{{"--coverage", "-1"}, "--coverage: Invalid Parameter Value."},
           Case{{"--coverage", "nan"}, "--coverage: Error converting data."},
           Case{{"--cost-per-mile", "-1"}, "--cost-per-mile: Invalid Parameter Value."},
           Case{{"--cost-per-mile=-1e308"}, "--cost-per-mile: Invalid Parameter Value."},
           Case{{"--cost-per-mile", "1e4000"}, "--cost-per-mile: Invalid Parameter Value."},
           Case{{"--cost-per-mile", "nan"}, "--cost-per-mile: Conversion Error"},
           Case{{"--extra", ""}, "--extra: needs a value"},
           Case{{"--status", ""}, "--status: needs a value"},
           Case{{"--initial="}, "--initial: "},  // the parser refuses it itself
           Case{{"--save-solution", ""}, "--save-solution: needs a value"},
       }) {
    // The first argument names the case in failure reports; for the joined form
    // "--cost-per-mile=-1e308" it is the whole token.
    SCOPED_TRACE(c.args.front());
    const Result r = Run_Tool(Median(c.args));
    EXPECT_EQ(r.code, kExitUsage);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  // An empty --upper-estimate on a p-center run is refused; only the exit code is checked here,
  // not the text.
  const Result upper = Run_Tool({"solve", "--metric", "euclidean", "--demand", kCity, "--model",
                                 "p-center", "--facilities", "2", "--upper-estimate", ""});
  EXPECT_EQ(upper.code, kExitUsage);
  // A max-covering run with no --coverage at all is a usage error with its own message, separate
  // from the bad-value cases above.
  const Result covering = Run_Tool({"solve", "--metric", "euclidean", "--demand", kCity, "--model",
                                    "max-covering", "--facilities", "2"});
  EXPECT_EQ(covering.code, kExitUsage);
  EXPECT_NE(covering.err.find("the max-covering model needs a coverage distance"),
            std::string::npos);
  // The info subcommand applies the same range check to --coverage, so a negative distance is
  // refused there too.
  EXPECT_EQ(Run_Tool({"info", "--metric", "euclidean", "--demand", kCity, "--coverage", "-3"}).code,
            kExitUsage);
}

TEST(RobustCli, ARefusedRunWritesNothing) {
  // The file is seeded with the five bytes "old\r\n" so that any write by the refused run would
  // show.
  const std::string keep = Temp("keep.eud");
  std::ofstream(keep, std::ios::binary | std::ios::trunc) << "old\r\n";
  // 99 facilities is above the node count of city25 (25), so the run is refused during validation.
  const Result r = Run_Tool(Median({"--facilities", "99", "--save-distances", keep}));
  EXPECT_EQ(r.code, kExitUsage);
  // The file is unchanged byte for byte, which shows the checks run before any output file is
  // opened.
  EXPECT_EQ(test_support::File_Bytes(keep), "old\r\n");
  // Accepted, the same run writes the matrix.
  EXPECT_EQ(Run_Tool(Median({"--save-distances", keep})).code, kExitOk);
  // More than 100 bytes can only come from the written matrix, since the seed was 5 bytes.
  EXPECT_GT(std::filesystem::file_size(keep), 100u);
}

TEST(RobustCli, InputFilesMustExistAndBeRegularFiles) {
  const std::string fifo = Temp("fifo");
  // Clears a FIFO left by an earlier run, because mkfifo fails when the path already exists.
  std::filesystem::remove(fifo);
  // ASSERT rather than EXPECT: without the FIFO, the case that uses it cannot run.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::string missing = Temp("missing.FOR");
  for (const Case& c : {
           Case{{"--status", missing}, "File [" + missing + "] does not exist"},
           Case{{"--status", "/dev/zero"}, "File [/dev/zero] is not a regular file"},
           Case{{"--initial", "/dev/urandom"}, "File [/dev/urandom] is not a regular file"},
           Case{{"--status", fifo}, "File [" + fifo + "] is not a regular file"},
       }) {
    // The last argument is the path, which names the case.
    SCOPED_TRACE(c.args.back());
    const Result r = Run_Tool(Median(c.args));
    EXPECT_EQ(r.code, kExitUnusableFile);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // The refusal must come from the existence and file-type check, before any attempt to read, so
    // the read-failure text never appears.
    EXPECT_EQ(r.err.find("SERIOUS ERROR READING FILE"), std::string::npos);
  }
  // A device given as the demand file is refused the same way, even without --facilities.
  const Result demand =
      Run_Tool({"solve", "--metric", "euclidean", "--demand", "/dev/zero", "--model", "p-median"});
  EXPECT_EQ(demand.code, kExitUnusableFile);
}

TEST(RobustCli, ARunWithoutASolutionEndsWithExitThree) {
  const std::string zero = Temp("zero.euc");
  // Four nodes whose rows give a total demand of 0; CRLF line ends as in the other sample files.
  std::ofstream(zero, std::ios::binary | std::ios::trunc)
      << "1 0 0 0 0 1\r\n2 10 0 0 0 1\r\n3 20 0 0 0 1\r\n4 30 0 0 0 1\r\n";
  const Result set = Run_Tool({"solve", "--metric", "euclidean", "--demand", zero, "--model",
                               "set-covering", "--coverage", "5"});
  // Set covering cannot run on zero demand, so the run ends with kExitFatal rather than a usage
  // error.
  EXPECT_EQ(set.code, kExitFatal);
  EXPECT_NE(set.err.find("The total demand is 0"), std::string::npos) << set.err;
  // The P-median completes its facilities by the tie rule and succeeds.
  const Result median =
      Run_Tool({"solve", "--metric", "euclidean", "--demand", zero, "--model", "p-median",
                "--algorithm", "neighborhood", "--facilities", "3", "--json"});
  ASSERT_EQ(median.code, kExitOk) << median.err;
  // The substring match depends on the JSON writer's exact spacing of the array.
  EXPECT_NE(median.out.find("\"facilities\": [1, 2, 3]"), std::string::npos) << median.out;
}

}  // namespace
}  // namespace locavant::cli
