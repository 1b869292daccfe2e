#pragma once
// Show_Progress_Line and the number texts the heuristics write to the progress list.
#include <string>
#include <vector>

#include "common/interaction.h"
#include "common/types.h"

namespace locavant {

// Show_Progress_Line for a group of lines written together: unless `quiet`, appends them, moves
// the list selection down by `move` (the group's size when negative) and pauses 100 ms.
void Show_Progress_Line(suite::Progress& progress, bool quiet,
                        const std::vector<std::string>& lines, int move = -1);

// Number format with thousands separators, precision `precision` and
// max(2, Decimals_For_Width(10, value)) decimals: the averages and savings of the heuristics.
std::string Progress_Number(suite::Extended value, int precision);
// The currency form of the same rule.
std::string Progress_Currency(suite::Extended value, int precision);

}  // namespace locavant
