/*
 * Adapts the shared load form to the matrix. The base form calls these hooks: clearing frees the
 * held matrix, the three selections record files in choices_, and Load reads them into the state.
 * A successful load marks the matrix saved, possibly after offering to save computed distances,
 * and enables the matrix steps. Cancel enables the steps only when data is still loaded.
 */
#include "matrifix/forms/load_form.h"

#include "matrifix/forms/form_context.h"

namespace matrifix {

TLoadDataForm::TLoadDataForm(FormContext& context)
    : LoadForm({"MATRIFIX Load Data Form", "#155e75", 700, true}, context.dialogs),
      context_(context) {
  // The form is shown and sized once at construction.
  FormShow();
  Keep_Room_For_Later_Steps();
}

void TLoadDataForm::Form_Cleared() {
  // Every visit starts again and discards the matrix held so far.
  Free_Matrix(context_.state);
  // An empty matrix has no changes to lose.
  context_.state.MATRIX_SAVED = true;
}

SelectStatus TLoadDataForm::Select_Demand(const std::string& path) {
  return Select_Demand_File(choices_, path, context_.dialogs);
}

SelectStatus TLoadDataForm::Select_Extra(const std::string& path) {
  return Select_Extra_File(choices_, path, context_.dialogs);
}

SelectStatus TLoadDataForm::Select_Distance(const std::string& path) {
  return Select_Distance_File(choices_, path, context_.dialogs);
}

bool TLoadDataForm::Load() {
  // Any status other than Failed counts as loaded.
  return Load_Matrix(context_.state, choices_, context_.dialogs) != LoadStatus::Failed;
}

void TLoadDataForm::Loaded() {
  MatrixState& s = context_.state;
  // The save offer applies only when distances were computed rather than read from a file.
  if (choices_.compute_distances) Offer_To_Save_Loaded(s, context_.dialogs);
  // Set whether or not the user saved at the offer.
  s.MATRIX_SAVED = true;
  context_.navigation.Enable_Matrix_Steps(true);
  Back_To_Menu(this, context_.navigation);
}

void TLoadDataForm::Cancelled() {
  // After Form_Cleared has freed the matrix, a cancel leaves the matrix steps disabled.
  context_.navigation.Enable_Matrix_Steps(Data_Loaded(context_.state));
  Back_To_Menu(this, context_.navigation);
}

}  // namespace matrifix
