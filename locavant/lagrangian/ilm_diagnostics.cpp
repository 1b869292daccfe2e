// The listing shown when the root pass of the integrated model finds its lower bound above its
// upper bound: the multipliers, the site values and, for every chosen site, the walk of its
// subproblem, so that the arithmetic can be followed by hand.
#include <string>
#include <vector>

#include "common/format.h"
#include "locavant/lagrangian/ilm_lagrangian.h"

namespace locavant {

namespace {

// Numbers in this listing are 15 wide.
std::string Num(Extended x, int decimals) {
  return suite::Format_Number(x, 15, decimals);
}

std::string Site_Line(const Problem& p, const LagState& s, int j) {
  return "Node " + std::to_string(j) + " UI_sort = " + Num(s.SITE_VALUE[j], 4) +
         " FC = " + Num(p.NODE[j].FIXED_COST, 2);
}

// The walk of site j's subproblem as table rows; returns the best value and its prefix length.
Extended Walk_Rows(const Problem& p, const LagState& s, IlmWork& w, int j,
                   std::vector<std::string>& lines, int& best_k) {
  // The visitor turns each step of the walk into one table row: step k, node, demand, running
  // demand H, reduced cost, running T and value V, marked when V ties or beats the best so far.
  return ILM_Site_Walk(
      p, s, w, j, best_k, [&](int k, int i, Extended H, Extended T, Extended V, bool improved) {
        lines.push_back(suite::Int_Pad(k, 4) + suite::Int_Pad(i, 6) + "  " +
                        suite::Pad_Left(Num(p.NODE[i].DEMAND, 4), 14) + "  " +
                        suite::Pad_Left(Num(H, 4), 14) + "  " +
                        suite::Pad_Left(Num(w.reduced[i], 2), 14) + "  " +
                        suite::Pad_Left(Num(T, 2), 14) + "  " + suite::Pad_Left(Num(V, 2), 14) +
                        (improved ? " <===" : ""));
      });
}

}  // namespace

void ILM_Diagnostics(Problem& p, LagState& s, IlmWork& w, RunContext& ctx) {
  std::vector<std::string> lines{"UI Values below"};
  Extended lambdas = 0;
  // Lists every multiplier and sums them; that sum is the constant part of the Lagrangian value.
  for (int n = 1; n <= p.Numbnodes; ++n) {
    lines.push_back("Node " + std::to_string(n) + " UI Value = " + Num(p.NODE[n].LAMBDA, 4));
    lambdas += p.NODE[n].LAMBDA;
  }
  lines.push_back("TOTAL OF ALL UI TERMS = " + Num(lambdas, 4));
  lines.push_back("UI Sort Values Below");
  Extended marked = 0;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    // The chosen sites (SOLN_MARK 1) are listed and totalled first; the unchosen ones follow at
    // the loop below.
    if (p.NODE[j].SOLN_MARK != 1) continue;
    lines.push_back(Site_Line(p, s, j));
    marked += s.SITE_VALUE[j];
  }
  lines.push_back("TOTAL OF ALL UI SORT FOR INCLUDED NODE = " + Num(marked, 4));
  lines.push_back("TOTAL OF UI and UI SORT TERMS = " + Num(lambdas + marked, 4));
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].SOLN_MARK != 1) lines.push_back(Site_Line(p, s, j));

  // The corrected sum starts from the multipliers and adds, for each chosen site, its walk value
  // recomputed here plus its fixed cost. It can then be compared with the totals above and with
  // the Lower Bound printed after it.
  Extended corrected = lambdas;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    if (p.NODE[j].SOLN_MARK != 1) continue;
    lines.push_back(std::string(50, '='));
    lines.push_back("Results for node " + std::to_string(j));
    lines.push_back("BI TERM FACTOR = " + Num(ILM_Root_Factor(p, j), 4));
    lines.push_back(std::string(50, '='));
    lines.push_back(std::string(90, '-'));
    lines.push_back(
        "Node  Dem.  ---DEMANDS---  --TOT. DEM.--  ---NODE BI---  ---TOT. BI---  ---OBJ FCN--- "
        "BEST");
    lines.push_back(std::string(90, '-'));
    int best_k = 0;
    // The walk overwrites w.order, w.keys and w.reduced, so those buffers hold site j's subproblem
    // only until the next site is walked.
    const Extended best = Walk_Rows(p, s, w, j, lines, best_k);
    lines.push_back(std::string(90, '-'));
    lines.push_back(std::string(50, '-'));
    lines.push_back("Best Objective Function = " + Num(best, 4));
    lines.push_back("Adding Fixed Cost  = " + Num(best + p.NODE[j].FIXED_COST, 4));
    lines.push_back("UI Sort            = " + Num(s.SITE_VALUE[j], 4));
    lines.push_back("Best Index = " + std::to_string(best_k));
    corrected += best + p.NODE[j].FIXED_COST;
  }
  lines.push_back("Corrected Sum = " + Num(corrected, 4));
  lines.push_back("Lower Bound   = " + Num(p.BEST_LB, 4));
  lines.push_back("Upper Bound   = " + Num(p.BEST_UB, 4));
  for (const std::string& line : lines) ctx.progress.Add_Line(line);
  ctx.progress.Move_Selection(static_cast<int>(lines.size()));
}

}  // namespace locavant
