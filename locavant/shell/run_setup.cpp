#include "locavant/shell/run_setup.h"

#include "locavant/problem/settings_table.h"

namespace locavant {

namespace {

void Reset_To_Default(Problem& p, const char* name) {
  const SettingRow* row = Find_Setting(name);
  if (row) p.SETTINGS.*std::get<suite::Extended Settings::*>(row->target) = row->default_value;
}

}  // namespace

void First_Run_Form_Show(Problem& p) {
  p.RANDOM.seed = kRunFormSeed;
  p.DO_WEIGHTED = false;
  Reset_All_Settings(p);
}

void Start_Run_Numbers(Problem& p) {
  p.NUMB_TO_LOCATE = 1;
  p.NUMB_FIXED_TO_LOCATE = 1;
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
      p.FIXED_ALG = p.KOVEX_ALG = 'L';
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

bool Warn_Asymmetric_Coverage(const Problem& p) {
  return p.MODEL_CODE == kPartialPCenter && p.DO_WEIGHTED;
}

}  // namespace locavant
