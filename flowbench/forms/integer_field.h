#pragma once
// The integer fields of the link forms: the keys of a numeric field, the form's quit button
// disabled while typing, and on leaving the integer rule with a default that also replaces a
// value out of range.
#include <cstdint>
#include <optional>

#include "ui/numeric_edit.h"

namespace flowbench {

struct IntegerRange {
  std::int64_t low, high;
};

// Sets the keys (digits, '.', '-') and the buttons disabled while the user types.
void Set_Up_Integer_Field(ui::NumericEdit* field, QWidget* quit_button);
// What leaving the field gives: the converted value (the default after a failed conversion or
// for a value out of range, with the field showing it), nothing for an empty field. Beeps and
// warns as the numeric-field rule says.
std::optional<std::int64_t> Leave_Integer_Field(ui::NumericEdit* field, IntegerRange range,
                                                std::int64_t default_value,
                                                suite::Dialogs& dialogs);

}  // namespace flowbench
