/*
 * Formats a diagnosis as printable lines and as one message text, and lists numbers in short
 * sentence form.
 */
#include "common/diagnosis.h"

namespace suite {

std::vector<std::string> Diagnosis_Lines(const Diagnosis& diagnosis) {
  std::vector<std::string> lines;
  if (diagnosis.empty()) return lines;
  lines.emplace_back("Diagnosis:");
  for (const auto& entry : diagnosis) lines.push_back("  " + entry.text);
  return lines;
}

std::string Diagnosis_Message(const Diagnosis& diagnosis) {
  std::string text;
  // A '\r' goes only between lines, never before the first or after the last.
  for (const auto& line : Diagnosis_Lines(diagnosis)) text += (text.empty() ? "" : "\r") + line;
  return text;
}

std::string Number_List(const std::vector<int>& numbers, std::size_t shown) {
  // n is the count printed, the smaller of the list size and `shown`; with shown 0 only the "...
  // (n more)" tail appears.
  const std::size_t n = numbers.size() < shown ? numbers.size() : shown;
  std::string text;
  for (std::size_t k = 0; k < n; ++k) {
    // " and " appears only before the last number when all are shown, otherwise every gap is ", ":
    // {1, 2, 5} gives "1, 2 and 5", and 14 numbers with shown 12 give twelve numbers joined by ",
    // " then " ... (2 more)".
    if (k > 0) text += (k + 1 == n && n == numbers.size()) ? " and " : ", ";
    text += std::to_string(numbers[k]);
  }
  if (n < numbers.size()) text += " ... (" + std::to_string(numbers.size() - n) + " more)";
  return text;
}

}  // namespace suite
