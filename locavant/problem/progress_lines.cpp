/*
 * Writes groups of progress lines and formats the heuristics' numbers with at least two decimals.
 */
#include "locavant/problem/progress_lines.h"

#include <algorithm>

#include "common/format.h"

namespace locavant {

void Show_Progress_Line(suite::Progress& progress, bool quiet,
                        const std::vector<std::string>& lines, int move) {
  if (quiet) return;
  for (const auto& line : lines) progress.Add_Line(line);
  // A negative move advances the selection past the whole group just added.
  progress.Move_Selection(move < 0 ? static_cast<int>(lines.size()) : move);
  progress.Pause(0, 100);
}

std::string Progress_Number(suite::Extended value, int precision) {
  return suite::Format_Number(value, precision, std::max(2, suite::Decimals_For_Width(10, value)));
}

std::string Progress_Currency(suite::Extended value, int precision) {
  return suite::Format_Currency(value, precision,
                                std::max(2, suite::Decimals_For_Width(10, value)));
}

}  // namespace locavant
