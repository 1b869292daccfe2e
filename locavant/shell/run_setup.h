#pragma once
// What choosing a run sets in the problem, shared by the run form and the command-line tool:
// the first showing of the run form, the numbers that start over with each visit, and the
// settings that go with the choice of a model.
#include <cstdint>

#include "locavant/problem/algorithm_table.h"
#include "locavant/problem/problem.h"

namespace locavant {

// The random seed set when the run form is first shown.
inline constexpr std::uint32_t kRunFormSeed = 9873573u;

inline constexpr const char* kAsymmetricCoverageWarning =
    "IMPORTANT WARNING!!\rCOVERAGE MATRIX is likely to be assymetric.";

// The first showing of the run form: the seed, the weighted flag and every setting back to its
// default.
void First_Run_Form_Show(Problem& p);
// Each visit from the main menu: the run inputs start over (one facility to locate until a
// number is entered, no coverage amount, the center estimates at 1 and 0).
void Reset_Run_Inputs(Problem& p);
// Choosing a model: MODEL_CODE and SOLVED_MODEL, and what the model fixes by itself (the exact
// class of the covering-type and integrated models; the integrated model's Lagrangian letters,
// substitution and cost multipliers at their defaults).
void Choose_Model_Settings(Problem& p, char model);
// Choosing an algorithm of the model's list (a row of Algorithms_Of(MODEL_CODE)): the model's
// algorithm letter, RUN_ALG_CLASS and, for maximum covering, DO_SUBSTITUTION and SUBSTITUTE
// (the exact run substitutes at its end when the settings say so).
void Choose_Algorithm(Problem& p, const AlgorithmInfo& algorithm);
// Choosing a tradeoff algorithm (a row of Tradeoff_Algorithms(MODEL_CODE)): as Choose_Algorithm;
// a heuristic tradeoff also sets both numbers to locate to every node, substitutes and exchanges
// after every facility.
void Choose_Tradeoff_Algorithm(Problem& p, const AlgorithmInfo& algorithm);
// The weighted partial-center run warns that its coverage matrix is likely asymmetric.
bool Warn_Asymmetric_Coverage(const Problem& p);

}  // namespace locavant
