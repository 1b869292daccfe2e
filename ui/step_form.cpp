/*
 * Base behaviour of the forms. A show issued by the program attaches and clears a note line, then
 * calls On_Show, and the close box defers to On_Close_Box. The note line is created on first use
 * and shared by Show_Note, Note and the numeric fields' Key_Refused signals. Two helpers walk
 * layouts recursively: one finds a widget among nested layouts, the other marks widgets to keep
 * their room while hidden.
 */
#include "ui/step_form.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>

#include "ui/numeric_edit.h"

namespace ui {

namespace {

// Only nested layouts are searched, not the layouts of child widgets.
bool Holds(const QLayout* layout, const QWidget* widget) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->widget() == widget) return true;
    if (item->layout() && Holds(item->layout(), widget)) return true;
  }
  return false;
}

// Every widget the layout holds, and those of the containers among them, keeps its room while
// hidden.
void Keep_Room(QLayout* layout) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (QWidget* w = item->widget()) {
      QSizePolicy policy = w->sizePolicy();
      policy.setRetainSizeWhenHidden(true);
      w->setSizePolicy(policy);
      // Unlike Holds, this also descends into a container widget's own layout.
      if (w->layout()) Keep_Room(w->layout());
    } else if (item->layout()) {
      Keep_Room(item->layout());
    }
  }
}

}  // namespace

QLabel* StepForm::Note_Line() {
  if (!note_) {
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("NoteLine"));
    note_->setWordWrap(true);
    note_->setStyleSheet(QStringLiteral("color: #9a3412;"));
    // Two lines of room, empty or not: a note never reflows the form.
    note_->setFixedHeight(2 * note_->fontMetrics().lineSpacing() + 2);
    // Width zero lets long wrapped text break rather than widen the form.
    note_->setMinimumWidth(0);
  }
  return note_;
}

void StepForm::Show_Note(const QString& text) {
  Note_Line()->setText(text);
}

QString StepForm::Note() const {
  return note_ ? note_->text() : QString();
}

void StepForm::Keep_Room_For_Later_Steps() {
  if (layout()) Keep_Room(layout());
}

void StepForm::Attach_Note_Line() {
  const auto fields = findChildren<NumericEdit*>();
  // A form with no numeric fields and no note yet gets no note line at all.
  if (fields.isEmpty() && !note_) return;
  for (NumericEdit* field : fields)
    connect(field, &NumericEdit::Key_Refused, this, &StepForm::Show_Note, Qt::UniqueConnection);
  QLabel* note = Note_Line();
  auto* column = qobject_cast<QBoxLayout*>(layout());
  // Only a top-to-bottom box layout gets the line inserted, and a line the form already placed is
  // left where it is.
  if (!column || column->direction() != QBoxLayout::TopToBottom || Holds(column, note)) return;
  // Above the last row (the form's buttons) when there is one.
  column->insertWidget(column->count() > 1 ? column->count() - 1 : column->count(), note);
  note->show();
}

void StepForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A spontaneous show comes from the window system, such as restoring the window, so the form is
  // not refilled.
  if (event->spontaneous()) return;
  Attach_Note_Line();
  // Cleared before On_Show, so a note from an earlier showing is gone while On_Show may set a new
  // one.
  if (note_) note_->clear();
  On_Show();
}

void StepForm::closeEvent(QCloseEvent* event) {
  if (On_Close_Box())
    event->accept();
  else
    event->ignore();
}

}  // namespace ui
