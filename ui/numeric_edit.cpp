/*
 * A QLineEdit that accepts only digits, plus '.' and '-' when enabled, and beeps and emits a note
 * for any other printable key. The first accepted or deleting key starts a typing run, which
 * disables the registered leave buttons. Leave is reached by Return or by a focus loss that is not
 * a window switch or popup. It runs the integer or real field check, keeps or restores the text,
 * re-enables those buttons and emits Left. held_text_ is the text that a rejected entry reverts
 * to, and only Set_Value and an accepted Leave update it.
 */
#include "ui/numeric_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QToolTip>
#include <cmath>

#include "common/format.h"
#include "ui/field_check.h"

namespace ui {

NumericEdit::NumericEdit(suite::Dialogs& dialogs, QWidget* parent)
    : QLineEdit(parent), dialogs_(dialogs) {
  // textEdited fires only for user edits, not for setText, so the setText calls in Set_Value and
  // Leave never raise this flag.
  connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
}

void NumericEdit::Set_Keys(bool decimal_point, bool minus) {
  point_ = decimal_point;
  minus_ = minus;
}

void NumericEdit::Set_Integer_Rule(std::int64_t low, std::int64_t high,
                                   std::int64_t default_value) {
  rule_ = Rule::Integer;
  int_low_ = low;
  int_high_ = high;
  int_default_ = default_value;
}

void NumericEdit::Set_Real_Rule(suite::Extended low, suite::Extended high) {
  rule_ = Rule::Real;
  real_low_ = low;
  real_high_ = high;
}

void NumericEdit::Set_Leave_Buttons(std::vector<QWidget*> buttons) {
  leave_buttons_.clear();
  // Held as QPointer, so a button deleted later reads as null and is skipped when buttons are
  // disabled or enabled.
  for (QWidget* b : buttons) leave_buttons_.emplace_back(b);
}

void NumericEdit::Set_Value(suite::Extended value) {
  value_ = value;
  if (rule_ == Rule::Integer)
    held_text_ = QString::number(static_cast<long long>(std::llround(value)));
  else
    held_text_ = QString::fromStdString(suite::Format_General(value));
  setText(held_text_);
  edited_ = false;
}

void NumericEdit::Start_Typing() {
  // Only the first key of a typing run disables the buttons; later keys only emit Typed again.
  if (!typing_) {
    typing_ = true;
    for (auto& b : leave_buttons_)
      if (b) b->setEnabled(false);
  }
  emit Typed();
}

void NumericEdit::keyPressEvent(QKeyEvent* event) {
  if (isReadOnly()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Leave runs before the base class handles Return, so the value is checked and stored before
    // returnPressed or editingFinished reach any listener.
    Leave();
    QLineEdit::keyPressEvent(event);
    return;
  }
  // Pasting is refused as a whole, since pasted text would bypass the per-key filter below.
  if (event->matches(QKeySequence::Paste)) {
    dialogs_.Beep();
    return;
  }
  if (key == Qt::Key_Backspace || key == Qt::Key_Delete || event->matches(QKeySequence::Cut) ||
      event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
    Start_Typing();
    QLineEdit::keyPressEvent(event);
    return;
  }
  const QString t = event->text();
  // Any Ctrl, Alt or Meta combination goes straight to the base class, even when it carries
  // printable text.
  const bool control =
      event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (t.isEmpty() || control || !t.at(0).isPrint()) {
    // Navigation, selection and other shortcuts leave the text alone.
    QLineEdit::keyPressEvent(event);
    return;
  }
  const QChar c = t.at(0);
  const bool allowed =
      t.size() == 1 && ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                        (point_ && c == QLatin1Char('.')) || (minus_ && c == QLatin1Char('-')));
  if (!allowed) {
    Refuse(c);
    return;
  }
  Start_Typing();
  QLineEdit::keyPressEvent(event);
}

QString NumericEdit::Refusal_Text(QChar key, bool decimal_point, bool minus) {
  const QString accepted = decimal_point && minus ? QStringLiteral("digits, '.' and '-'")
                           : decimal_point        ? QStringLiteral("digits and '.'")
                           : minus                ? QStringLiteral("digits and '-'")
                                                  : QStringLiteral("digits");
  return QStringLiteral("'%1' cannot be typed here: this field takes %2 only").arg(key, accepted);
}

void NumericEdit::Refuse(QChar key) {
  dialogs_.Beep();
  refusal_note_ = Refusal_Text(key, point_, minus_);
  note_pending_ = true;  // shown once the key is released: a tip goes with any key event
  emit Key_Refused(refusal_note_);
}

void NumericEdit::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  if (!note_pending_) return;
  note_pending_ = false;
  // Under the field, where the user is looking; it goes with the next key or click.
  if (isVisible())
    QToolTip::showText(mapToGlobal(QPoint(0, height())), refusal_note_, this, QRect(), 6000);
}

void NumericEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Switching to another window or opening a menu or message box is not leaving the field.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
    return;
  Leave();
}

void NumericEdit::Leave() {
  // A nested call made while a leave is still running returns at once and emits nothing.
  if (leaving_) return;
  leaving_ = true;
  if (rule_ != Rule::None) {
    const std::string typed = text().trimmed().toStdString();
    const FieldCheck r = rule_ == Rule::Integer
                             ? Check_Integer_Field(typed, int_low_, int_high_, int_default_)
                             : Check_Real_Field(typed, real_low_, real_high_);
    if (r.beep) dialogs_.Beep();
    // The check's own text replaces the typed text before any warning is shown. held_text_ is then
    // read back from text(), so it matches what the field displays.
    if (r.outcome == FieldCheck::Outcome::Accepted) setText(QString::fromStdString(r.text));
    for (const auto& w : r.warnings) dialogs_.Warning(w);
    if (r.outcome == FieldCheck::Outcome::Accepted) {
      value_ = r.value;
      held_text_ = text();
      emit Value_Accepted();
    } else if (r.outcome == FieldCheck::Outcome::Rejected) {
      setText(held_text_);
    }
  }
  if (typing_) {
    typing_ = false;
    for (auto& b : leave_buttons_)
      if (b) b->setEnabled(true);
  }
  leaving_ = false;
  emit Left();
  // Cleared only after Left is emitted, so handlers of Left can still ask whether the user edited
  // the text.
  edited_ = false;
}

}  // namespace ui
