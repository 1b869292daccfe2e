#include "flowbench/forms/integer_field.h"

#include "ui/field_check.h"

namespace flowbench {

void SetUpIntegerField(ui::NumericEdit* field, QWidget* quit_button) {
  field->SetKeys(true, true);
  field->SetLeaveButtons({quit_button});
}

std::optional<std::int64_t> LeaveIntegerField(ui::NumericEdit* field, IntegerRange range,
                                              std::int64_t default_value, suite::Dialogs& dialogs) {
  const std::string typed = field->text().trimmed().toStdString();
  const ui::FieldCheck r = ui::CheckIntegerField(typed, range.low, range.high, default_value);
  if (r.beep) dialogs.Beep();
  for (const auto& w : r.warnings) dialogs.Warning(w);
  if (r.outcome == ui::FieldCheck::Outcome::Empty) return std::nullopt;
  const std::int64_t value = r.outcome == ui::FieldCheck::Outcome::Accepted
                                 ? static_cast<std::int64_t>(r.value)
                                 : default_value;
  field->setText(QString::number(value));
  return value;
}

}  // namespace flowbench
