/*
 * Derives a finished search's end status from the abort flag and the open gap, and lists its
 * located sites by ascending node number.
 */
#include "locavant/lagrangian/search_result.h"

namespace locavant {

RunStatus Search_End_Status(const Problem& p, bool gap_open) {
  if (p.ABORT_REQUESTED) return RunStatus::StoppedByUser;
  return gap_open ? RunStatus::LimitReached : RunStatus::Proved;
}

std::vector<int> Located_Sites(const Problem& p) {
  std::vector<int> sites;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].LOCATED) sites.push_back(j);
  return sites;
}

}  // namespace locavant
