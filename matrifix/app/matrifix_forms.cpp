#include "matrifix/app/matrifix_forms.h"

#include "matrifix/forms/about_box.h"
#include "matrifix/forms/cell_form.h"
#include "matrifix/forms/equation_form.h"
#include "matrifix/forms/load_form.h"
#include "matrifix/forms/main_form.h"

namespace matrifix {

namespace {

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
}

MatrifixForms::~MatrifixForms() = default;

void MatrifixForms::ShowMainMenu() {
  Raise(MatrifixMain.get());
}

void MatrifixForms::ShowAboutBox() {
  Raise(AboutBox.get());
}

void MatrifixForms::ShowLoadForm() {
  Raise(LoadDataForm.get());
}

void MatrifixForms::ShowEquationForm() {
  Raise(EquationForm.get());
}

void MatrifixForms::ShowCellForm() {
  Raise(CellForm.get());
}

void MatrifixForms::EnableMatrixSteps(bool enabled) {
  MatrifixMain->EnableMatrixSteps(enabled);
}

}  // namespace matrifix
