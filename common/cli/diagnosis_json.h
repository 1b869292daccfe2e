#pragma once
// The diagnosis as the tools write it in their JSON: a list of {kind, text, nodes, links,
// value} objects, value null where the entry has no number.
#include <nlohmann/json.hpp>

#include "common/diagnosis.h"

namespace suite::cli {

inline nlohmann::ordered_json Diagnosis_Json(const Diagnosis& diagnosis) {
  auto a = nlohmann::ordered_json::array();
  for (const auto& e : diagnosis)
    a.push_back({{"kind", e.kind},
                 {"text", e.text},
                 {"nodes", e.nodes},
                 {"links", e.links},
                 {"value", e.value ? nlohmann::ordered_json(*e.value) : nullptr}});
  return a;
}

}  // namespace suite::cli
