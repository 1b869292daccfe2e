/*
 * Sets up the integer fields of the link forms and turns a field's text into a number when the
 * user leaves it. It uses the shared integer check with a range and a default, and passes on that
 * check's beep and warnings through the dialogs.
 */
#include "flowbench/forms/integer_field.h"

#include "ui/field_check.h"

namespace flowbench {

void Set_Up_Integer_Field(ui::NumericEdit* field, QWidget* quit_button) {
  field->Set_Keys(true, true);
  field->Set_Leave_Buttons({quit_button});
}

std::optional<std::int64_t> Leave_Integer_Field(ui::NumericEdit* field, IntegerRange range,
                                                std::int64_t default_value,
                                                suite::Dialogs& dialogs) {
  const std::string typed = field->text().trimmed().toStdString();
  const ui::FieldCheck r = ui::Check_Integer_Field(typed, range.low, range.high, default_value);
  if (r.beep) dialogs.Beep();
  for (const auto& w : r.warnings) dialogs.Warning(w);
  // An empty field returns nothing and keeps its text, so the caller picks its own value. Any
  // outcome other than Accepted falls back to default_value, and the kept value is written back
  // into the field.
  if (r.outcome == ui::FieldCheck::Outcome::Empty) return std::nullopt;
  const std::int64_t value = r.outcome == ui::FieldCheck::Outcome::Accepted
                                 ? static_cast<std::int64_t>(r.value)
                                 : default_value;
  field->setText(QString::number(value));
  return value;
}

}  // namespace flowbench
