/*
 * Checks the matrifix distance equations: each cell becomes a constant plus a coefficient times
 * the distance raised to an exponent, taken from one of four rows chosen by whether the cell lies
 * within the coverage distance and whether it is on the diagonal. When the largest new value
 * exceeds the scale distance, every cell is scaled down unless scaling is turned off.
 * Equation_Form_Show sets the form's defaults first, which the Shown helper does for each matrix.
 * Further tests cover the field table, range messages and text formats, the coverage field's
 * parsing, and Apply_Equations, which asks through the recorded dialogs whether and where to save
 * before it changes the matrix.
 */
#include "matrifix/equations.h"

#include <gtest/gtest.h>

#include "common/recording.h"
#include "common/text_file.h"
#include "matrix_fixture.h"
#include "tests/support/files.h"

namespace matrifix {
namespace {

using fixture::Cells;
using fixture::Make_State;
using fixture::Matrix;

// The message given when no new value exceeds the scale distance.
constexpr const char* kNoScaling = "<<< NO SCALING OF DISTANCES IS NEEDED.  NONE WILL BE DONE >>>";

// A state with the form's defaults, as the equation form leaves it when shown.
MatrixState Shown(const Matrix& m) {
  MatrixState s = Make_State(m);
  Equation_Form_Show(s);
  return s;
}

TEST(Equations, IdentityLeavesTheMatrixAndNeedsNoScaling) {
  const Matrix m{{0, 7, 9999}, {7, 0, 3}, {12, 3, 0}};
  MatrixState s = Shown(m);
  // The default rows keep every cell, and the largest, 9999, stays under the default scale
  // distance 10000, so only the no-scaling message appears.
  s.COVERAGE_DISTANCE = 5;
  suite::RecordingDialogs d;
  ASSERT_TRUE(Transform_Matrix(s, d));
  EXPECT_EQ(Cells(s), m);
  EXPECT_EQ(d.Texts(), std::vector<std::string>{kNoScaling});
}

TEST(Equations, ScalingHalvesEveryCellBeforeRoundingHalvesToEven) {
  // Constants alone give exact new values (d^y is exp(y ln d), rarely exact): the largest is
  // 20000, twice the scale distance, so every cell is halved and then rounded half to even:
  // 11875 -> 5937.5 -> 5938, 3125 -> 1562.5 -> 1562, 8125 -> 4062.5 -> 4062.
  MatrixState s = Shown({{0, 50}, {5, 100}});
  s.COVERAGE_DISTANCE = 10;
  s.EQUATIONS = {{{11875, 0, 1}, {3125, 0, 1}, {8125, 0, 1}, {20000, 0, 1}}};
  suite::RecordingDialogs d;
  ASSERT_TRUE(Transform_Matrix(s, d));
  // Row-major: (1,1) is 0, within and diagonal, so row 0 gives 11875; (1,2) is 50, beyond, so row
  // 3 gives 20000; (2,1) is 5, within, giving 3125; (2,2) is 100, beyond and diagonal, giving
  // 8125; halving then gives these cells.
  EXPECT_EQ(Cells(s), (Matrix{{5938, 10000}, {1562, 4062}}));
  EXPECT_EQ(d.Texts(), std::vector<std::string>{
                           "<<< DISTANCES WILL BE SCALED SO MAXIMUM DISTANCE = 10,000.0 >>>"});

  MatrixState unscaled = Shown({{0, 20000}, {5, 0}});
  // With scaling off, the 20000 cell stays as it is and the message says it should be scaled but
  // will not be.
  unscaled.SCALE_DISTANCES = false;
  suite::RecordingDialogs u;
  ASSERT_TRUE(Transform_Matrix(unscaled, u));
  EXPECT_EQ(Cells(unscaled), (Matrix{{0, 20000}, {5, 0}}));
  EXPECT_EQ(u.Texts(), std::vector<std::string>{
                           "<<< DISTANCES SHOULD BE SCALED SO MAXIMUM DISTANCE = 10,000.0 >>>\r<<< "
                           "BUT YOU REQUESTED NO SCALING SO THEY WILL NOT BE SCALED >>>"});
}

TEST(Equations, RowsSplitByCoverageAndDiagonalZeroGivesTheConstant) {
  MatrixState s = Shown({{0, 4}, {9, 10}});
  // A distance equal to the coverage distance counts as within: (1,2) = 4 takes row 1.
  s.COVERAGE_DISTANCE = 4;
  // A huge scale distance keeps scaling out of this test.
  s.SCALE_DISTANCE = 1000000000;
  // Row 0 (A,B,C) within, diagonal; 1 within, off; 2 beyond, diagonal; 3 beyond, off.
  s.EQUATIONS = {{{5, 2, 3}, {0, 1, -1}, {1, 2, 1}, {100, 0.5, 2}}};
  suite::RecordingDialogs d;
  ASSERT_TRUE(Transform_Matrix(s, d));
  // (1,1) holds 0: 5 whatever the exponent; (1,2) 4^-1 = 0.25 stored as 0; (2,1) 100 + 40.5
  // rounds to 140 (even); (2,2) 1 + 2 * 10.
  EXPECT_EQ(Cells(s), (Matrix{{5, 0}, {140, 21}}));
}

TEST(Equations, FieldTableRangesAndTexts) {
  // Fields run from A to L, three per row in the order constant, coefficient, exponent, so field 7
  // is row 2's coefficient.
  EXPECT_EQ(Equation_Field(0).letter, 'A');
  EXPECT_EQ(Equation_Field(11).letter, 'L');
  EXPECT_EQ(Equation_Field(7).row, 2);
  EXPECT_EQ(Equation_Field(7).part, EquationPart::Coefficient);
  // Exponents are limited to -10..10 and constants to 0..1000000000, while the coefficient accepts
  // 1000000000 with the bound included.
  EXPECT_EQ(Equation_Range_Error(2, 10.5),
            "Invalid Parameter Value.  Must have -10.00 <= X <= 10.00");
  EXPECT_EQ(Equation_Range_Error(0, -1),
            "Invalid Parameter Value.  Must have 0.00 <= X <= "
            "1000000000.00");
  EXPECT_EQ(Equation_Range_Error(1, 1000000000), std::nullopt);
  // Constants show three decimals with thousands separators and exponents six decimals; the scale
  // distance shows two decimals without separators.
  EXPECT_EQ(Equation_Text(0, 1234.5), "1,234.500");
  EXPECT_EQ(Equation_Text(2, -0.5), "-0.500000");
  EXPECT_EQ(Scale_Distance_Text(10000), "10000.00");

  // Equation_Value returns a reference into the table, so assigning through it writes the field.
  suite::EquationTable t{};
  Equation_Value(t, 10) = 3;  // K: coefficient of row 3
  EXPECT_EQ(t[3].coefficient, 3);
}

TEST(Equations, ShowAndResetSetDefaultsAndTheEnabledFlag) {
  MatrixState s;
  s.COVERAGE_DISTANCE = 42;
  s.SCALE_DISTANCE = 5;
  s.SCALE_DISTANCES = false;
  s.EQUATIONS[2] = {4, 5, 6};
  s.EQUATIONS_ENABLED = true;
  // Show keeps the coverage distance but resets the scale distance, turns scaling on, resets each
  // row's constant to 0 and exponent to 1 and clears EQUATIONS_ENABLED.
  Equation_Form_Show(s);
  EXPECT_EQ(s.COVERAGE_DISTANCE, 42);
  EXPECT_EQ(s.SCALE_DISTANCE, 10000);
  EXPECT_TRUE(s.SCALE_DISTANCES);
  EXPECT_FALSE(s.EQUATIONS_ENABLED);
  EXPECT_EQ(s.EQUATIONS[2].constant, 0);
  EXPECT_EQ(s.EQUATIONS[2].exponent, 1);
  s.EQUATIONS[1] = {4, 5, 6};
  // Reset sets EQUATIONS_ENABLED and restores the coefficient to 1.
  Reset_All_Values(s);
  EXPECT_TRUE(s.EQUATIONS_ENABLED);
  EXPECT_EQ(s.EQUATIONS[1].coefficient, 1);
}

TEST(Equations, CoverageFieldRule) {
  struct Case {
    std::string text;
    std::string shown;
    Int32 value;
    int beeps;
    std::vector<std::string> messages;
  };
  const std::string warn =
      "Specified value did not convert correctly... Warning\rDefault value used and shown";
  // "007" is read as 7 and "2.5" falls back to 10, both with a warning and a beep; a value beyond
  // Int32 gives only an error message and keeps the old 1; every case leaves the equations
  // enabled.
  const std::vector<Case> cases{
      {"25", "25", 25, 0, {}},
      {"-3", "-3", -3, 0, {}},
      {"007", "7", 7, 1, {warn}},
      {"2.5", "10", 10, 1, {warn}},
      {"99999999999", "1", 1, 0, {"Error converting data."}},
  };
  for (const Case& c : cases) {
    MatrixState s;
    s.COVERAGE_DISTANCE = 1;
    suite::RecordingDialogs d;
    EXPECT_EQ(Enter_Coverage_Distance(s, c.text, d), c.shown) << c.text;
    EXPECT_EQ(s.COVERAGE_DISTANCE, c.value) << c.text;
    EXPECT_EQ(d.beeps, c.beeps) << c.text;
    EXPECT_EQ(d.Texts(), c.messages) << c.text;
    EXPECT_TRUE(s.EQUATIONS_ENABLED);
  }
}

// A 2x2 matrix shown with defaults, a .GRT data file and row 3's coefficient at 2, so the
// off-diagonal cells 10 and 30 become 20 and 60 while the diagonal zeros stay 0.
class ApplyTest : public ::testing::Test {
 protected:
  const Matrix m{{0, 10}, {30, 0}};
  MatrixState s = Shown(m);
  suite::RecordingDialogs d;
  std::string out = fixture::Temp_Path("apply.EUD");
  void SetUp() override {
    s.DATA_EXT = ".GRT";
    s.EQUATIONS[3].coefficient = 2;  // beyond the coverage distance 0, off the diagonal
  }
};

TEST_F(ApplyTest, SavedFileHoldsTheNewMatrixColumnByColumn) {
  d.answers = {true};
  d.file_names = {out};
  EXPECT_EQ(Apply_Equations(s, d), ApplyOutcome::Written);
  // Column by column: 0 and 60, then 20 and 0, four records in all.
  EXPECT_EQ(test_support::File_Bytes(out), "0\r\n60\r\n20\r\n0\r\n");
  EXPECT_TRUE(s.MATRIX_SAVED);
  EXPECT_EQ(d.Texts().front(), "Do you want to save distances?");
  EXPECT_EQ(d.Texts().back(), "<<< File [" + out + "] successfully written with 4 records >>>");
  ASSERT_EQ(d.file_requests.size(), 1u);
  // The .GRT data file picks filter 2 and GRD, as in the save request table.
  EXPECT_EQ(d.file_requests[0].filter_index, 2);
  EXPECT_EQ(d.file_requests[0].default_ext, "GRD");
}

TEST_F(ApplyTest, NoFileNameThenNoLeavesTheMatrix) {
  // No to saving, then no to computing anyway: the matrix is left as it was and stays marked
  // saved.
  d.answers = {false, false};
  EXPECT_EQ(Apply_Equations(s, d), ApplyOutcome::NotModified);
  EXPECT_EQ(Cells(s), m);
  EXPECT_TRUE(s.MATRIX_SAVED);
  EXPECT_EQ(d.Texts(), (std::vector<std::string>{
                           "Do you want to save distances?",
                           "No file name specified, so new distances will not be stored\rDo you "
                           "want to compute the new distances anyway?",
                           "<<< Distance matrix not modified and not saved ... WARNING >>>"}));
  EXPECT_EQ(d.log[1].kind, suite::MessageKind::Warning);
}

TEST_F(ApplyTest, NoFileNameThenYesModifiesWithoutSaving) {
  // Yes to computing anyway changes the cells but clears MATRIX_SAVED.
  d.answers = {false, true};
  EXPECT_EQ(Apply_Equations(s, d), ApplyOutcome::ModifiedNotSaved);
  EXPECT_EQ(Cells(s), (Matrix{{0, 20}, {60, 0}}));
  EXPECT_FALSE(s.MATRIX_SAVED);
  EXPECT_EQ(d.Texts().back(), "<<< Distance matrix modified, but not saved ... WARNING >>>");
}

TEST_F(ApplyTest, ExistingFileAsksToReplaceAndStartsOverOnNo) {
  ASSERT_TRUE(suite::Write_File_Atomically(out, "old\r\n"));
  // Yes, the name, No to replacing; Yes, the name, Yes to replacing.
  d.answers = {true, false, true, true};
  d.file_names = {out, out};
  EXPECT_EQ(Apply_Equations(s, d), ApplyOutcome::Written);
  // No to replacing starts over at the save question, and the second round writes the file.
  EXPECT_EQ(d.Texts()[1], "File [" + out + "] exists.... Do you want to replace it?");
  EXPECT_EQ(d.Texts()[2], "Do you want to save distances?");
  EXPECT_EQ(test_support::File_Bytes(out), "0\r\n60\r\n20\r\n0\r\n");
}

TEST_F(ApplyTest, AFailedWriteKeepsTheOldFileAndClearsTheSavedFlag) {
  ASSERT_TRUE(suite::Write_File_Atomically(out, "old\r\n"));
  d.answers = {true, true};
  d.file_names = {out};
  suite::WriteFaults half;
  // The write is made to fail after 3 bytes; the old file stays whole and a warning names the
  // file.
  half.fail_after_bytes = 3;
  EXPECT_EQ(Apply_Equations(s, d, &half), ApplyOutcome::WriteFailed);
  EXPECT_EQ(test_support::File_Bytes(out), "old\r\n");
  EXPECT_FALSE(s.MATRIX_SAVED);
  EXPECT_EQ(d.log.back().kind, suite::MessageKind::Warning);
  EXPECT_EQ(d.log.back().text, "<<< Fatal error writing file [" + out + "] >>>");
}

TEST_F(ApplyTest, ANegativeCellRefusesAndWritesNothing) {
  // One negative cell refuses the whole apply before any change: the other cell keeps 10 and no
  // file appears.
  s.DIST[2][1] = -5;
  d.answers = {true};
  d.file_names = {out};
  EXPECT_EQ(Apply_Equations(s, d), ApplyOutcome::Refused);
  EXPECT_EQ(s.DIST[1][2], 10);
  EXPECT_FALSE(suite::File_Exists(out));
  EXPECT_EQ(d.log.back().kind, suite::MessageKind::Warning);
}

}  // namespace
}  // namespace matrifix
