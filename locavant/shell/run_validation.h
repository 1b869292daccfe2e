#pragma once
// The run form's rules for the number of facilities to locate, shared by the form and the
// command-line tool.
#include <string>
#include <string_view>

#include "common/interaction.h"
#include "locavant/problem/locate_bounds.h"
#include "locavant/problem/problem.h"

namespace locavant {

// Key filter of the number field: digits and backspace, '-' only while minus one is allowed.
bool Number_Key_Allowed(char key, bool minus_one_allowed);

enum class LocateCheck { Valid, OutOfRange, NotNumeric };
struct LocateOutcome {
  LocateCheck check = LocateCheck::Valid;
  int value = 0;                 // what NUMB_TO_LOCATE / NUMB_FIXED_TO_LOCATE now hold
  bool disable_execute = false;  // "&Quit and Run" must be disabled
};
// Leaving the number field with `text` (not empty): stores the value in NUMB_FIXED_TO_LOCATE
// (models F, V) or NUMB_TO_LOCATE, or warns ("Invalid number of facilities to locate..." or
// "Invalid numeric input") and stores the lower bound instead.
LocateOutcome Check_Number_To_Locate(Problem& p, std::string_view text, suite::Dialogs& dialogs);

// Leaving the coverage amount field of the partial models with `text` (not empty): for
// COVER_TYPE 'F' a fraction 0 < X <= 1 into COVER_FRACTION, for 'N' a node count
// 1..NUMB_DEMANDS into NODES_TO_COVER. Otherwise warns ("Invalid fraction...", "Invalid number
// of nodes to cover...", "Invalid numeric input"), puts the value back to 1 or NUMB_DEMANDS and
// returns false.
bool Check_Cover_Amount(Problem& p, std::string_view text, suite::Dialogs& dialogs);

enum class EstimateCheck { Valid, OutOfOrder, NotNumeric };
// Leaving the upper (or lower) estimate field with `text` (not empty): a whole distance into
// UPPER_ESTIMATE (LOWER_ESTIMATE) times 10000. When the other estimate was entered and the lower
// is not below the upper, warns "Invalid Distance.  Must be >= " (or "<= ") + the nearest whole
// distance that would do; the value stays stored, the field must be emptied. Text that is no
// whole distance warns "Invalid numeric input" and resets the value to 10000 (upper) or 0.
EstimateCheck Check_Estimate(Problem& p, bool upper, std::string_view text, bool other_entered,
                             suite::Dialogs& dialogs);

}  // namespace locavant
