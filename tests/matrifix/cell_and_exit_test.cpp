/*
 * Checks the matrifix actions around single-cell edits, the save request, exiting and loading new
 * data. Each test drives them with RecordingDialogs, which supply queued yes/no answers and file
 * names and record every message, its kind and the beeps, so the tests assert on both the matrix
 * state and the dialog transcript. MATRIX_SAVED links the steps: an edit clears it, a successful
 * save sets it, and Confirm_Exit warns first while it is false.
 */
#include <gtest/gtest.h>

#include "common/recording.h"
#include "matrifix/cell_change.h"
#include "matrifix/main_menu.h"
#include "matrifix/matrix_file.h"
#include "matrix_fixture.h"
#include "tests/support/files.h"

namespace matrifix {
namespace {

TEST(CellChange, ChangesOneCellAndWritesOnlyWithAName) {
  MatrixState s = fixture::Make_State({{0, 1}, {2, 0}});
  // Row 1, column 2 is the top-right cell of the 2x2 matrix, so its 1 becomes 9.
  Change_Cell(s, 1, 2, 9);
  EXPECT_EQ(fixture::Cells(s), (fixture::Matrix{{0, 9}, {2, 0}}));
  EXPECT_FALSE(s.MATRIX_SAVED);

  suite::RecordingDialogs none;
  // With no answers queued, only the save question is asked, nothing is written and the matrix
  // stays unsaved.
  Save_Cell_Changes(s, none);
  EXPECT_EQ(none.Texts(), std::vector<std::string>{"Do you want to save distances?"});
  EXPECT_FALSE(s.MATRIX_SAVED);

  const auto out = fixture::Temp_Path("cells.MAD");
  suite::RecordingDialogs d;
  d.answers = {true};
  d.file_names = {out};
  Save_Cell_Changes(s, d);
  EXPECT_TRUE(s.MATRIX_SAVED);
  // The file holds one value per CRLF line, column by column: column 1 gives 0 and 2, column 2
  // gives 9 and 0.
  EXPECT_EQ(test_support::File_Bytes(out), "0\r\n2\r\n9\r\n0\r\n");
  EXPECT_EQ(d.log.back().kind, suite::MessageKind::Information);
}

TEST(SaveRequest, ExtensionAndFilterIndexFollowTheDataFile) {
  struct Case {
    std::string data_ext;
    int index;
    std::string ext;
  };
  // The data file's extension picks both the filter position, counting from 1, and the default
  // extension of the distance file.
  for (const Case& c : std::vector<Case>{{".EUC", 1, "EUD"},
                                         {".GRT", 2, "GRD"},
                                         {".MAN", 3, "MAD"},
                                         {".NET", 4, "NED"},
                                         {".XYZ", 5, "XYD"}}) {
    const auto r = Matrix_Save_Request(c.data_ext);
    EXPECT_EQ(r.filter_index, c.index) << c.data_ext;
    EXPECT_EQ(r.default_ext, c.ext) << c.data_ext;
  }
}

TEST(Exit, UnsavedMatrixAsksFirstAndYesKeepsTheProgram) {
  MatrixState s = fixture::Make_State({{0}});
  s.MATRIX_SAVED = false;
  suite::RecordingDialogs keep;
  keep.answers = {true};
  // Yes to the unsaved warning makes Confirm_Exit return false, so the program goes on and the
  // data stays loaded.
  EXPECT_FALSE(Confirm_Exit(s, keep));
  EXPECT_EQ(keep.log.size(), 1u);
  EXPECT_EQ(keep.log[0].kind, suite::MessageKind::Warning);
  EXPECT_TRUE(Data_Loaded(s));

  suite::RecordingDialogs leave;
  // No to the warning, then yes to the farewell question: both beep, the exit is confirmed and the
  // data is cleared.
  leave.answers = {false, true};
  EXPECT_TRUE(Confirm_Exit(s, leave));
  EXPECT_EQ(leave.beeps, 2);
  EXPECT_EQ(leave.Texts().back(), "Exiting MATRIFIX.");
  EXPECT_EQ(leave.Texts()[1], "Thanks for using MATRIFIX.\rAre you sure you want to exit now?");
  EXPECT_FALSE(Data_Loaded(s));
}

TEST(Exit, SavedMatrixAsksOnlyTheFarewellAndNoStays) {
  MatrixState s = fixture::Make_State({{0}});
  suite::RecordingDialogs d;
  // A saved matrix goes straight to the farewell question; with no answer queued the exit is
  // refused.
  EXPECT_FALSE(Confirm_Exit(s, d));
  EXPECT_EQ(d.log.size(), 1u);
  EXPECT_EQ(d.beeps, 1);
  EXPECT_TRUE(Data_Loaded(s));
}

TEST(NewLoad, AsksOnlyWithDataHeld) {
  suite::RecordingDialogs d;
  // An empty state loads without a question; held data asks first, and with no answer queued the
  // load is refused.
  EXPECT_TRUE(Confirm_New_Load(MatrixState{}, d));
  EXPECT_TRUE(d.log.empty());
  EXPECT_FALSE(Confirm_New_Load(fixture::Make_State({{0}}), d));
  EXPECT_EQ(d.Texts(), std::vector<std::string>{"You are about to LOAD new data.\rAre you sure you "
                                                "want to delete current data and solutions?"});
}

}  // namespace
}  // namespace matrifix
