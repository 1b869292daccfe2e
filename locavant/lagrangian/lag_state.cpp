#include "locavant/lagrangian/lag_state.h"

namespace locavant {

void ProductTable::Allocate(int demands, int sites) {
  stride_ = static_cast<std::size_t>(sites) + 1;
  values_.assign((static_cast<std::size_t>(demands) + 1) * stride_, 0);
  monotone = true;
}

void ProductTable::Free() {
  std::vector<Extended>().swap(values_);
  stride_ = 0;
}

bool Poll_Abort(Problem& p, RunContext& ctx) {
  if (!p.ABORT_REQUESTED && ctx.progress.AbortRequested()) p.ABORT_REQUESTED = true;
  return p.ABORT_REQUESTED;
}

void Count_Forced(Problem& p) {
  Count_Status_Short(p);
}

int Count_Located(const Problem& p) {
  int k = 0;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].LOCATED) ++k;
  return k;
}

}  // namespace locavant
