// Damaged, truncated and random files fed to the readers of node-status, solution and
// assignment files: never a crash, a message when the file is refused or damaged, and a
// consistent problem afterwards.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "common/recording.h"
#include "locavant/problem/assignment_file.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/status_file.h"
#include "tests/locavant/fixture.h"

namespace locavant {
namespace {

// Six nodes, matching the six coordinates in Base. Tests walk NODE from 1 to kNodes because node
// arrays are 1-based.
constexpr int kNodes = 6;
// The first kDemands nodes carry demand; the consistency check walks NODE[1..NUMB_DEMANDS].
constexpr int kDemands = 4;

// Gives every field the readers touch a non-default value, so a refused read that still changed
// something shows up: sites 5 and 6 open, node 2 at status -1 and node 3 marked in the initial
// solution.
Problem Base() {
  Problem p = fixture::Make_Euclidean_Problem(kDemands,
                                              {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {5, 0}, {25, 0}});
  fixture::Set_Coverage(p, 8);
  fixture::Open_Sites(p, {5, 6});
  Median_Objective(p);
  p.NODE[2].STATUS = -1;
  p.NODE[3].INITIAL_SOLN = true;
  return p;
}

// Every input goes to the same path, truncated first. Binary mode keeps "\r\n" and zero bytes
// exactly as given.
std::string Path_With(const std::string& bytes) {
  const std::string path = fixture::Temp_Path("fuzz.dat");
  // The temporary stream is flushed and closed at the end of this statement, before a reader opens
  // the path.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return path;
}

// Inputs: every prefix of valid files, random text over a number-like alphabet, random bytes,
// and numbers that do not fit.
std::vector<std::string> Inputs() {
  std::vector<std::string> out;
  const std::string valid_status =
      "         6\r\n         1\r\n        -1\r\n         0\r\n"
      "         0\r\n         1\r\n         0\r\n";
  const std::string valid_assign = "5 1 2 \r\n6 3 4 \r\n";
  // Lengths 0 to size − 1: the empty file and every cut inside a line or number, but never the
  // complete valid file.
  for (const std::string& v : {valid_status, valid_assign})
    for (std::size_t n = 0; n < v.size(); ++n) out.push_back(v.substr(0, n));
  // A fixed seed gives the same inputs on every run, so a failing input can be reproduced.
  std::mt19937 gen(2024);
  const std::string alphabet = "0123456789 -+\r\n\t.e";
  // 150 strings of 0–59 characters. Odd k draws from the number-like alphabet; even k draws any
  // byte value, including zero.
  for (int k = 0; k < 150; ++k) {
    std::string s(gen() % 60, ' ');
    for (char& c : s)
      c = k % 2 ? alphabet[gen() % alphabet.size()] : static_cast<char>(gen() % 256);
    out.push_back(s);
  }
  // Hand-picked counts, statuses and assignment fields that overflow an integer, are negative
  // where a count is expected, or (1e400) lie beyond the range of a double.
  for (const char* big :
       {"99999999999999999999999\r\n1\r\n", "6\r\n4294967297\r\n", "6\r\n-2147483649\r\n",
        "65542\r\n", "-6\r\n", "1e400\r\n", "6\r\n65537\r\n65536\r\n2\r\n-1\r\n1\r\n0\r\n",
        "5 65537 1 2 3 4\r\n", "65541 1 2 3 4\r\n", "-65536 1 2 3 4\r\n", "5 -1 1 2 3 4\r\n",
        "6 99999999999999999999 1 2 3 4\r\n"})
    out.push_back(big);
  return out;
}

// The open set, the cover counts and the assignments agree with one another.
void Expect_Consistent_Solution(const Problem& p, const std::string& input) {
  int open = 0;
  for (int i = 1; i <= p.Numbnodes; ++i) open += p.NODE[i].LOCATED ? 1 : 0;
  ASSERT_EQ(p.NUMB_OPEN, open) << testing::PrintToString(input);
  // OPEN_SITES is 1-based with NUMB_OPEN entries, and each entry must name a located node.
  for (int t = 1; t <= p.NUMB_OPEN; ++t) ASSERT_TRUE(p.NODE[p.OPEN_SITES[t]].LOCATED);
  for (int k = 1; k <= p.NUMB_DEMANDS; ++k) {
    const Word a = p.NODE[k].ASSIGNED_TO;
    ASSERT_TRUE(a >= 1 && a <= p.Numbnodes && p.NODE[a].LOCATED)
        << "node " << k << " input " << testing::PrintToString(input);
    ASSERT_EQ(p.NODE[k].ASSIGNED_DIST, p.DIST[k][a]);
    // NTIMES must equal the number of open sites that cover node k, recounted here with
    // Site_Covers_Node.
    int covers = 0;
    for (int t = 1; t <= p.NUMB_OPEN; ++t) covers += Site_Covers_Node(p, p.OPEN_SITES[t], k);
    ASSERT_EQ(p.NODE[k].NTIMES, covers);
  }
}

// Both file kinds are read for every input. A refused read must leave STATUS and INITIAL_SOLN as
// in base and log at least one message. Every message must be a warning, and every status must
// stay within −1..1.
TEST(ReadersFuzz, StatusAndInitialSolutionFiles) {
  const Problem base = Base();
  for (const std::string& input : Inputs()) {
    const std::string path = Path_With(input);
    for (const char kind : {kStatusFile, kInitialFile}) {
      // Each kind starts from its own copy, so one read cannot affect the other's check.
      Problem p = base;
      suite::RecordingDialogs dialogs;
      const bool read = Read_Node_File(p, kind, path, dialogs);
      for (int i = 1; i <= kNodes; ++i) {
        if (!read) {
          ASSERT_EQ(p.NODE[i].STATUS, base.NODE[i].STATUS) << testing::PrintToString(input);
          ASSERT_EQ(p.NODE[i].INITIAL_SOLN, base.NODE[i].INITIAL_SOLN);
        }
        // Checked even after an accepted read, so an out-of-range value in the file must never be
        // stored.
        ASSERT_GE(p.NODE[i].STATUS, -1);
        ASSERT_LE(p.NODE[i].STATUS, 1);
      }
      if (!read) {
        ASSERT_FALSE(dialogs.log.empty()) << testing::PrintToString(input);
      }
      for (const auto& m : dialogs.log) ASSERT_EQ(m.kind, suite::MessageKind::Warning);
    }
  }
}

// Each damaged input gives exactly one message. The return value is ignored because a short file,
// such as a count of 6 with one status, may still be accepted with a warning.
TEST(ReadersFuzz, DamagedStatusFilesAlwaysSaySo) {
  for (const std::string& input :
       {std::string(), std::string("\0\0\0", 3), std::string("\xff\xfe 6\r\n"),
        std::string("6\r\n1\r\n"), std::string("99999999999999999999\r\n")}) {
    Problem p = Base();
    suite::RecordingDialogs dialogs;
    Read_Node_File(p, kStatusFile, Path_With(input), dialogs);
    EXPECT_EQ(dialogs.log.size(), 1u) << testing::PrintToString(input);
  }
  Problem p = Base();
  suite::RecordingDialogs dialogs;
  // A missing file is refused with exactly one message.
  EXPECT_FALSE(Read_Node_File(p, kStatusFile, fixture::Temp_Path("no-such-file.FOR"), dialogs));
  EXPECT_EQ(dialogs.log.size(), 1u);
}

// A message is logged after every read, even an accepted one, and a refusal ends with a warning.
// The solution must stay consistent for any input. In SameLocations mode no site may open or close
// and no status may change.
TEST(ReadersFuzz, AssignmentFiles) {
  const Problem base = Base();
  for (const std::string& input : Inputs()) {
    const std::string path = Path_With(input);
    for (const auto mode :
         {AssignmentReadMode::SameLocations, AssignmentReadMode::ForceFacilities}) {
      Problem p = base;
      suite::RecordingDialogs dialogs;
      const bool ok = Read_Assignment_File(p, mode, path, dialogs);
      ASSERT_FALSE(dialogs.log.empty());
      if (!ok) {
        ASSERT_EQ(dialogs.log.back().kind, suite::MessageKind::Warning);
      }
      Expect_Consistent_Solution(p, input);
      if (mode == AssignmentReadMode::SameLocations) {
        for (int i = 1; i <= kNodes; ++i) {
          ASSERT_EQ(p.NODE[i].LOCATED, base.NODE[i].LOCATED);
          ASSERT_EQ(p.NODE[i].STATUS, base.NODE[i].STATUS);
        }
      }
    }
  }
}

}  // namespace
}  // namespace locavant
