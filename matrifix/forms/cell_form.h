#pragma once
// The cell form: row and column of one element, its old value, and the new value that replaces
// it when the field is left.
#include <QWidget>
#include "ui/step_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class NumericEdit;
}

namespace matrifix {

struct FormContext;

class TCellForm : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TCellForm(FormContext& context);

  ui::NumericEdit* RowEdit;
  ui::NumericEdit* ColumnEdit;
  QLabel* OldLabel;
  QLineEdit* OldValue;
  QLabel* NewLabel;
  ui::NumericEdit* NewValue;
  QPushButton* CancelButton;
  QPushButton* QuitSave;

  // The element chosen so far; -1 while unset.
  int Row() const { return row_; }
  int Column() const { return column_; }

  void FormShow();
  void RowEditExit();
  void ColumnEditExit();
  void NewValueExit();
  void CancelButtonClick();
  void QuitSaveClick();

 protected:
  void On_Show() override;
  // Closing the window is "Ca&Ncel".
  bool On_Close_Box() override;
  // Tab leaves the field first, so a step its value enables is the next stop.
  bool focusNextPrevChild(bool next) override;

 private:
  // Shows the old value and an empty new-value field when row and column are both valid.
  void Show_Element();

  FormContext& context_;
  int row_ = -1;
  int column_ = -1;
};

}  // namespace matrifix
