#pragma once
// The models by their code letter: the command-line spelling, the run form's list entry, the
// caption suffix of the Lagrangian progress form and whether an exact solver is built, in the
// run form's list order; and the named values of the model codes, the algorithm classes and the
// node statuses.
#include <cstdint>
#include <string>

namespace locavant {

// Model codes (MODEL_CODE, SOLVED_MODEL).
inline constexpr char kMaxCovering = 'C';
inline constexpr char kPMedian = 'M';
inline constexpr char kFixedCharge = 'F';
inline constexpr char kSetCovering = 'S';
inline constexpr char kPCenter = 'P';
inline constexpr char kPartialSetCovering = '&';
inline constexpr char kPartialPCenter = '%';
inline constexpr char kIlm = 'V';
inline constexpr char kCoveringMedianTradeoff = 'D';

// Algorithm classes (RUN_ALG_CLASS).
inline constexpr std::uint8_t kHeuristicClass = 0;
inline constexpr std::uint8_t kManualClass = 1;
inline constexpr std::uint8_t kExactClass = 2;  // Lagrangian relaxation with branch and bound

// Node statuses (STATUS, SAVED_STATUS).
inline constexpr std::int8_t kStatusFree = 0;
inline constexpr std::int8_t kForcedIn = 1;
inline constexpr std::int8_t kForcedOut = -1;

struct ModelInfo {
  char code;                   // MODEL_CODE
  const char* option_name;     // the command-line spelling; nullptr when it has none
  const char* caption;         // the run form's list entry, with its accelerator; nullptr likewise
  const char* caption_suffix;  // follows "Lagrangian Progress Form " in the caption
  bool exact_solver;           // Solve_Lagrangian solves the model
};

inline constexpr ModelInfo kModelTable[] = {
    {kMaxCovering, "max-covering", "Ma&Ximum Covering", "MAX COVERING", true},
    {kPMedian, "p-median", "P-&Median", "MEDIAN OBJECTIVE", true},
    {kFixedCharge, "fixed-charge", "Uncapacitated &Fixed Charge", "UNCAP FIXED CHARGE", true},
    {kSetCovering, "set-covering", "&Set Covering", "SET COVERING OBJECTIVE", true},
    {kPCenter, "p-center", "&P-Center", "P-CENTER OBJECTIVE", true},
    {kPartialSetCovering, "partial-set-covering", "Par&Tial Set Covering", "PARTIAL SET COVERING",
     true},
    {kPartialPCenter, "partial-p-center", "P&Artial P-Center", "PARTIAL P-CENTER OBJ.", true},
    {kIlm, "ilm", "Integrated In&V/Loc (ILM) Model", "ILM INV./LOC. MODEL", true},
    {kCoveringMedianTradeoff, nullptr, nullptr, "COVERING MEDIAN TRADEOFF", false},
};

// The row of a model code; nullptr when the code is none of the table's.
const ModelInfo* Find_Model(char code);

// An exact solver is built for the model.
bool Has_Exact_Solver(char code);

// Suffix of the caption "Lagrangian Progress Form " for a model code (empty when unknown).
std::string Progress_Caption_Suffix(char model);

}  // namespace locavant
