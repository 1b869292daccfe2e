/*
 * Lets the user pick one matrix element by row and column, then replace its distance. Each show
 * sets the index rules from the current node count and clears the choice. Leaving a row or column
 * field updates row_ or column_, and Show_Element reveals the old and new value rows only when
 * both are set. An accepted new value changes the state at once through Change_Cell. Quit and Save
 * then runs Save_Cell_Changes, while Cancel only returns to the menu and undoes nothing already
 * changed.
 */
#include "matrifix/forms/cell_form.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "matrifix/cell_change.h"
#include "matrifix/forms/form_context.h"
#include "ui/numeric_edit.h"

namespace matrifix {

TCellForm::TCellForm(FormContext& context) : StepForm(nullptr), context_(context) {
  setObjectName(QStringLiteral("CellForm"));
  setWindowTitle(QStringLiteral("Individual Element Changes"));
  CancelButton = new QPushButton(QStringLiteral("Ca&Ncel"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  QuitSave = new QPushButton(QStringLiteral("&Quit and Save Changes"), this);
  QuitSave->setObjectName(QStringLiteral("QuitSave"));
  // All three edits are built the same way, right-aligned, with Quit and Save passed as their
  // leave button.
  const auto field = [this](const char* name) {
    auto* f = new ui::NumericEdit(context_.dialogs, this);
    f->setObjectName(QString::fromLatin1(name));
    f->Set_Keys(false, false);
    f->Set_Leave_Buttons({QuitSave});
    f->setAlignment(Qt::AlignRight);
    return f;
  };
  RowEdit = field("RowEdit");
  ColumnEdit = field("ColumnEdit");
  NewValue = field("NewValue");
  // The new value is limited to the cell range, with kNoValue as its fallback.
  NewValue->Set_Integer_Rule(kCellValueLow, kCellValueHigh, kNoValue);
  OldValue = new QLineEdit(this);
  OldValue->setObjectName(QStringLiteral("OldValue"));
  OldValue->setReadOnly(true);
  OldValue->setAlignment(Qt::AlignRight);
  OldLabel = new QLabel(QStringLiteral("Old distance value"), this);
  NewLabel = new QLabel(QStringLiteral("Input new &Distance value"), this);
  NewLabel->setBuddy(NewValue);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(20, 18, 20, 16);
  auto* form = new QFormLayout;
  form->setHorizontalSpacing(14);
  form->addRow(QStringLiteral("&Row of element to change"), RowEdit);
  form->addRow(QStringLiteral("&Column of element to change"), ColumnEdit);
  form->addRow(OldLabel, OldValue);
  form->addRow(NewLabel, NewValue);
  column->addLayout(form);
  // The old and new value rows appear once a cell is chosen: the form is sized for them from the
  // start (a form layout gives up a hidden row's room) and the buttons keep their place.
  column->addStretch();
  column->addWidget(Note_Line());
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CancelButton);
  buttons->addStretch();
  buttons->addWidget(QuitSave);
  column->addLayout(buttons);
  setMinimumWidth(460);
  // Tab follows the layout: the two indexes, the new value, then the buttons.
  OldValue->setFocusPolicy(Qt::ClickFocus);
  setTabOrder(RowEdit, ColumnEdit);
  setTabOrder(ColumnEdit, NewValue);
  setTabOrder(NewValue, QuitSave);
  setTabOrder(QuitSave, CancelButton);

  connect(RowEdit, &ui::NumericEdit::Left, this, &TCellForm::RowEditExit);
  connect(ColumnEdit, &ui::NumericEdit::Left, this, &TCellForm::ColumnEditExit);
  connect(NewValue, &ui::NumericEdit::Value_Accepted, this, &TCellForm::NewValueExit);
  connect(CancelButton, &QPushButton::clicked, this, &TCellForm::CancelButtonClick);
  connect(QuitSave, &QPushButton::clicked, this, &TCellForm::QuitSaveClick);
  // Measured while the value rows are still visible (Show_Element has not run yet), so the later
  // hiding does not shrink the form.
  setMinimumHeight(sizeHint().height());
}

void TCellForm::On_Show() {
  FormShow();
}

bool TCellForm::On_Close_Box() {
  CancelButtonClick();
  return true;
}

bool TCellForm::focusNextPrevChild(bool next) {
  // Leave runs first, so the Left handlers update the chosen cell before focus moves on.
  if (auto* field = qobject_cast<ui::NumericEdit*>(focusWidget())) field->Leave();
  return QWidget::focusNextPrevChild(next);
}

void TCellForm::FormShow() {
  const int n = context_.state.Numbnodes;
  // Every visit starts with no cell chosen.
  row_ = column_ = -1;
  for (ui::NumericEdit* f : {RowEdit, ColumnEdit}) {
    // The upper bound follows the node count at each show, because a new load may have changed it.
    f->Set_Integer_Rule(1, n, -1);
    f->Set_Value(-1);  // what a refused entry falls back to
    // The text is cleared so the isEmpty checks keep the index at -1 until something is typed.
    f->clear();
  }
  Show_Element();
}

void TCellForm::Show_Element() {
  // Only the lower bound is checked here; the field rule keeps the index at or below Numbnodes.
  const bool valid = row_ >= 1 && column_ >= 1;
  if (valid) {
    // DIST is indexed directly by the 1-based row and column.
    OldValue->setText(QString::number(context_.state.DIST[row_][column_]));
    // The new-value field is cleared whenever a valid cell is shown, so a value meant for another
    // cell is not carried over.
    NewValue->clear();
  }
  for (QWidget* w : std::initializer_list<QWidget*>{OldLabel, OldValue, NewLabel, NewValue})
    w->setVisible(valid);
}

void TCellForm::RowEditExit() {
  // A value the rule refused leaves the previous one (and its text) in place.
  row_ = RowEdit->text().isEmpty() ? row_ : static_cast<int>(RowEdit->Value());
  Show_Element();
}

void TCellForm::ColumnEditExit() {
  // Same rule as the row field: empty text keeps the previous column.
  column_ = ColumnEdit->text().isEmpty() ? column_ : static_cast<int>(ColumnEdit->Value());
  Show_Element();
}

void TCellForm::NewValueExit() {
  // New values are ignored while no cell is chosen.
  if (row_ < 1 || column_ < 1) return;
  Change_Cell(context_.state, row_, column_, static_cast<Int32>(NewValue->Value()));
  // The old value is read back from DIST, so it shows what Change_Cell actually stored.
  OldValue->setText(QString::number(context_.state.DIST[row_][column_]));
}

void TCellForm::CancelButtonClick() {
  // Cell changes already made stay in the state.
  Back_To_Menu(this, context_.navigation);
}

void TCellForm::QuitSaveClick() {
  // The form returns to the menu whatever the save step did.
  Save_Cell_Changes(context_.state, context_.dialogs);
  Back_To_Menu(this, context_.navigation);
}

}  // namespace matrifix
