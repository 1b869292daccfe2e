#include "locavant/reports/results_menu.h"

#include "common/text_file.h"
#include "locavant/problem/model_table.h"
#include "locavant/problem/status_file.h"

namespace locavant {

namespace {

bool Tradeoff_Model(char m) {
  return m == kMaxCovering || m == kCoveringMedianTradeoff || m == kFixedCharge || m == kPMedian;
}

}  // namespace

bool Tradeoff_Exists(const Problem& p) {
  return Tradeoff_Refusals(p).empty();
}

std::vector<std::string> Tradeoff_Refusals(const Problem& p) {
  std::vector<std::string> refusals;
  if (!Tradeoff_Model(p.SOLVED_MODEL)) refusals.push_back("Wrong Objective Function... Sorry... ");
  if (!p.SOLUTION_READY) refusals.push_back("No Tradeoff Curve Computed... Sorry... ");
  if (p.NUMB_OPEN == 0) refusals.push_back("No Facilities Located... Sorry... ");
  if (!refusals.empty())
    refusals.insert(refusals.begin(), "Tradeoff Curve does not exist... Sorry... ");
  return refusals;
}

bool Lagrangian_Settings_Shown(const Problem& p) {
  switch (p.SOLVED_MODEL) {
    case kMaxCovering:
    case kSetCovering:
    case kPCenter:
    case kPartialPCenter:
    case kPartialSetCovering:
    case kCoveringMedianTradeoff:
      return p.RUN_ALG_CLASS == kExactClass;
    case kPMedian:
      return p.MEDIAN_ALG == 'L';
    case kFixedCharge:
      return p.FIXED_ALG == 'L';
    case kIlm:
      return p.KOVEX_ALG == 'L';
    default:
      return false;
  }
}

bool Save_Solution(const Problem& p, suite::Dialogs& dialogs) {
  suite::FileDialogRequest request;
  request.filter = "Solution File|*.SOL|All Files|*.*";
  request.default_ext = "SOL";
  const auto name = suite::ChooseSaveFile(dialogs, request, true);
  if (!name) return false;
  return Write_Node_File(p, kSolutionFile, *name, dialogs);
}

}  // namespace locavant
