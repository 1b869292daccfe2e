/*
 * Checks the run form's typed values against the Problem and stores them there, warning through
 * the dialogs when it refuses one. A refused number to locate falls back to its lower bound, a
 * refused cover amount to full coverage, and non-numeric estimate text to its default, while an
 * out-of-order estimate stays stored. The returned outcome tells the caller what to do with the
 * run button or the field.
 */
#include "locavant/shell/run_validation.h"

#include <algorithm>
#include <cstdint>

#include "common/convert.h"
#include "common/format.h"

namespace locavant {

bool Number_Key_Allowed(char key, bool minus_one_allowed) {
  return (key >= '0' && key <= '9') || key == '\b' || (key == '-' && minus_one_allowed);
}

LocateOutcome Check_Number_To_Locate(Problem& p, std::string_view text, suite::Dialogs& dialogs) {
  const LocateBounds b = Number_To_Locate_Bounds(p);
  auto store = [&](int v) {
    // b.minus_one marks the models whose count goes into NUMB_FIXED_TO_LOCATE; the others store
    // into NUMB_TO_LOCATE as a Word.
    if (b.minus_one)
      p.NUMB_FIXED_TO_LOCATE = v;
    else
      p.NUMB_TO_LOCATE = static_cast<Word>(v);
  };
  LocateOutcome r;
  const auto x = suite::Text_To_Int(text);
  if (!x) {
    dialogs.Warning("Invalid numeric input");
    r = {LocateCheck::NotNumeric, b.low, true};
    store(b.low);
    return r;
  }
  // X < m (m > 0), X <= 0 (m = 0) and X > limit are the refusals: the range max(1, m)..limit.
  const bool valid = Within_Bounds(b, *x);
  if (!valid) {
    dialogs.Warning(Invalid_Number_Text(b));
    store(b.low);
    // The integrated model keeps its run button; every other model needs a new value.
    r = {LocateCheck::OutOfRange, b.low, p.MODEL_CODE != kIlm};
    return r;
  }
  store(static_cast<int>(*x));
  r = {LocateCheck::Valid, static_cast<int>(*x), false};
  return r;
}

bool Check_Cover_Amount(Problem& p, std::string_view text, suite::Dialogs& dialogs) {
  // Any COVER_TYPE other than 'N' is read as a fraction, including the blank that Reset_Run_Inputs
  // sets.
  const bool fraction = p.COVER_TYPE != 'N';
  auto refuse = [&](const std::string& message) {
    dialogs.Warning(message);
    if (fraction)
      p.COVER_FRACTION = 1;
    else
      p.NODES_TO_COVER = p.NUMB_DEMANDS;
    return false;
  };
  if (fraction) {
    const auto v = suite::Text_To_Float(text);
    if (!v) return refuse("Invalid numeric input");
    // The negated test also refuses NaN, since every comparison with it is false; for example, 0
    // and 1.5 are refused and 0.25 is kept.
    if (!(*v > 0 && *v <= 1)) return refuse("Invalid fraction.  Must have 0 < X <= 1");
    p.COVER_FRACTION = static_cast<double>(*v);
    return true;
  }
  const auto v = suite::Text_To_Int(text);
  if (!v) return refuse("Invalid numeric input");
  if (*v < 1 || *v > p.NUMB_DEMANDS)
    return refuse("Invalid number of nodes to cover.  Must have 1 <= X <= " +
                  std::to_string(p.NUMB_DEMANDS));
  p.NODES_TO_COVER = static_cast<Int32>(*v);
  return true;
}

EstimateCheck Check_Estimate(Problem& p, bool upper, std::string_view text, bool other_entered,
                             suite::Dialogs& dialogs) {
  Int64& value = upper ? p.UPPER_ESTIMATE : p.LOWER_ESTIMATE;
  // Digits only: a whole distance that fits a 32-bit distance, so its fixed point fits 64 bits.
  const auto v = suite::Text_To_Int(text);
  if (!v || *v < 0 || *v > INT32_MAX) {
    dialogs.Warning("Invalid numeric input");
    value = upper ? 10000 : 0;
    return EstimateCheck::NotNumeric;
  }
  value = *v * 10000;
  // The order check runs only after the other estimate has been entered. With a lower of 5 (50000)
  // and an upper of 5 typed, the warning asks for >= 6, computed as 50000 / 10000 + 1.
  if (other_entered && p.LOWER_ESTIMATE >= p.UPPER_ESTIMATE) {
    dialogs.Warning(upper ? "Invalid Distance.  Must be >= " +
                                suite::Format_Number(p.LOWER_ESTIMATE / 10000 + 1, 18, 0)
                          : "Invalid Distance.  Must be <= " +
                                suite::Format_Number(p.UPPER_ESTIMATE / 10000 - 1, 18, 0));
    return EstimateCheck::OutOfOrder;
  }
  return EstimateCheck::Valid;
}

}  // namespace locavant
