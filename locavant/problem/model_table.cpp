#include "locavant/problem/model_table.h"

namespace locavant {

const ModelInfo* Find_Model(char code) {
  for (const auto& m : kModelTable)
    if (m.code == code) return &m;
  return nullptr;
}

bool Has_Exact_Solver(char code) {
  const ModelInfo* m = Find_Model(code);
  return m != nullptr && m->exact_solver;
}

std::string Progress_Caption_Suffix(char model) {
  const ModelInfo* m = Find_Model(model);
  return m ? m->caption_suffix : "";
}

}  // namespace locavant
