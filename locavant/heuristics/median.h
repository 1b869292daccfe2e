#pragma once
// P-median heuristics: myopic greedy adding, vertex exchange and neighborhood search, and the
// swap primitives of the manual site exchange. Every routine needs DIST and NEAREST_SITES; the
// exact order of evaluation (strict comparisons, lowest node number on ties) is part of the
// result.
#include <span>
#include <vector>

#include "locavant/problem/problem.h"
#include "locavant/problem/run_context.h"

namespace locavant {

// Greedy adding from scratch: forced-in and initial-solution sites, then the best saving site up
// to P facilities (fewer, with a flat curve, when no closed site saves anything).
void Myopic_Median(Problem& p, RunContext& ctx, int P);
// The allowed closed site with the strictly largest positive saving, or 0.
int Best_Median_Site(const Problem& p);
// Opens site s as the k-th facility, moves the nodes it serves better, records CURVE_VALUE[k].
void Add_Median(Problem& p, RunContext& ctx, int k, int s);
// Every demand node to the first open site of its NEAREST_SITES row; NTIMES rebuilt. Needs an
// open facility.
void Assign_All(Problem& p, RunContext& ctx);
// SECOND_TO / SECOND_DIST of every demand node for the open set; sets SECOND_VALID.
void Find_Second_Closest(Problem& p);

// Vertex exchange over OPEN_SITES[1..k] until a pass makes no improving exchange. True when an
// exchange was made.
bool Exchange_Search(Problem& p, RunContext& ctx, int k);
struct Replacement {
  int site = 0;  // 0: no closed site saves anything
  Extended saving = 0;
};
// The allowed closed site whose exchange with open site b saves the most (strictly positive).
// Needs SECOND_TO / SECOND_DIST current.
Replacement Best_Replacement(const Problem& p, int b);
void Do_Exchange(Problem& p, RunContext& ctx, int b, int i, int k, Extended saving);

// Moves each facility inside its neighborhood (the nodes it serves) while that saves, then
// reassigns demand to nearer open sites, until nothing changes. True when a move was made.
bool Neighborhood_Search(Problem& p, RunContext& ctx, int k, bool report);
// The node of c's neighborhood that c saves most by moving to; c itself (saving 0) when none.
Replacement Best_Neighbor_Move(const Problem& p, int c);
void Do_Neighbor_Move(Problem& p, RunContext& ctx, int c, int i, int k, Extended saving);
// Every demand node to any strictly nearer site of OPEN_SITES[1..k]; true when one moved.
bool Reassign_To_Open(Problem& p, RunContext& ctx, int k, bool report);

// The driver of the dispatcher and the tradeoff runs: algorithm 'M', 'E' or 'N', exchange or
// neighborhood search after every facility ('E') or after the last ('L').
void Median_Heuristic(Problem& p, RunContext& ctx, int P, char algorithm, char exchange_when);

// Reduction of the weighted distance if open site b were replaced by closed site d.
Extended Swap_Savings(Problem& p, int b, int d);
struct Swap {
  int in = 0;   // closed site to open
  int out = 0;  // open site to close
  Extended value = -10;
};
// The best exchange of an open, not forced-in site for a closed, not forced-out one (the value
// may be negative); with `restrict` pairs out of a SOLN_MARK 1 site into a SOLN_MARK 0 site are
// skipped.
Swap Best_Swap(Problem& p, bool restrict);
// As Best_Swap with the value of a pair given by value(out, in): the first pair of strictly
// largest value above -10, `out` in the outer loop.
template <typename Value>
Swap Best_Swap_By(Problem& p, bool restrict, Value value) {
  Swap best;
  for (int e = 1; e <= p.Numbnodes; ++e) {
    if (!p.NODE[e].LOCATED || p.NODE[e].STATUS == kForcedIn) continue;
    for (int d = 1; d <= p.Numbnodes; ++d) {
      if (p.NODE[d].LOCATED || p.NODE[d].STATUS == kForcedOut) continue;
      if (restrict && p.NODE[e].SOLN_MARK == 1 && p.NODE[d].SOLN_MARK == 0) continue;
      const Extended v = value(e, d);
      if (v > best.value) {
        best.value = v;
        best.in = d;
        best.out = e;
      }
    }
  }
  return best;
}
// Closes b and moves its demand nodes to their second-closest sites. Leaves NTIMES to the caller.
void Remove_Median(Problem& p, int b);

// Steps the P-median and fixed-charge heuristics share.

// The start of the adding heuristics: every site closed, NTIMES cleared, every node assigned to
// site 1 at the largest distance from a demand node to its farthest site.
void Reset_To_No_Facility(Problem& p);
// Sum over `nodes`, in their order, of DEMAND x (ASSIGNED_DIST - d(node, site)).
Extended Saving_By_Site(const Problem& p, std::span<const Word> nodes, int site);
// OPEN_SITES[1..count] (at most NODE_CAPACITY) names `in` at the first place it named `out`.
void Replace_Open(Problem& p, int count, int out, int in);
// Closes `out` and opens `in`, NTIMES following; OPEN_SITES and the assignment are left alone.
void Move_Open_Site(Problem& p, RunContext& ctx, int out, int in);
// Every demand node served by `from` is served by `to`.
void Move_Served(Problem& p, int from, int to);
struct Reassignment {
  bool changed = false;
  Extended saving = 0;  // sum of DEMAND x the distance decrease
};
// Every demand node to any strictly nearer site of OPEN_SITES[1..count], sites in list order.
Reassignment Reassign_To_Nearer_Open(Problem& p, int count);

}  // namespace locavant

namespace locavant {

// For every site i, the demand nodes j (ascending) with DIST[j][i] < ASSIGNED_DIST of j, and for
// every site the demand nodes assigned to it (ascending): the only nodes with a nonzero term in
// the add and exchange savings, so those sums keep the node order at a fraction of the cost.
// Built from the NEAREST_SITES rows; valid until an assignment changes.
class Closer_Lists {
 public:
  void Build(const Problem& p);
  std::span<const Word> Closer(int site) const {
    return {closer_.data() + closer_start_[site], closer_.data() + closer_start_[site + 1]};
  }
  std::span<const Word> Assigned(int site) const {
    return {assigned_.data() + assigned_start_[site], assigned_.data() + assigned_start_[site + 1]};
  }

 private:
  std::vector<int> closer_start_, assigned_start_;
  std::vector<Word> closer_, assigned_;
};

// Sum over demand nodes j, in node order, of DEMAND x a(j) for replacing open site `out` by
// closed site `in`: a(j) = ASSIGNED_DIST - min(d(j,in), SECOND_DIST) for j served by `out`,
// max(ASSIGNED_DIST - d(j,in), 0) for the others. Needs SECOND_DIST current and `lists` built.
Extended Exchange_Sum(const Problem& p, const Closer_Lists& lists, int out, int in);

}  // namespace locavant
