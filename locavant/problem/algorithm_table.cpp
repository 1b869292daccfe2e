/*
 * Queries kAlgorithmTable by model, narrowing the table to the model's run of rows, then filtering
 * for the tradeoff form, a command-line name or a default.
 */
#include "locavant/problem/algorithm_table.h"

namespace locavant {

// A model's rows must be adjacent; an unknown code leaves first at the end, giving an empty span.
std::span<const AlgorithmInfo> Algorithms_Of(char model) {
  const std::span<const AlgorithmInfo> all(kAlgorithmTable);
  std::size_t first = 0;
  while (first < all.size() && all[first].model != model) ++first;
  std::size_t last = first;
  while (last < all.size() && all[last].model == model) ++last;
  return all.subspan(first, last - first);
}

std::vector<const AlgorithmInfo*> Tradeoff_Algorithms(char model) {
  std::vector<const AlgorithmInfo*> rows;
  for (const AlgorithmInfo& a : Algorithms_Of(model))
    if (a.tradeoff) rows.push_back(&a);
  return rows;
}

const AlgorithmInfo* Find_Algorithm(char model, std::string_view option_name, bool tradeoff) {
  for (const AlgorithmInfo& a : Algorithms_Of(model))
    if (option_name == a.option_name && (a.tradeoff || !tradeoff)) return &a;
  return nullptr;
}

// Example: kPMedian gives the myopic row.
const AlgorithmInfo* Default_Algorithm(char model, bool tradeoff) {
  for (const AlgorithmInfo& a : Algorithms_Of(model))
    if (a.tradeoff || !tradeoff) return &a;
  return nullptr;
}

}  // namespace locavant
