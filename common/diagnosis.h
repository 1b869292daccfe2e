#pragma once
// A diagnosis: after a run failed for its data, what in the data is at fault and what would
// make the run possible. Each entry names its kind (a short key scripts can test), a sentence
// for the user, the nodes and links it is about and, where it has one, a number (a distance, a
// share, a deficit). Computed only after a failure; it never changes a result.
#include <optional>
#include <string>
#include <vector>

namespace suite {

struct DiagnosisEntry {
  std::string kind;
  std::string text;
  std::vector<int> nodes;
  std::vector<int> links;
  std::optional<double> value;
};

using Diagnosis = std::vector<DiagnosisEntry>;

// The lines a tool prints and a message box shows: "Diagnosis:" then one indented line per
// entry; nothing for an empty diagnosis.
std::vector<std::string> Diagnosis_Lines(const Diagnosis& diagnosis);
// The same lines joined with "\r", the line break of a message box.
std::string Diagnosis_Message(const Diagnosis& diagnosis);

// "1, 2 and 5"; numbers beyond `shown` are summed up as "... (n more)".
std::string Number_List(const std::vector<int>& numbers, std::size_t shown = 12);

}  // namespace suite
