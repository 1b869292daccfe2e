/*
 * Writes the choices made on the run form into the Problem: a reset on first showing, the
 * per-visit defaults of the run inputs, and the flags and algorithm letters that a choice of model
 * or algorithm implies. Choose_Model_Settings sets MODEL_CODE, and Choose_Algorithm requires the
 * algorithm's model to match it, so the model must be chosen before the algorithm.
 * Choose_Tradeoff_Algorithm builds on Choose_Algorithm.
 */
#include "locavant/shell/run_setup.h"

#include "common/expects.h"
#include "locavant/problem/settings_table.h"

namespace locavant {

namespace {

void Reset_To_Default(Problem& p, const char* name) {
  const SettingRow* row = Find_Setting(name);
  // A name missing from the settings table leaves the value as it is.
  if (row) p.SETTINGS.*std::get<suite::Extended Settings::*>(row->target) = row->default_value;
}

}  // namespace

void First_Run_Form_Show(Problem& p) {
  p.RANDOM.seed = kRunFormSeed;
  p.DO_WEIGHTED = false;
  Reset_All_Settings(p);
}

void Reset_Run_Inputs(Problem& p) {
  p.NUMB_TO_LOCATE = 1;
  p.NUMB_FIXED_TO_LOCATE = 1;
  p.COVER_TYPE = ' ';
  p.COVER_FRACTION = 1;
  p.NODES_TO_COVER = p.NUMB_DEMANDS;
  // The estimates are fixed point, a distance times 10000, so 10000 is a distance of 1.
  p.UPPER_ESTIMATE = 10000;
  p.LOWER_ESTIMATE = 0;
}

void Choose_Model_Settings(Problem& p, char model) {
  p.MODEL_CODE = model;
  switch (model) {
    case kSetCovering:
    case kPCenter:
    case kPartialSetCovering:
      p.RUN_ALG_CLASS = kExactClass;
      break;
    case kPartialPCenter:
      p.RUN_ALG_CLASS = kExactClass;
      p.DO_WEIGHTED = false;
      break;
    case kIlm:
      p.FIXED_ALG = p.KOVEX_ALG = kAlgLagrangian;
      p.RUN_ALG_CLASS = kExactClass;
      p.SUBSTITUTE = p.SETTINGS.SUBSTITUTE_AT_END;
      Reset_To_Default(p, "FIX_AVG_MULT");
      Reset_To_Default(p, "FIX_FIXED_MULT");
      break;
    default:
      break;
  }
  p.SOLVED_MODEL = model;
}

void Choose_Algorithm(Problem& p, const AlgorithmInfo& algorithm) {
  SUITE_EXPECTS(algorithm.model == p.MODEL_CODE, "an algorithm of the chosen model");
  switch (algorithm.model) {
    case kMaxCovering:
      // Substitution is on only for the substitution letter; an exact-class run instead
      // substitutes at its end when SUBSTITUTE_AT_END says so.
      p.DO_SUBSTITUTION = p.SUBSTITUTE = algorithm.letter == kAlgSubstitution;
      if (algorithm.alg_class == kExactClass) p.SUBSTITUTE = p.SETTINGS.SUBSTITUTE_AT_END;
      break;
    case kPMedian:
      p.MEDIAN_ALG = algorithm.letter;
      break;
    case kFixedCharge:
      p.FIXED_ALG = algorithm.letter;
      break;
    default:
      break;
  }
  p.RUN_ALG_CLASS = algorithm.alg_class;
}

void Choose_Tradeoff_Algorithm(Problem& p, const AlgorithmInfo& algorithm) {
  SUITE_EXPECTS(algorithm.tradeoff, "an algorithm of the tradeoff list");
  Choose_Algorithm(p, algorithm);
  // An exact tradeoff needs nothing beyond Choose_Algorithm; a heuristic one may locate up to
  // every node.
  if (algorithm.alg_class == kExactClass) return;
  p.NUMB_TO_LOCATE = p.Numbnodes;
  p.NUMB_FIXED_TO_LOCATE = p.Numbnodes;
  if (algorithm.letter == kAlgSubstitution) p.SUBSTITUTE_EVERY_ITER = true;
  if (algorithm.model == kPMedian) p.EXCHANGE_WHEN = 'E';
}

bool Warn_Asymmetric_Coverage(const Problem& p) {
  return p.MODEL_CODE == kPartialPCenter && p.DO_WEIGHTED;
}

}  // namespace locavant
