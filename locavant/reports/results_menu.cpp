/*
 * Decides, from the solved model and its algorithm codes, whether the basic report offers the
 * run's Lagrangian settings, and runs the save dialog and the node-file write for "Save Solution".
 */
#include "locavant/reports/results_menu.h"

#include "common/text_file.h"
#include "locavant/problem/algorithm_table.h"
#include "locavant/problem/model_table.h"
#include "locavant/problem/status_file.h"

namespace locavant {

bool Lagrangian_Settings_Shown(const Problem& p) {
  // The covering and center models depend on the run's algorithm class being exact. The median,
  // fixed-charge and ILM models each check their own algorithm field, and any other model gives
  // false.
  switch (p.SOLVED_MODEL) {
    case kMaxCovering:
    case kSetCovering:
    case kPCenter:
    case kPartialPCenter:
    case kPartialSetCovering:
    case kCoveringMedianTradeoff:
      return p.RUN_ALG_CLASS == kExactClass;
    case kPMedian:
      return p.MEDIAN_ALG == kAlgLagrangian;
    case kFixedCharge:
      return p.FIXED_ALG == kAlgLagrangian;
    case kIlm:
      return p.KOVEX_ALG == kAlgLagrangian;
    default:
      return false;
  }
}

bool Save_Solution(const Problem& p, suite::Dialogs& dialogs) {
  suite::FileDialogRequest request;
  request.filter = "Solution File|*.SOL|All Files|*.*";
  request.default_ext = "SOL";
  const auto name = suite::Choose_Save_File(dialogs, request, true);
  // A cancelled dialog returns false without writing anything.
  if (!name) return false;
  return Write_Node_File(p, kSolutionFile, *name, dialogs);
}

}  // namespace locavant
