#pragma once
// The numeric edit field of every form: keys are filtered as they are typed (a refused key
// beeps), typing disables the form's leave or run buttons until the field is left, and
// leaving converts and range-checks the text with the numeric-field rule (field_check.h).
#include <QLineEdit>
#include <QPointer>
#include <cstdint>
#include <vector>

#include "common/interaction.h"
#include "common/types.h"

namespace ui {

class NumericEdit : public QLineEdit {
  Q_OBJECT

 public:
  enum class Rule {
    None,     // keys are filtered only; the form converts on Typed/Left itself
    Integer,  // integer rule with range and default
    Real,     // real rule with range
  };

  explicit NumericEdit(suite::Dialogs& dialogs, QWidget* parent = nullptr);

  // Which keys besides digits and backspace are accepted.
  void Set_Keys(bool decimal_point, bool minus);
  void Set_Integer_Rule(std::int64_t low, std::int64_t high, std::int64_t default_value);
  void Set_Real_Rule(suite::Extended low, suite::Extended high);
  // Buttons disabled while the user types and enabled again when the field is left.
  void Set_Leave_Buttons(std::vector<QWidget*> buttons);

  // Shows `value` (integers plainly, reals in the general format) and holds it.
  void Set_Value(suite::Extended value);
  suite::Extended Value() const { return value_; }
  // True between the first typed key and leaving the field.
  bool Typing() const { return typing_; }
  // True when the user changed the text since the field was last left.
  bool Edited_Since_Left() const { return edited_; }

  // What leaving the field does (focus moving away, Return, or a test).
  void Leave();

  // What the last refused key was and why, as shown beside the field ("" before any); a beep
  // alone is easily missed, so a refused key also says what the field accepts.
  QString Refusal_Note() const { return refusal_note_; }
  // The note for `key` refused by a field accepting digits and, as given, '.' and '-'.
  static QString Refusal_Text(QChar key, bool decimal_point, bool minus);

 signals:
  void Typed();                           // an accepted key that changes the text
  void Value_Accepted();                  // leaving stored a new value
  void Key_Refused(const QString& note);  // a typed key was dropped; `note` says why
  void Left();                            // after the leave handling

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Start_Typing();
  void Refuse(QChar key);

  suite::Dialogs& dialogs_;
  Rule rule_ = Rule::None;
  bool point_ = true;
  bool minus_ = false;
  std::int64_t int_low_ = 0, int_high_ = 0, int_default_ = 0;
  suite::Extended real_low_ = 0, real_high_ = 0;
  suite::Extended value_ = 0;
  QString held_text_;
  QString refusal_note_;
  bool note_pending_ = false;
  bool typing_ = false;
  bool edited_ = false;
  bool leaving_ = false;
  std::vector<QPointer<QWidget>> leave_buttons_;
};

}  // namespace ui
