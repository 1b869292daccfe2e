#include "locavant/problem/model_table.h"

namespace locavant {

const ModelInfo* Find_Model(char code) {
  for (const auto& m : kModelTable)
    if (m.code == code) return &m;
  return nullptr;
}

std::string Progress_Caption_Suffix(char model) {
  const ModelInfo* m = Find_Model(model);
  return m ? m->caption_suffix : "";
}

}  // namespace locavant
