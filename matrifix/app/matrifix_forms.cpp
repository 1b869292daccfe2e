/*
 * Owns every matrifix form and routes navigation requests to them. The constructor builds the
 * shared FormContext first and then creates the forms, the main form first, each receiving that
 * context. It hands all of them, plus the main form's splash, to the placement with the main form
 * as anchor. Each Show_ call only shows, raises and activates a form built at start, so navigation
 * never creates or destroys windows.
 */
#include "matrifix/app/matrifix_forms.h"

#include "matrifix/forms/about_box.h"
#include "matrifix/forms/cell_form.h"
#include "matrifix/forms/equation_form.h"
#include "matrifix/forms/load_form.h"
#include "matrifix/forms/main_form.h"

namespace matrifix {

namespace {

// Showing alone can leave an open window behind others, so it is also raised and activated.
void Raise(QWidget* form) {
  form->show();
  form->raise();
  form->activateWindow();
}

}  // namespace

MatrifixForms::MatrifixForms(MatrixState& state, suite::Dialogs& dialogs)
    : context{state, dialogs, hints, *this} {
  MatrifixMain = std::make_unique<TMatrifixMain>(context);
  LoadDataForm = std::make_unique<TLoadDataForm>(context);
  AboutBox = std::make_unique<TAboutBox>(context);
  EquationForm = std::make_unique<TEquationForm>(context);
  CellForm = std::make_unique<TCellForm>(context);
  placement.Set_Anchor(MatrifixMain.get());
  placement.Manage_All(std::initializer_list<QWidget*>{
      MatrifixMain.get(), MatrifixMain->Splash.get(), LoadDataForm.get(), AboutBox.get(),
      EquationForm.get(), CellForm.get()});
}

MatrifixForms::~MatrifixForms() = default;

void MatrifixForms::Show_Main_Menu() {
  Raise(MatrifixMain.get());
}

void MatrifixForms::Show_About_Box() {
  Raise(AboutBox.get());
}

void MatrifixForms::Show_Load_Form() {
  Raise(LoadDataForm.get());
}

void MatrifixForms::Show_Equation_Form() {
  Raise(EquationForm.get());
}

void MatrifixForms::Show_Cell_Form() {
  Raise(CellForm.get());
}

void MatrifixForms::Enable_Matrix_Steps(bool enabled) {
  MatrifixMain->Enable_Matrix_Steps(enabled);
}

}  // namespace matrifix
