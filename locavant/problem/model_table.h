#pragma once
// The models by their code letter: the command-line spelling, the run form's list entry and the
// caption suffix of the Lagrangian progress form, in the run form's list order.
#include <string>

namespace locavant {

struct ModelInfo {
  char code;                   // MODEL_CODE
  const char* option_name;     // the command-line spelling; nullptr when it has none
  const char* caption;         // the run form's list entry, with its accelerator; nullptr likewise
  const char* caption_suffix;  // follows "Lagrangian Progress Form " in the caption
};

inline constexpr ModelInfo kModelTable[] = {
    {'C', "max-covering", "Ma&Ximum Covering", "MAX COVERING"},
    {'M', "p-median", "P-&Median", "MEDIAN OBJECTIVE"},
    {'F', "fixed-charge", "Uncapacitated &Fixed Charge", "UNCAP FIXED CHARGE"},
    {'S', "set-covering", "&Set Covering", "SET COVERING OBJECTIVE"},
    {'P', "p-center", "&P-Center", "P-CENTER OBJECTIVE"},
    {'&', "partial-set-covering", "Par&Tial Set Covering", "PARTIAL SET COVERING"},
    {'%', "partial-p-center", "P&Artial P-Center", "PARTIAL P-CENTER OBJ."},
    {'V', "ilm", "Integrated In&V/Loc (ILM) Model", "ILM INV./LOC. MODEL"},
    {'D', nullptr, nullptr, "COVERING MEDIAN TRADEOFF"},
};

// The row of a model code; nullptr when the code is none of the table's.
const ModelInfo* Find_Model(char code);

// Suffix of the caption "Lagrangian Progress Form " for a model code (empty when unknown).
std::string Progress_Caption_Suffix(char model);

}  // namespace locavant
