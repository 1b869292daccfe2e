/*
 * Asks the main form's two confirmations through the dialog interface: whether a new load may drop
 * the held data, and whether the program may end, in which case the matrix is released.
 */
#include "matrifix/main_menu.h"

namespace matrifix {

bool Confirm_New_Load(const MatrixState& s, suite::Dialogs& dialogs) {
  if (!Data_Loaded(s)) return true;
  return dialogs.Ask_Yes_No(
      suite::MessageKind::Confirmation,
      "You are about to LOAD new data.\rAre you sure you want to delete current data and "
      "solutions?");
}

bool Confirm_Exit(MatrixState& s, suite::Dialogs& dialogs) {
  // A Yes to the save warning returns false and keeps the program open so the user can save. A No
  // falls through to the farewell question.
  if (!s.MATRIX_SAVED) {
    dialogs.Beep();
    if (dialogs.Ask_Yes_No(suite::MessageKind::Warning,
                           "Distance matrix was modified but not saved ... WARNING\rTo save it "
                           "answer YES below and then\rgo to Modify Individual Cells and then Quit "
                           "and Save Changes\r\rDo you want to save the file?"))
      return false;
  }
  dialogs.Beep();
  if (!dialogs.Ask_Yes_No(suite::MessageKind::Confirmation,
                          "Thanks for using MATRIFIX.\rAre you sure you want to exit now?"))
    return false;
  Free_Matrix(s);
  dialogs.Information("Exiting MATRIFIX.");
  return true;
}

}  // namespace matrifix
