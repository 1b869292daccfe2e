// The results menu's decisions: when a tradeoff report exists (and the warnings when not), when
// the basic report offers the run's Lagrangian settings, and saving the held solution.
#include <gtest/gtest.h>

#include "common/recording.h"
#include "common/text_file.h"
#include "locavant/problem/status_file.h"
#include "locavant/reports/results_menu.h"
#include "tests/locavant/fixture.h"
#include "tests/support/files.h"

namespace locavant {
namespace {

// kNone heads every non-empty refusal list; in the cases below, each of the other three lines
// follows it only when its own condition fails, in the order they are declared here.
constexpr const char* kNone = "Tradeoff Curve does not exist... Sorry... ";
constexpr const char* kWrong = "Wrong Objective Function... Sorry... ";
constexpr const char* kNoCurve = "No Tradeoff Curve Computed... Sorry... ";
constexpr const char* kNoSites = "No Facilities Located... Sorry... ";

// Models C, D, F and M with a ready solution and an open site pass, while P is refused as the
// wrong objective. 'V', not ready and with nothing open, fails all three conditions and gets all
// four lines. Tradeoff_Exists is false exactly when the list is not empty.
TEST(ResultsMenu, TradeoffRefusalsFollowEachFailedConditionInOrder) {
  struct Case {
    char model;
    bool ready;
    int open;
    std::vector<std::string> warnings;
  };
  for (const Case& c : {Case{'C', true, 2, {}}, Case{'D', true, 1, {}}, Case{'F', true, 3, {}},
                        Case{'M', true, 1, {}}, Case{'M', true, 0, {kNone, kNoSites}},
                        Case{'P', true, 2, {kNone, kWrong}}, Case{'M', false, 2, {kNone, kNoCurve}},
                        Case{'V', false, 0, {kNone, kWrong, kNoCurve, kNoSites}}}) {
    SCOPED_TRACE(std::string(1, c.model) + (c.ready ? " ready " : " not ready ") +
                 std::to_string(c.open));
    Problem p;
    p.SOLVED_MODEL = c.model;
    p.SOLUTION_READY = c.ready;
    p.NUMB_OPEN = static_cast<Word>(c.open);
    EXPECT_EQ(Tradeoff_Refusal(p), c.warnings);
    EXPECT_EQ(Tradeoff_Exists(p), c.warnings.empty());
  }
}

// In these cases, for C, S, &, D and P the class decides: C with class 2 shows the settings, and C
// with class 0 does not, even with letter L. For M and F the letter decides: M with class 0 and L
// shows them, and F with class 2 and B does not.
TEST(ResultsMenu, LagrangianSettingsOnlyForLagrangianOrExactSolutions) {
  struct Case {
    char model;
    std::uint8_t alg_class;
    char alg;  // MEDIAN_ALG, FIXED_ALG and KOVEX_ALG
    bool shown;
  };
  for (const Case& c : {Case{'C', 2, 'L', true}, Case{'C', 0, 'L', false}, Case{'S', 2, 'G', true},
                        Case{'&', 2, 'G', true}, Case{'D', 2, 'G', true}, Case{'P', 1, 'G', false},
                        Case{'M', 0, 'L', true}, Case{'M', 2, 'E', false}, Case{'F', 2, 'L', true},
                        Case{'F', 2, 'B', false}, Case{'V', 1, 'L', true}}) {
    SCOPED_TRACE(std::string(1, c.model) + std::to_string(c.alg_class) + c.alg);
    Problem p;
    p.SOLVED_MODEL = c.model;
    p.RUN_ALG_CLASS = c.alg_class;
    // All three letters take the same value, so each case holds whichever letter its model reads.
    p.MEDIAN_ALG = p.FIXED_ALG = p.KOVEX_ALG = c.alg;
    EXPECT_EQ(Lagrangian_Settings_Shown(p), c.shown);
  }
}

TEST(ResultsMenu, SaveSolutionAsksBeforeReplacingAndWritesTheSolutionFile) {
  Problem p = fixture::Make_Problem(3, {{0, 4, 9}, {4, 0, 5}, {9, 5, 0}});
  fixture::Open_Sites(p, {2});
  for (int j = 1; j <= 3; ++j) {
    p.NODE[j].ASSIGNED_TO = 2;
    p.NODE[j].ASSIGNED_DIST = p.DIST[j][2];
  }
  const std::string name = fixture::Temp_Path("results_menu.SOL");
  // The file exists before every save below, so each name given back by the dialog meets the
  // replace question.
  ASSERT_TRUE(suite::Write_File_Atomically(name, "kept\r\n"));
  const std::string question = "File [" + name + "] exists.... \rDo you want to replace it?";

  // With no name queued the file dialog is cancelled, Save_Solution returns false and the old
  // bytes stay.
  suite::RecordingDialogs cancelled;
  EXPECT_FALSE(Save_Solution(p, cancelled));
  EXPECT_EQ(test_support::File_Bytes(name), "kept\r\n");

  suite::RecordingDialogs refused;  // No opens the dialog again, which is then cancelled
  refused.file_names = {name};
  refused.answers = {false};
  EXPECT_FALSE(Save_Solution(p, refused));
  EXPECT_EQ(refused.Texts(), std::vector<std::string>{question});
  EXPECT_EQ(test_support::File_Bytes(name), "kept\r\n");

  suite::RecordingDialogs replaced;
  replaced.file_names = {name};
  replaced.answers = {true};
  // A yes writes the kSolutionFile node lines, joined with CR LF, over the old bytes.
  EXPECT_TRUE(Save_Solution(p, replaced));
  EXPECT_EQ(replaced.file_requests.at(0).default_ext, "SOL");
  EXPECT_EQ(replaced.file_requests.at(0).filter, "Solution File|*.SOL|All Files|*.*");
  EXPECT_EQ(test_support::File_Bytes(name), suite::Join_CrLf(Node_File_Lines(p, kSolutionFile)));
}

}  // namespace
}  // namespace locavant
