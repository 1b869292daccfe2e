/*
 * Turns the text of a numeric field into a FieldCheck verdict, without widgets. An empty text
 * stays Empty, while other texts are converted, warned about and range-checked. Warnings are
 * collected in order for the caller to show.
 */
#include "ui/field_check.h"

#include "common/convert.h"
#include "common/format.h"

namespace ui {

std::string Range_Warning(std::int64_t low, std::int64_t high) {
  return "Invalid Parameter Value.  Must have " + std::to_string(low) +
         " <= X <= " + std::to_string(high);
}

std::string Range_Warning_Real(suite::Extended low, suite::Extended high) {
  return "Invalid Parameter Value.  Must have " + suite::Format_Fixed(low, 18, 2) +
         " <= X <= " + suite::Format_Fixed(high, 18, 2);
}

FieldCheck Check_Integer_Field(const std::string& text, std::int64_t low, std::int64_t high,
                               std::int64_t default_value) {
  FieldCheck r;
  // An empty text returns the default Outcome::Empty, with no value, beep or warning.
  if (text.empty()) return r;
  // A text that does not convert gets default_value. Because the written default then differs from
  // the text, the field beeps and warns, and the default is shown.
  const std::int64_t v = suite::Text_To_Int(text).value_or(default_value);
  const std::string written = std::to_string(v);
  if (written != text) {
    r.beep = true;
    r.warnings.push_back(kIntegerConvertWarning);
  }
  // The range check also applies to a default value. So the conversion warning may be followed by
  // the range warning, and the result is Rejected.
  if (v < low || v > high) {
    r.outcome = FieldCheck::Outcome::Rejected;
    r.warnings.push_back(Range_Warning(low, high));
    return r;
  }
  r.outcome = FieldCheck::Outcome::Accepted;
  r.value = static_cast<suite::Extended>(v);
  // The field shows the canonical written form of the value, not the typed text.
  r.text = written;
  return r;
}

FieldCheck Check_Real_Field(const std::string& text, suite::Extended low, suite::Extended high) {
  FieldCheck r;
  if (text.empty()) return r;
  const auto v = suite::Text_To_Float(text);
  if (!v) {
    r.outcome = FieldCheck::Outcome::Rejected;
    r.warnings.push_back(kRealConvertWarning);
    return r;
  }
  if (*v < low || *v > high) {
    r.outcome = FieldCheck::Outcome::Rejected;
    r.warnings.push_back(Range_Warning_Real(low, high));
    return r;
  }
  r.outcome = FieldCheck::Outcome::Accepted;
  r.value = *v;
  // Unlike integers, an accepted real keeps the text exactly as typed.
  r.text = text;
  return r;
}

}  // namespace ui
