#pragma once
// Every form of matrifix, created once at program start (the main form first) and kept until
// the program ends, and the navigation between them.
#include <memory>

#include "common/interaction.h"
#include "matrifix/forms/form_context.h"
#include "matrifix/matrix_state.h"
#include "ui/hints.h"
#include "ui/placement.h"

namespace matrifix {

class TMatrifixMain;
class TLoadDataForm;
class TAboutBox;
class TEquationForm;
class TCellForm;

class MatrifixForms final : public Navigation {
 public:
  MatrifixForms(MatrixState& state, suite::Dialogs& dialogs);
  ~MatrifixForms() override;
  MatrifixForms(const MatrifixForms&) = delete;
  MatrifixForms& operator=(const MatrifixForms&) = delete;

  ui::Hints hints;
  FormContext context;
  ui::FormPlacement placement;

  std::unique_ptr<TMatrifixMain> MatrifixMain;
  std::unique_ptr<TLoadDataForm> LoadDataForm;
  std::unique_ptr<TAboutBox> AboutBox;
  std::unique_ptr<TEquationForm> EquationForm;
  std::unique_ptr<TCellForm> CellForm;

  void Show_Main_Menu() override;
  void Show_About_Box() override;
  void Show_Load_Form() override;
  void Show_Equation_Form() override;
  void Show_Cell_Form() override;
  void Enable_Matrix_Steps(bool enabled) override;
};

}  // namespace matrifix
