// The exact P-median and fixed-charge runs find and prove the published optima of OR-Library
// instances (converted into the build folder on first use).
#include <gtest/gtest.h>

#include "common/recording.h"
#include "locavant/lagrangian/lagrangian_solve.h"
#include "tests/locavant/lagrangian/orlib_instances.h"
#include "tests/locavant/lagrangian/proved_optimum.h"

namespace locavant {
namespace {

const std::vector<std::string> kNames = {"pmed1", "pmed2",  "pmed4", "pmed5",
                                         "cap71", "cap101", "cap131"};

class ExactOrLibrary : public ::testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() { dir_ = orlib::Test_Instances("orlib-exact", kNames); }
  static std::optional<std::filesystem::path> dir_;
};
std::optional<std::filesystem::path> ExactOrLibrary::dir_;

TEST_P(ExactOrLibrary, ExactRunFindsAndProvesThePublishedOptimum) {
  ASSERT_TRUE(dir_) << "tests/data/orlib could not be converted";
  const auto expected = orlib::Expected(*dir_);
  ASSERT_TRUE(expected.contains(GetParam()));
  const orlib::Instance& inst = expected.at(GetParam());
  Problem p = orlib::Load(*dir_, inst);
  const bool median = inst.model == "p-median";
  p.MODEL_CODE = median ? 'M' : 'F';
  p.MEDIAN_ALG = p.FIXED_ALG = 'L';
  p.RUN_ALG_CLASS = 2;
  p.NUMB_TO_LOCATE = static_cast<Word>(median ? inst.p : 1);
  p.NUMB_FIXED_TO_LOCATE = median ? 1 : inst.p;

  suite::RecordingDialogs dialogs;
  suite::RecordingProgress progress;
  suite::FixedClock clock;
  RunContext ctx{dialogs, progress, clock};
  ASSERT_FALSE(Solve_Lagrangian(p, ctx).Failed());
  ASSERT_FALSE(p.STOP_RUN) << ::testing::PrintToString(dialogs.Texts());

  orlib::Expect_Proved_Optimum(p, inst);
}

INSTANTIATE_TEST_SUITE_P(Instances, ExactOrLibrary, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace locavant
