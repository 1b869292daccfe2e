// The improvement searches of the integrated model: single-node moves between open sites and
// swaps of an open site for a closed one.
#include <cmath>

#include "locavant/lagrangian/ilm_lagrangian.h"
#include "locavant/problem/ilm_model.h"

namespace locavant {

namespace {

// A move or a swap must lower the cost by more than this share of it. Without it a move and its
// reverse can both price as a tiny gain at an exact tie and the search would never end.
constexpr Extended kRelativeGain = 1e-12L;

Extended Root(Extended x) {
  return std::sqrt(x < 0 ? -x : x);
}

bool Worth_Taking(Extended gain, Extended cost) {
  return gain > 0 && gain > kRelativeGain * (cost < 0 ? -cost : cost);
}

// The value of swapping open site o for closed site t, with the greedy reassignment to the new
// list; `list`, `assign`, `served` and `members` receive the new working state.
struct SwapResult {
  Extended value = 0;
  std::vector<Word> list;
  std::vector<Word> assign;
  std::vector<Extended> served;
  std::vector<Int32> members;
};

void ILM_Swap_Value(const Problem& p, const LagState& s, const IlmWork& w, int o, int t, int P,
                    SwapResult& r) {
  r.list = w.open;
  for (Word& f : r.list)
    if (f == o) f = static_cast<Word>(t);
  r.value = 0;
  for (Word f : r.list) r.value += p.NODE[f].FIXED_COST;
  r.served.assign(w.served.size(), 0);
  r.members.assign(w.members.size(), 0);
  r.assign.assign(w.WORK_ASSIGN.size(), 0);
  Extended transport = 0, roots = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    const Extended h = p.NODE[i].DEMAND;
    Extended best = kInfinity;
    Word choice = 0;
    for (Word f : r.list) {
      const Extended D = r.served[f];
      const Extended m = (Root(h + D) - Root(D)) * ILM_Root_Factor(p, f) + s.PRODUCT.At(i, f);
      if (m < best) {
        best = m;
        choice = f;
      }
    }
    r.assign[i] = choice;
    r.served[choice] += h;
    ++r.members[choice];
    transport += s.PRODUCT.At(i, choice);
  }
  for (Word f : r.list) roots += Root(r.served[f]) * ILM_Root_Factor(p, f);
  r.value = r.value + transport + roots;
  if (P < 0) {
    std::vector<Word> kept;
    for (Word f : r.list) {
      if (p.NODE[f].STATUS == kStatusFree && r.members[f] == 0)
        r.value -= p.NODE[f].FIXED_COST;
      else
        kept.push_back(f);
    }
    r.list.swap(kept);
  }
}

void Show_Search(RunContext& ctx, bool shown, int done, int of, int tried, int candidates,
                 bool swapped) {
  if (!shown) return;
  suite::SearchDisplay d;
  d.visible = true;
  d.in_percent = of > 0 ? static_cast<int>(std::lround(done * 100.0 / of)) : 0;
  d.out_percent = candidates > 0 ? static_cast<int>(std::lround(tried * 100.0 / candidates)) : 0;
  d.found_swap = swapped ? "FOUND SWAP" : "DID NOT FIND SWAP";
  ctx.progress.Show_Search(d);
}

}  // namespace

void ILM_Load_Working(Problem& p, IlmWork& w) {
  w.open.clear();
  for (int j = 1; j <= p.Numbnodes; ++j) {
    w.served[j] = 0;
    w.members[j] = 0;
    if (p.NODE[j].LOCATED) w.open.push_back(static_cast<Word>(j));
  }
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    const Word a = p.NODE[i].ASSIGNED_TO;
    w.WORK_ASSIGN[i] = a;
    if (a >= 1 && a <= p.Numbnodes) {
      w.served[a] += p.NODE[i].DEMAND;
      ++w.members[a];
    }
  }
}

