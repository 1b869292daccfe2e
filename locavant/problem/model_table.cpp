#include "locavant/problem/model_table.h"

namespace locavant {

// The integrated inventory/location model (kIlm) is `ilm` in our code. The names ILM, Kovex and
// Kova in the names of its forms, reports and settings (TKovaParamForm, TKovexCovSetting,
// TKovexReport, KOVEX_MAX_ITER, ...) are the names those were given, and all mean this model.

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
