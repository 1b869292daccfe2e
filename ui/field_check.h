#pragma once
// The numeric-field rule of every form, without widgets: what leaving a field with a given
// text does (value kept, text shown, beep, warnings).
#include <cstdint>
#include <string>
#include <vector>

#include "common/types.h"

namespace ui {

struct FieldCheck {
  enum class Outcome {
    Empty,     // an empty field changes nothing
    Accepted,  // `value` is the new value, `text` what the field shows
    Rejected,  // the previous value stays (and is shown again)
  };
  Outcome outcome = Outcome::Empty;
  suite::Extended value = 0;
  std::string text;
  bool beep = false;
  std::vector<std::string> warnings;  // shown in order, as warnings
};

inline constexpr const char* kIntegerConvertWarning =
    "Specified value did not convert correctly... Warning\rDefault value used and shown";
inline constexpr const char* kRealConvertWarning = "Conversion Error";

// "Invalid Parameter Value.  Must have low <= X <= high".
std::string Range_Warning(std::int64_t low, std::int64_t high);
// The same with real bounds written with 2 decimals.
std::string Range_Warning_Real(suite::Extended low, suite::Extended high);

// Integer field: a text that does not convert gives `default_value`; when the value written
// back differs from the text, a beep and the conversion warning; then the range check.
FieldCheck Check_Integer_Field(const std::string& text, std::int64_t low, std::int64_t high,
                               std::int64_t default_value);
// Real field: a text that is no number warns "Conversion Error"; then the range check.
FieldCheck Check_Real_Field(const std::string& text, suite::Extended low, suite::Extended high);

}  // namespace ui