void ILM_Node_Moves(Problem& p, const LagState& s, IlmWork& w, int P) {
  for (bool moved = true; moved;) {
    moved = false;
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
      const int a = w.WORK_ASSIGN[i];
      const Extended h = p.NODE[i].DEMAND;
      const Extended Da = w.served[a], Ka = ILM_Root_Factor(p, a);
      Extended best = 0;
      int target = 0;
      for (Word f : w.open) {
        if (f == a) continue;
        const Extended Df = w.served[f], Kf = ILM_Root_Factor(p, f);
        Extended gain = Root(Da) * Ka + Root(Df) * Kf + s.PRODUCT.At(i, a) - s.PRODUCT.At(i, f) -
                        Root(Da - h) * Ka - Root(Df + h) * Kf;
        if (P < 0) {
          if (w.members[a] == 1 && p.NODE[a].STATUS == kStatusFree) gain += p.NODE[a].FIXED_COST;
          if (w.members[f] == 0 && p.NODE[f].STATUS == kStatusFree) gain -= p.NODE[f].FIXED_COST;
        }
        if (gain > best) {
          best = gain;
          target = f;
        }
      }
      if (target == 0 || !Worth_Taking(best, p.BEST_UB)) continue;
      p.BEST_UB -= best;
      w.served[a] -= h;
      --w.members[a];
      w.served[target] += h;
      ++w.members[target];
      w.WORK_ASSIGN[i] = static_cast<Word>(target);
      moved = true;
    }
  }
  if (P >= 0) return;
  std::vector<Word> kept;
  for (Word f : w.open) {
    if (p.NODE[f].STATUS == kStatusFree && w.members[f] == 0)
      p.NODE[f].SOLN_MARK = 0;
    else
      kept.push_back(f);
  }
  w.open.swap(kept);
}

void ILM_Swap_Search(Problem& p, const LagState& s, IlmWork& w, RunContext& ctx, int P,
                     bool neighborhood) {
  const int n = p.Numbnodes;
  ILM_Load_Working(p, w);
  const int n_in = static_cast<int>(w.open.size());
  const int n_out = n - n_in;
  const bool shown = p.SETTINGS.SHOW_EXCHANGE_PROGRESS;
  SwapResult trial, kept;
  for (;;) {
    bool swapped = false;
    int done = 0;
    for (int o = 1; o <= n; ++o) {
      if (!p.NODE[o].LOCATED || p.NODE[o].STATUS != kStatusFree) continue;
      ++done;
      Show_Search(ctx, shown, done, n_in, 0, n_out, swapped);
      if (shown) ctx.progress.Pause(0, 200);
      Extended best = p.BEST_UB;
      int chosen = 0, tried = 0;
      for (int t = 1; t <= n; ++t) {
        if (t == o || p.NODE[t].LOCATED || p.NODE[t].STATUS != kStatusFree) continue;
        if (neighborhood && p.NODE[t].ASSIGNED_TO != p.NODE[o].ASSIGNED_TO) continue;
        Show_Search(ctx, shown, done, n_in, ++tried, n_out, swapped);
        ILM_Swap_Value(p, s, w, o, t, P, trial);
        if (trial.value < best && Worth_Taking(p.BEST_UB - trial.value, p.BEST_UB)) {
          best = trial.value;
          chosen = t;
          std::swap(kept, trial);
          swapped = true;
        }
      }
      if (chosen == 0) continue;
      for (int j = 1; j <= n; ++j) p.NODE[j].LOCATED = false;
      for (Word f : kept.list) p.NODE[f].LOCATED = true;
      p.NODE[o].LOCATED = false;
      p.NODE[chosen].LOCATED = true;
      for (int i = 1; i <= p.NUMB_DEMANDS; ++i) p.NODE[i].ASSIGNED_TO = kept.assign[i];
      p.BEST_UB = best;
      w.open = kept.list;
      w.served = kept.served;
      w.members = kept.members;
    }
    if (!swapped) break;
    ILM_Load_Working(p, w);
    ILM_Node_Moves(p, s, w, P);
    for (int j = 1; j <= n; ++j) p.NODE[j].LOCATED = false;
    for (Word f : w.open) p.NODE[f].LOCATED = true;
    for (int i = 1; i <= p.NUMB_DEMANDS; ++i) p.NODE[i].ASSIGNED_TO = w.WORK_ASSIGN[i];
  }
  if (shown) ctx.progress.Show_Search({});
}

}  // namespace locavant
