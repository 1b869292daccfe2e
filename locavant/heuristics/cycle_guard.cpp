#include "locavant/heuristics/cycle_guard.h"

namespace locavant {

namespace {

std::vector<Int32> Loop_State(const Problem& p) {
  std::vector<Int32> s;
  s.reserve(1 + p.NUMB_OPEN + 2 * p.NUMB_DEMANDS);
  s.push_back(p.NUMB_OPEN);
  for (int t = 1; t <= p.NUMB_OPEN && t <= p.NODE_CAPACITY; ++t) s.push_back(p.OPEN_SITES[t]);
  for (int j = 1; j <= p.NUMB_DEMANDS; ++j) {
    s.push_back(p.NODE[j].ASSIGNED_TO);
    s.push_back(p.NODE[j].ASSIGNED_DIST);
  }
  return s;
}

}  // namespace

bool Cycle_Guard::Repeats(const Problem& p) {
  std::vector<Int32> state = Loop_State(p);
  if (saved_ && state == *saved_) return true;
  // The saved state moves forward at powers of two, so a cycle of any length is met again
  // within two of its lengths once the loop has entered it.
  if (!saved_ || steps_ == power_) {
    saved_ = std::move(state);
    power_ *= 2;
    steps_ = 0;
  }
  ++steps_;
  return false;
}

}  // namespace locavant
