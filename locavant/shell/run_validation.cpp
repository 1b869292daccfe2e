#include "locavant/shell/run_validation.h"

#include <algorithm>

#include "common/convert.h"

namespace locavant {

bool Minus_One_Allowed(char model) {
  return model == 'F' || model == 'V';
}

bool Number_Key_Allowed(char key, bool minus_one_allowed) {
  return (key >= '0' && key <= '9') || key == '\b' || (key == '-' && minus_one_allowed);
}

LocateBounds Number_To_Locate_Bounds(const Problem& p) {
  int out = 0, in = 0, forced_or_initial = 0;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    const auto& n = p.NODE[j];
    if (n.STATUS == -1) ++out;
    if (n.STATUS == 1) ++in;
    if (n.STATUS == 1 || n.INITIAL_SOLN) ++forced_or_initial;
  }
  LocateBounds b;
  b.minus_one = Minus_One_Allowed(p.MODEL_CODE);
  const bool with_initial = b.minus_one ? p.FIXED_ALG == 'A' : p.RUN_ALG_CLASS == 0;
  b.low = std::max(1, with_initial ? forced_or_initial : in);
  b.high = p.Numbnodes - out;
  return b;
}

std::string Invalid_Number_Text(const LocateBounds& b) {
  return std::string("Invalid number of facilities to locate.  Must have ") +
         (b.minus_one ? "-1 or " : "") + std::to_string(b.low) +
         " <= X <= " + std::to_string(b.high);
}

LocateOutcome Check_Number_To_Locate(Problem& p, std::string_view text, suite::Dialogs& dialogs) {
  const LocateBounds b = Number_To_Locate_Bounds(p);
  auto store = [&](int v) {
    if (b.minus_one)
      p.NUMB_FIXED_TO_LOCATE = v;
    else
      p.NUMB_TO_LOCATE = static_cast<Word>(v);
  };
  LocateOutcome r;
  const auto x = suite::TextToInt(text);
  if (!x) {
    dialogs.Warning("Invalid numeric input");
    r = {LocateCheck::NotNumeric, b.low, true};
    store(b.low);
    return r;
  }
  // X < m (m > 0), X <= 0 (m = 0) and X > limit are the refusals: the range max(1, m)..limit.
  const bool valid = (b.minus_one && *x == -1) || (*x >= b.low && *x <= b.high);
  if (!valid) {
    dialogs.Warning(Invalid_Number_Text(b));
    store(b.low);
    // The integrated model keeps its run button; every other model needs a new value.
    r = {LocateCheck::OutOfRange, b.low, p.MODEL_CODE != 'V'};
    return r;
  }
  store(static_cast<int>(*x));
  r = {LocateCheck::Valid, static_cast<int>(*x), false};
  return r;
}

}  // namespace locavant
