/*
 * Runs the matrifix command-line tool in-process with only its transform and set subcommands, and
 * checks the exit code, both output streams and the written distance files. Exit code 0 is
 * success, 1 a usage error and 2 a file error, whose standard error text must match word for word.
 * Written files are compared byte for byte or read line by line, one value per CRLF line, column
 * by column.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "matrifix/cli/commands.h"
#include "matrix_fixture.h"
#include "tests/support/files.h"

namespace matrifix::cli {
namespace {

// There is no trailing slash here, so each path adds its own "/".
const std::string kSamples = SUITE_SAMPLES_DIR;

struct Result {
  int code;
  std::string out, err;
};

// Registers only transform and set, so only those two subcommands can run.
Result Run_Tool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  Tool tool(out, err);
  Register_Transform(tool);
  Register_Set(tool);
  const int code = tool.Run(args);
  return {code, out.str(), err.str()};
}

TEST(MatrifixCli, IdentityTransformLeavesTheMatrix) {
  const auto out = fixture::Temp_Path("roads8_identity.ned");
  const Result r =
      Run_Tool({"transform", "--metric", "network", "--demand", kSamples + "/roads8.net",
                "--distances", kSamples + "/roads8.ned", "--equation", "3=0,1,1", "--out", out});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(test_support::File_Bytes(out), test_support::File_Bytes(kSamples + "/roads8.ned"));
  EXPECT_EQ(r.out, "<<< NO SCALING OF DISTANCES IS NEEDED.  NONE WILL BE DONE >>>\n<<< File [" +
                       out + "] successfully written with 64 records >>>\n");
}

TEST(MatrifixCli, TransformScalesAndReportsAsJson) {
  const auto out = fixture::Temp_Path("city25_scaled.eud");
  const Result r =
      Run_Tool({"transform", "--metric", "E", "--demand", kSamples + "/city25.euc", "--coverage",
                "0", "--equation", "3=0,100,2", "--scale", "1000", "--out", out, "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("\"records\": 625"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("WILL BE SCALED SO MAXIMUM DISTANCE = 1,000.0"), std::string::npos);
  EXPECT_NE(test_support::File_Bytes(out).find("\r\n1000\r\n"), std::string::npos);
}

TEST(MatrifixCli, SetReplacesCells) {
  const auto out = fixture::Temp_Path("roads8_set.ned");
  const Result r =
      Run_Tool({"set", "--metric", "N", "--demand", kSamples + "/roads8.net", "--distances",
                kSamples + "/roads8.ned", "--cell", "2,1=77", "--cell", "8,8=5", "--out", out});
  ASSERT_EQ(r.code, 0) << r.err;
  std::istringstream lines(test_support::File_Bytes(out));
  std::vector<std::string> values;
  // getline splits on \n only, so each value keeps its trailing \r.
  for (std::string l; std::getline(lines, l);) values.push_back(l);
  ASSERT_EQ(values.size(), 64u);
  EXPECT_EQ(values[1], "77\r");  // column 1, row 2
  EXPECT_EQ(values[63], "5\r");
}

TEST(MatrifixCli, PathsThatCannotBeUsedGiveTheSharedCodeAndWords) {
  const std::string dir = fixture::Temp_Path("a_folder");
  const std::string fifo = fixture::Temp_Path("a_fifo");
  std::filesystem::create_directories(dir);
  std::filesystem::remove(fifo);
  // mkfifo makes a named pipe, a path that exists but is not a regular file; if it cannot be made
  // the test stops here.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string net = kSamples + "/roads8.net", ned = kSamples + "/roads8.ned";
  const std::string out = fixture::Temp_Path("paths.ned");
  struct Case {
    std::string demand, out, message;
  };
  // Bad demand paths are reported as read errors and bad output paths as write errors, each with
  // exit code 2 and exactly one line on standard error.
  for (const Case& c : {
           Case{dir, out, "File [" + dir + "] is a directory, not a file\n"},
           Case{fifo, out, "File [" + fifo + "] is not a regular file\n"},
           Case{net, dir, "Cannot write file [" + dir + "]: it is a directory\n"},
           Case{net, fifo, "Cannot write file [" + fifo + "]: it is not a regular file\n"},
       }) {
    const Result r = Run_Tool({"set", "--metric", "N", "--demand", c.demand, "--distances", ned,
                               "--cell", "1,2=3", "--out", c.out});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, c.message);
  }
}

TEST(MatrifixCli, UsageAndFileErrors) {
  const std::vector<std::string> data{"--metric",    "N",
                                      "--demand",    kSamples + "/roads8.net",
                                      "--distances", kSamples + "/roads8.ned",
                                      "--out",       fixture::Temp_Path("never.ned")};
  // with puts the shared options right after the subcommand name, ahead of the case's own options.
  const auto with = [&data](std::vector<std::string> a) {
    a.insert(a.begin() + 1, data.begin(), data.end());
    return a;
  };
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err_part;
  };
  // Each bad value is a usage error with code 1: row 4 is past rows 0..3, the third value 11 is
  // past -10..10, x is not a number, --scale and --no-scale exclude each other, row 9 is past the
  // 8 nodes and 10001 is past 0..10000.
  const std::vector<Case> cases{
      {with({"transform", "--equation", "4=0,1,1"}), 1, "ROW 0..3"},
      {with({"transform", "--equation", "1=0,1,11"}), 1,
       "Invalid Parameter Value.  Must have -10.00 <= X <= 10.00"},
      {with({"transform", "--equation", "1=x,1,1"}), 1, "Conversion Error"},
      {with({"transform", "--scale", "5", "--no-scale"}), 1, "excludes"},
      {with({"set", "--cell", "9,1=3"}), 1, "R and C in 1..8"},
      {with({"set", "--cell", "1,1=10001"}), 1, "V in 0..10000"},
  };
  for (const Case& c : cases) {
    const Result r = Run_Tool(c.args);
    EXPECT_EQ(r.code, c.code) << c.args[2];
    EXPECT_NE(r.err.find(c.err_part), std::string::npos) << r.err;
  }
  // A missing demand file ends with code 2 before anything is printed to standard output.
  const Result missing = Run_Tool({"transform", "--metric", "E", "--demand", "/nonexistent.euc",
                                   "--out", fixture::Temp_Path("x.eud")});
  EXPECT_EQ(missing.code, 2);
  EXPECT_EQ(missing.err, "File [/nonexistent.euc] does not exist\n");
  EXPECT_EQ(missing.out, "");
  const Result unwritable =
      Run_Tool({"set", "--metric", "N", "--demand", kSamples + "/roads8.net", "--distances",
                kSamples + "/roads8.ned", "--cell", "1,2=3", "--out", "/nonexistent-dir/x.ned"});
  // The output path is checked before anything is read, with the words of every tool.
  EXPECT_EQ(unwritable.code, 2);
  EXPECT_EQ(unwritable.err,
            "Cannot write file [/nonexistent-dir/x.ned]: folder [/nonexistent-dir] does not "
            "exist\n");
}

}  // namespace
}  // namespace matrifix::cli
