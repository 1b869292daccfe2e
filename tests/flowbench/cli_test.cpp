/*
 * Runs the flowbench tool in-process through Run_Tool with captured streams, and compares its
 * output with golden files and with parsed JSON. It pins the exit codes: 0 on success, 1 for bad
 * arguments, 2 when an input cannot be read or the check fails, and 3 when the solve is
 * infeasible. Input files are written into the folder that Temp_Path gives this test process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "common/text_file.h"
#include "fixture.h"
#include "flowbench/cli/tool.h"
#include "tests/support/golden.h"

namespace {

struct Result {
  int code;
  std::string out, err;
};

// Collects the exit code together with everything written to out and err.
Result Tool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = flowbench::cli::Run_Tool(args, out, err);
  return {code, out.str(), err.str()};
}

std::string Sample(const char* name) {
  return std::string(SUITE_SAMPLES_DIR) + "/" + name;
}

std::filesystem::path Golden(const char* name) {
  return std::filesystem::path(SUITE_TEST_DIR) / "flowbench" / "golden" / name;
}

void Write_Raw(const std::string& path, const std::string& text) {
  // Binary mode writes the CR LF line ends exactly as given.
  std::ofstream(path, std::ios::binary) << text;
}

TEST(FlowbenchCli, SolvePrintsTheResultsListsOfTheSample) {
  const Result r = Tool({"solve", Sample("pipes.nde")});
  EXPECT_EQ(r.code, 0);
  test_support::Expect_Golden(Golden("pipes_solve.txt"), r.out);
  // The solution time goes to err, so out stays fixed and can be compared with the golden file.
  EXPECT_NE(r.err.find("Solution Time ="), std::string::npos);
  const Result printed = Tool({"solve", Sample("pipes.nde"), Sample("pipes.lin"), "--print",
                               "--nonzero", "--order", "input"});
  EXPECT_EQ(printed.code, 0);
  test_support::Expect_Golden(Golden("pipes_print_nonzero.txt"), printed.out);
}

TEST(FlowbenchCli, SolveJsonCarriesFlowsPotentialsAndMessages) {
  const Result r = Tool({"solve", Sample("pipes.nde"), "--json"});
  ASSERT_EQ(r.code, 0);
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_TRUE(j["feasible"].get<bool>());
  EXPECT_DOUBLE_EQ(j["total_cost"].get<double>(), 515.0);
  EXPECT_EQ(j["flows"].size(), 11u);
  EXPECT_EQ(j["flows"][0].get<int>(), 80);
  EXPECT_EQ(j["potentials"].size(), 7u);
  EXPECT_EQ(j["messages"][0]["kind"], "information");
}

TEST(FlowbenchCli, ExitCodesTellWhatWentWrong) {
  const std::string nde = flowbench_test::Temp_Path("BAD.NDE");
  // Only the node file is passed to the tool, so the link file is written beside it under the same
  // name with .LIN.
  Write_Raw(nde, "A\r\nB\r\nC\r\n");
  // C only sends: the check stops the solve.
  Write_Raw(flowbench_test::Temp_Path("BAD.LIN"), "3 3\r\n1 2 0 5 1\r\n2 1 0 5 1\r\n3 1 0 5 1\r\n");
  const Result check = Tool({"check", nde});
  EXPECT_EQ(check.code, 2);
  EXPECT_EQ(check.out, "Node <C> is never used as a destination...FATAL ERROR...\n");
  EXPECT_EQ(check.err,
            "Diagnosis:\n  Nodes <C> are never the destination of a link: add a link entering "
            "each, or remove them.\n");
  const Result checked_json = Tool({"check", nde, "--json"});
  const auto checked = nlohmann::json::parse(checked_json.out);
  EXPECT_EQ(checked["messages"].size(), 1u);
  EXPECT_EQ(checked["diagnosis"][0]["kind"], "never-destination");
  // Node C is node 3, and link 3 is the only link leaving it.
  EXPECT_EQ(checked["diagnosis"][0]["nodes"], nlohmann::json::array({3}));
  EXPECT_EQ(checked["diagnosis"][0]["links"], nlohmann::json::array({3}));
  // A solve on the same files stops at the check with the same code.
  EXPECT_EQ(Tool({"solve", nde}).code, 2);
  EXPECT_EQ(Tool({"check", Sample("pipes.nde")}).code, 0);

  const std::string narrow = flowbench_test::Temp_Path("NARROW.NDE");
  Write_Raw(narrow, "A\r\nB\r\nC\r\nD\r\n");
  Write_Raw(flowbench_test::Temp_Path("NARROW.LIN"),
            "4 4\r\n1 3 3 5 1\r\n3 4 0 5 1\r\n4 2 0 1 1\r\n2 1 0 5 1\r\n");
  const Result infeasible = Tool({"solve", narrow});
  EXPECT_EQ(infeasible.code, 3);
  EXPECT_NE(infeasible.err.find("INFEASIBLE SOLUTION FOUND...WORKING ON LINK 1"),
            std::string::npos);
  // An infeasible solve writes no results to out.
  EXPECT_EQ(infeasible.out, "");
  // After the messages: the nodes C and D must take in 3 but can pass on 1.
  EXPECT_NE(infeasible.err.find("SEVERE WARNING...\nDiagnosis:\n  Nodes <C>, <D> must receive at "
                                "least 3"),
            std::string::npos);
  const auto j = nlohmann::json::parse(Tool({"solve", narrow, "--json"}).out);
  EXPECT_EQ(j["diagnosis"][0]["kind"], "cut");
  // The cut value is the 3 that must enter C and D less the 1 that can leave them.
  EXPECT_EQ(j["diagnosis"][0]["value"], 2.0);

  // A node file that does not exist also gives exit code 2.
  EXPECT_EQ(Tool({"solve", flowbench_test::Temp_Path("NONE.NDE")}).code, 2);
  // Inputs that are no files: the shared code and words of every tool.
  const std::string dir = flowbench_test::Temp_Path("A_FOLDER");
  const std::string fifo = flowbench_test::Temp_Path("A_FIFO");
  std::filesystem::create_directories(dir);
  std::filesystem::remove(fifo);
  // A named pipe exercises the regular-file test. Reading it with no writer would block.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const auto& [path, words] : {std::pair{dir, std::string("is a directory, not a file")},
                                    std::pair{fifo, std::string("is not a regular file")}}) {
    const Result r = Tool({"solve", path, Sample("pipes.lin")});
    EXPECT_EQ(r.code, 2);
    // Both faults are reported on err, with the tool name and the path in brackets.
    EXPECT_EQ(r.err, "flowbench-cli: File [" + path + "] " + words + "\n");
  }
  // A missing file argument and an unknown --order value are usage errors, with code 1.
  EXPECT_EQ(Tool({"solve"}).code, 1);
  EXPECT_EQ(Tool({"solve", Sample("pipes.nde"), "--order", "sideways"}).code, 1);
}

}  // namespace
