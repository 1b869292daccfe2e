#include "ui/field_check.h"

#include "common/convert.h"
#include "common/format.h"

namespace ui {

std::string RangeWarning(std::int64_t low, std::int64_t high) {
  return "Invalid Parameter Value.  Must have " + std::to_string(low) +
         " <= X <= " + std::to_string(high);
}

std::string RangeWarningReal(suite::Extended low, suite::Extended high) {
  return "Invalid Parameter Value.  Must have " + suite::FormatFixed(low, 18, 2) +
         " <= X <= " + suite::FormatFixed(high, 18, 2);
}

FieldCheck CheckIntegerField(const std::string& text, std::int64_t low, std::int64_t high,
                             std::int64_t default_value) {
  FieldCheck r;
  if (text.empty()) return r;
  const std::int64_t v = suite::TextToInt(text).value_or(default_value);
  const std::string written = std::to_string(v);
  if (written != text) {
    r.beep = true;
    r.warnings.push_back(kIntegerConvertWarning);
  }
  if (v < low || v > high) {
    r.outcome = FieldCheck::Outcome::Rejected;
    r.warnings.push_back(RangeWarning(low, high));
    return r;
  }
  r.outcome = FieldCheck::Outcome::Accepted;
  r.value = static_cast<suite::Extended>(v);
  r.text = written;
  return r;
}

FieldCheck CheckRealField(const std::string& text, suite::Extended low, suite::Extended high) {
  FieldCheck r;
  if (text.empty()) return r;
  const auto v = suite::TextToFloat(text);
  if (!v) {
    r.outcome = FieldCheck::Outcome::Rejected;
    r.warnings.push_back(kRealConvertWarning);
    return r;
  }
  if (*v < low || *v > high) {
    r.outcome = FieldCheck::Outcome::Rejected;
    r.warnings.push_back(RangeWarningReal(low, high));
    return r;
  }
  r.outcome = FieldCheck::Outcome::Accepted;
  r.value = *v;
  r.text = text;
  return r;
}

}  // namespace ui
