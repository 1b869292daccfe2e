#pragma once
// The equation form: the coverage distance that splits the cells, the scale distance and its
// check box, and the four distance equations "New Distance = A + B (Old Distance)^C".
#include <QWidget>
#include <array>
#include <vector>
#include "ui/step_form.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace ui {
class NumericEdit;
}

namespace matrifix {

struct FormContext;

class TEquationForm : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TEquationForm(FormContext& context);

  ui::NumericEdit* CovDist;
  ui::NumericEdit* ScaleDist;
  QCheckBox* ScaleCheck;
  // A..L: field k is part k % 3 (constant, coefficient, exponent) of equation row k / 3.
  std::array<ui::NumericEdit*, 12> Values{};
  QPushButton* CancelButton;
  QPushButton* ResetButton;
  QPushButton* QuitSave;

  void FormShow();
  void CovDistExit();
  void ScaleDistExit();
  void ValueExit(int field);
  void ScaleCheckClick();
  void ResetButtonClick();
  void CancelButtonClick();
  void QuitSaveClick();

 protected:
  void On_Show() override;
  // Closing the window is "Ca&Ncel".
  bool On_Close_Box() override;

 private:
  // Writes every value back in its display format and applies the equations-enabled flag.
  void Redisplay();

  FormContext& context_;
  std::vector<QLabel*> equation_labels_;  // disabled with the twelve fields
};

}  // namespace matrifix
