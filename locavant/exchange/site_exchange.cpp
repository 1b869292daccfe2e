/*
 * Carries out the exchange form's hand changes and exchange searches on the held Problem, and
 * turns each result into message-area lines. Most actions first refresh the open-site list with
 * List_Open_Sites. They measure coverage, average distance and, with a cost per mile, total cost
 * before and after a change, and build the lines from the differences. Every change sets
 * SUBSTITUTION_MADE and clears SECOND_VALID, so the second-closest sites are rebuilt before the
 * next swap evaluation. Close_Exchange reads SUBSTITUTION_MADE when the form closes, and the
 * searches dispatch on SOLVED_MODEL to the covering, median or fixed-charge heuristics.
 */
#include "locavant/exchange/site_exchange.h"

#include <cmath>

#include "common/convert.h"
#include "common/format.h"
#include "locavant/heuristics/covering.h"
#include "locavant/heuristics/fixed_charge.h"
#include "locavant/heuristics/median.h"
#include "locavant/problem/coverage.h"
#include "locavant/problem/model_table.h"

namespace locavant {

namespace {

using suite::Format_Currency;
using suite::Format_Number;

std::string Num(int n) {
  return std::to_string(n);
}

// Coverage is printed with no decimals, in a field of width 12.
std::string Coverage_Text(Extended v) {
  return Format_Number(v, 12, 0);
}

// Average distance: a total weighted distance over the total demand.
std::string Average_Text(const Problem& p, Extended total, int decimals) {
  // Zero total demand gives 0 instead of a division by zero; otherwise, for example, a total of
  // 250 over a demand of 100 prints 2.5 with the given decimals.
  return Format_Number(p.TOTAL_DEMAND > 0 ? total / p.TOTAL_DEMAND : 0, 15, decimals);
}

Extended Total_Cost(const Problem& p) {
  // Without a cost per mile this is 0, so the before and after differences are 0 and the cost
  // lines are left out.
  return p.COST_PER_MILE_SET ? fixed_total_cost(p) : 0;
}

// The forced and excluded statuses take precedence over LOCATED; each word is eight characters
// wide so the list columns line up.
std::string Status_Word(const Problem& p, int n) {
  const auto& node = p.NODE[n];
  if (node.STATUS == kForcedIn) return "FORCED  ";
  if (node.STATUS == kForcedOut) return "EXCLUDED";
  return node.LOCATED ? "LOCATION" : "ALLOWED ";
}

std::string Line(const Problem& p, int n, const std::string& word) {
  const auto& node = p.NODE[n];
  // The node number is padded to 4 places and each coordinate, at 2 decimals, to 9 characters,
  // with three spaces between fields.
  std::string line = suite::Int_Pad(n, 4) + "   " + word + "   " +
                     suite::Pad_Left(Format_Number(node.X_COORD, 15, 2), 9) + "   " +
                     suite::Pad_Left(Format_Number(node.Y_COORD, 15, 2), 9);
  if (p.NAMES_PRESENT) line += "   " + node.NAME;
  return line;
}

// Replaced sites of the starting solution (SOLN_MARK 1) after dropping `out` for `in`.
int Replaced_After(const Problem& p, int replaced, int out, int in) {
  // For example, with 2 replaced, dropping a starting site for a non-starting one gives 3;
  // dropping a non-starting site for a starting one gives 1; swapping two starting sites leaves 2.
  return replaced + (p.NODE[out].SOLN_MARK == 1 ? 1 : 0) - (p.NODE[in].SOLN_MARK == 1 ? 1 : 0);
}

ExchangeOffer Offer_Lines(const Problem& p, ExchangeOffer offer) {
  // The sign of each saving picks "reduces" or "increases", and its absolute value is printed: a
  // distance saving of -300 with a demand of 100 reads "increases average distance by 3.00".
  const Extended w = offer.distance_saving;
  const Extended s = offer.cost_saving;
  offer.lines = {"REMOVING   node " + Num(offer.drop), "AND ADDING node " + Num(offer.add),
                 "Changes coverage by " + Coverage_Text(offer.coverage_change) + " units",
                 std::string(w >= 0 ? "And reduces average distance by "
                                    : "And increases average distance by ") +
                     Average_Text(p, std::fabs(w), 2) + " units"};
  if (p.COST_PER_MILE_SET)
    offer.lines.push_back(
        std::string(s >= 0 ? "And reduces total cost by " : "And increases total cost by ") +
        Format_Currency(std::fabs(s), 15, 2));
  return offer;
}

Extended Cost_Saving(Problem& p, int out, int in) {
  return p.COST_PER_MILE_SET ? fixed_swap_saving(p, out, in) : 0;
}

// A step of the hand exchange: a closed node to add or an open node to drop, whose forced status
// the user agrees to give up.
bool Pick_Node(Problem& p, suite::Dialogs& dialogs, int n, bool adding) {
  // When LOCATED equals `adding`, the node is on the wrong side for this step: adding needs a
  // closed node and dropping needs an open one.
  if (n < 1 || n > p.Numbnodes || p.NODE[n].LOCATED == adding) {
    dialogs.Warning("You must select a node");
    return false;
  }
  // Any non-free status needs the user's consent. The freed status and the stale domination flag
  // stay even if the exchange is refused later.
  if (p.NODE[n].STATUS != kStatusFree) {
    const std::string question = adding ? " is EXCLUDED.  Adding it will ALLOW it."
                                        : " is FORCED IN.  Adding it will UNFORCE it.";
    if (!dialogs.Ask_Ok_Cancel(suite::MessageKind::Warning, "Node " + Num(n) + question)) {
      dialogs.Information(adding ? "Please select another node to ADD or CANCEL EXCHANGE."
                                 : "Please select another node to DROP or CANCEL EXCHANGE.");
      return false;
    }
    p.NODE[n].STATUS = kStatusFree;
    p.DOMINATION_STALE = true;
  }
  return true;
}

}  // namespace

bool Exchange_Searches_Offered(const Problem& p) {
  return p.SOLVED_MODEL == kMaxCovering || p.SOLVED_MODEL == kPMedian ||
         p.SOLVED_MODEL == kFixedCharge;
}

std::string Facility_Line(const Problem& p, int n) {
  return Line(p, n, Status_Word(p, n));
}

std::vector<int> Closed_Nodes(const Problem& p) {
  std::vector<int> nodes;
  // Nodes are numbered from 1 to Numbnodes.
  for (int n = 1; n <= p.Numbnodes; ++n)
    if (!p.NODE[n].LOCATED) nodes.push_back(n);
  return nodes;
}

std::vector<int> Open_Nodes(const Problem& p) {
  std::vector<int> nodes;
  for (int n = 1; n <= p.Numbnodes; ++n)
    if (p.NODE[n].LOCATED) nodes.push_back(n);
  return nodes;
}

std::string Pick_Line(const Problem& p, int n, bool adding) {
  const bool fixed = p.NODE[n].STATUS != kStatusFree;
  if (adding) return Line(p, n, fixed ? "EXCLUDED" : "ALLOWED ");
  return Line(p, n, fixed ? "FORCED  " : "LOCATION");
}

bool Accept_Far_Constant(Problem& p, suite::Dialogs& dialogs) {
  // Cancelling keeps FAR_CONSTANT_IN_USE set and returns false; agreeing clears it for the rest of
  // the evaluation.
  if (!p.FAR_CONSTANT_IN_USE) return true;
  if (!dialogs.Ask_Ok_Cancel(suite::MessageKind::Warning,
                             "Exchanges etc. will be evaluated WITHOUT using the constant for "
                             "distances greater than coverage distance\rDo you want to proceed?"))
    return false;
  p.FAR_CONSTANT_IN_USE = false;
  return true;
}

Messages Add_Site(Problem& p, RunContext& ctx, int n) {
  suite::Dialogs& dialogs = ctx.dialogs;
  if (n < 1 || n > p.Numbnodes) {
    dialogs.Warning("You must select a node");
    return {};
  }
  auto& node = p.NODE[n];
  // The excluded check comes before the located check, so an allowed status, once confirmed, stays
  // even when no facility is added.
  if (node.STATUS == kForcedOut) {
    if (!dialogs.Ask_Yes_No(
            suite::MessageKind::Confirmation,
            "Node " + Num(n) + " is EXCLUDED." + "\r" + "Adding a facility there will ALLOW it.")) {
      dialogs.Information("No action will be taken");
      return {};
    }
    node.STATUS = kStatusFree;
    p.DOMINATION_STALE = true;
  }
  if (node.LOCATED) {
    dialogs.Warning("There is already a facility at " + Num(n) + "\r" + "No Action Taken");
    return {};
  }
  // NUMB_OPEN must be current before it is used as the new facility's position, NUMB_OPEN + 1.
  List_Open_Sites(p);
  const Extended c0 = Covered_Demand(p), a0 = Assigned_Cost(p), t0 = Total_Cost(p);
  Add_Median(p, ctx, p.NUMB_OPEN + 1, n);
  const Extended c1 = Covered_Demand(p), a1 = Assigned_Cost(p), t1 = Total_Cost(p);
  // The curve entry is indexed by NUMB_OPEN as it stands after Add_Median: covered demand for
  // covering, average distance for the median model.
  if (p.SOLVED_MODEL == kMaxCovering) p.CURVE_VALUE[p.NUMB_OPEN] = c1;
  if (p.SOLVED_MODEL == kPMedian)
    p.CURVE_VALUE[p.NUMB_OPEN] = p.TOTAL_DEMAND > 0 ? a1 / p.TOTAL_DEMAND : 0;
  Messages lines = {"Adding node " + Num(n) + " increases coverage to " + Coverage_Text(c1),
                    "Increasing coverage by " + Coverage_Text(c1 - c0) + " units",
                    "And decreases average distance to " + Average_Text(p, a1, 3) + " units",
                    "Decreasing distance by " + Average_Text(p, a0 - a1, 3) + " units"};
  if (p.COST_PER_MILE_SET)
    lines.push_back(
        std::string(t0 - t1 > 0 ? "Decreasing total cost by " : "Increasing total cost by ") +
        Format_Currency(std::fabs(t0 - t1), 12, 2));
  p.SUBSTITUTION_MADE = true;
  p.SECOND_VALID = false;
  return lines;
}

Messages Delete_Site(Problem& p, RunContext& ctx, int n) {
  suite::Dialogs& dialogs = ctx.dialogs;
  // The count is refreshed first so that the last-facility check sees the current solution.
  List_Open_Sites(p);
  if (p.NUMB_OPEN <= 1) {
    dialogs.Information(
        "Only one facility remains in the solution.\rYou cannot delete the last facility.  "
        "Sorry!");
    return {};
  }
  if (n < 1 || n > p.Numbnodes) {
    dialogs.Warning("You must select a node");
    return {};
  }
  auto& node = p.NODE[n];
  // As in Add_Site, a confirmed unforcing stays even if the node turns out to have no facility.
  if (node.STATUS == kForcedIn) {
    if (!dialogs.Ask_Yes_No(suite::MessageKind::Confirmation,
                            "Node " + Num(n) + " is FORCED INTO the solution." + "\r" +
                                "Deleting a facility there will UNFORCE it.")) {
      dialogs.Information("No action will be taken");
      return {};
    }
    node.STATUS = kStatusFree;
    p.DOMINATION_STALE = true;
  }
  if (!node.LOCATED) {
    dialogs.Information("No facility is located at node " + Num(n) + "\r" +
                        "No action will be taken");
    return {};
  }
  const Extended c0 = Covered_Demand(p), a0 = Assigned_Cost(p), t0 = Total_Cost(p);
  // LOCATED is cleared and the cover times are updated before Remove_Median, so that the removal
  // works on a solution without n.
  node.LOCATED = false;
  Update_Cover_Times(p, '-', n, dialogs);
  p.SECOND_VALID = false;  // the second-closest sites are taken now, without n
  Remove_Median(p, n);
  const Extended c1 = Covered_Demand(p), a1 = Assigned_Cost(p), t1 = Total_Cost(p);
  // The deleted node's slot takes the last entry, and the count then shrinks: deleting 7 from 4,
  // 7, 9 leaves 4, 9 with a count of 2.
  for (int pos = 1; pos <= p.NUMB_OPEN; ++pos)
    if (p.OPEN_SITES[pos] == n) p.OPEN_SITES[pos] = p.OPEN_SITES[p.NUMB_OPEN];
  p.NUMB_OPEN = static_cast<Word>(p.NUMB_OPEN - 1);
  Messages lines = {
      "Deleting node " + Num(n) + " decreases coverage to " + Coverage_Text(c1) + " units",
      "Decreasing coverage by " + Coverage_Text(c0 - c1) + " units",
      "And increases average distance to " + Average_Text(p, a1, 2) + " units",
      "Increasing average distance by " + Average_Text(p, a1 - a0, 2) + " units"};
  if (p.COST_PER_MILE_SET)
    lines.push_back(
        std::string(t1 - t0 > 0 ? "Increasing total cost by " : "Decreasing total cost by ") +
        Format_Currency(std::fabs(t1 - t0), 15, 2));
  p.SUBSTITUTION_MADE = true;
  p.SECOND_VALID = false;
  return lines;
}

bool Pick_Node_To_Add(Problem& p, suite::Dialogs& dialogs, int n) {
  return Pick_Node(p, dialogs, n, true);
}

bool Pick_Node_To_Drop(Problem& p, suite::Dialogs& dialogs, int n) {
  return Pick_Node(p, dialogs, n, false);
}

ExchangeOffer Hand_Exchange_Offer(Problem& p, int add, int drop) {
  List_Open_Sites(p);
  // The second-closest sites are rebuilt only when a change has marked them stale; the swap
  // evaluations below rely on them.
  if (!p.SECOND_VALID) Find_Second_Closest(p);
  ExchangeOffer offer;
  offer.drop = drop;
  offer.add = add;
  offer.coverage_change = Swap_Gain(p, false, drop, add, 0);
  offer.distance_saving = Swap_Savings(p, drop, add);
  offer.cost_saving = Cost_Saving(p, drop, add);
  return Offer_Lines(p, offer);
}

std::optional<ExchangeOffer> Best_Exchange_Offer(Problem& p) {
  List_Open_Sites(p);
  ExchangeOffer offer;
  // Each model's own search picks the pair and supplies its own measure; the other two measures
  // are then computed for that pair so that the lines show all three. A zero site means nothing
  // was found; covering needs a gain above 0.01, the others at least 0.01.
  if (p.SOLVED_MODEL == kMaxCovering) {
    const Substitution sub = Best_Substitution(p, false);
    if (sub.open_site == 0 || !(sub.gain > 0.01L)) return std::nullopt;
    offer.add = sub.open_site;
    offer.drop = sub.close_site;
    offer.coverage_change = sub.gain;
    offer.distance_saving = Swap_Savings(p, offer.drop, offer.add);
    offer.cost_saving = Cost_Saving(p, offer.drop, offer.add);
  } else if (p.SOLVED_MODEL == kPMedian) {
    const Swap swap = Best_Swap(p, false);
    if (swap.in == 0 || !(swap.value >= 0.01L)) return std::nullopt;
    offer.add = swap.in;
    offer.drop = swap.out;
    offer.distance_saving = swap.value;
    offer.coverage_change = Swap_Gain(p, false, offer.drop, offer.add, 0);
    offer.cost_saving = Cost_Saving(p, offer.drop, offer.add);
  } else if (p.SOLVED_MODEL == kFixedCharge) {
    const FixedSwap swap = fixed_best_swap(p, false);
    if (swap.in == 0 || !(swap.saving >= 0.01L)) return std::nullopt;
    offer.add = swap.in;
    offer.drop = swap.out;
    offer.cost_saving = swap.saving;
    offer.coverage_change = Swap_Gain(p, false, offer.drop, offer.add, 0);
    offer.distance_saving = Swap_Savings(p, offer.drop, offer.add);
  } else {
    return std::nullopt;
  }
  return Offer_Lines(p, offer);
}

bool Offer_Exchange(Problem& p, RunContext& ctx, const ExchangeOffer& offer,
                    const std::function<void(const Messages&)>& show) {
  // The lines are shown before the question so the user can judge the change.
  if (show) show(offer.lines);
  if (!ctx.dialogs.Ask_Yes_No(suite::MessageKind::Confirmation, "Do you want to make this change?"))
    return false;
  // This turns the total distance saving into an average: 500 over a demand of 200 is 2.5.
  const Extended average = p.TOTAL_DEMAND > 0 ? offer.distance_saving / p.TOTAL_DEMAND : 0;
  Make_Substitution(p, ctx, offer.drop, offer.add, true, offer.cost_saving, p.COST_PER_MILE_SET,
                    average, offer.coverage_change);
  // Every demand is reassigned after the substitution, and SOLUTION_READY is cleared because the
  // held solution differs from the solved one.
  Assign_All(p, ctx);
  p.SECOND_VALID = false;
  p.SOLUTION_READY = false;
  p.SUBSTITUTION_MADE = true;
  return true;
}

bool Try_All_Exchanges(Problem& p, RunContext& ctx) {
  List_Open_Sites(p);
  bool changed = false;
  if (p.SOLVED_MODEL == kMaxCovering) {
    changed = Substitute_Sites(p, ctx);
    // For covering, the curve entry at the current number of open sites records the new coverage
    // whether or not anything changed.
    p.CURVE_VALUE[p.NUMB_OPEN] = Covered_Demand(p);
  } else if (p.SOLVED_MODEL == kPMedian) {
    changed = Exchange_Search(p, ctx, p.NUMB_OPEN);
  } else if (p.SOLVED_MODEL == kFixedCharge) {
    changed = fixed_exchange(p, ctx);
  }
  if (changed) {
    // The covering substitutions leave the assignments alone; the messages of later changes
    // measure distances from them, so every demand node goes back to its nearest open site.
    Assign_All(p, ctx);
    p.SECOND_VALID = false;
    p.SUBSTITUTION_MADE = true;
  }
  // The open-site list is refreshed again so that callers see the sites as the searches left them.
  List_Open_Sites(p);
  return changed;
}

int Read_Exchange_Limit(const Problem& p, suite::Dialogs& dialogs, const std::string& text) {
  // Empty text means 0 with no message. With 5 open sites, "6" or "-1" is refused with a warning
  // and also gives 0.
  if (text.empty()) return 0;
  const auto x = suite::Text_To_Int(text);
  if (!x) {
    dialogs.Warning("Invalid numeric input");
    return 0;
  }
  if (*x < 0 || *x > p.NUMB_OPEN) {
    dialogs.Warning("Invalid number of facilities to exchange.  Must have 0 <= X <= " +
                    Num(p.NUMB_OPEN));
    return 0;
  }
  return static_cast<int>(*x);
}

int Limited_Exchanges(Problem& p, RunContext& ctx, int limit) {
  List_Open_Sites(p);
  // SOLN_MARK 1 marks the starting solution, against which Replaced_After counts replaced sites.
  for (int n = 1; n <= p.Numbnodes; ++n) p.NODE[n].SOLN_MARK = p.NODE[n].LOCATED ? 1 : 0;
  int replaced = 0;
  int made = 0;
  // Each exchange below strictly improves the objective by at least 0.01, so the loop ends.
  for (;;) {
    // Once `limit` starting sites have been replaced, the searches are called with restrict set;
    // with a limit of 0 this holds from the first pass.
    const bool restrict = replaced >= limit;
    int out = 0, in = 0;
    if (p.SOLVED_MODEL == kMaxCovering) {
      const Substitution sub = Best_Substitution(p, false, restrict);
      if (sub.open_site == 0 || !(sub.gain > 0.01L)) break;
      out = sub.close_site;
      in = sub.open_site;
      Make_Substitution(p, ctx, out, in, false, 0, false, 0, sub.gain);
    } else if (p.SOLVED_MODEL == kPMedian) {
      const Swap swap = Best_Swap(p, restrict);
      if (swap.in == 0 || !(swap.value >= 0.01L)) break;
      out = swap.out;
      in = swap.in;
      const Extended average = p.TOTAL_DEMAND > 0 ? swap.value / p.TOTAL_DEMAND : 0;
      Make_Substitution(p, ctx, out, in, true, 0, false, average, Swap_Gain(p, false, out, in, 0));
    } else if (p.SOLVED_MODEL == kFixedCharge) {
      const FixedSwap swap = fixed_best_swap(p, restrict);
      if (swap.in == 0 || !(swap.saving >= 0.01L)) break;
      out = swap.out;
      in = swap.in;
      Make_Substitution(p, ctx, out, in, false, swap.saving, true, 0,
                        Swap_Gain(p, false, out, in, 0));
    } else {
      break;
    }
    // Reassigning after each exchange lets the next search measure from nearest assignments.
    Assign_All(p, ctx);
    p.SECOND_VALID = false;
    p.SUBSTITUTION_MADE = true;
    replaced = Replaced_After(p, replaced, out, in);
    ++made;
  }
  List_Open_Sites(p);
  // The curve entry records covered demand for every model here, not only covering.
  p.CURVE_VALUE[p.NUMB_OPEN] = Covered_Demand(p);
  return made;
}

void Close_Exchange(Problem& p) {
  // Only a changed solution becomes a manual-class one with its weighted distance recomputed;
  // Count_Status runs in either case.
  if (p.SUBSTITUTION_MADE) {
    p.RUN_ALG_CLASS = kManualClass;
    p.SOLUTION_READY = false;
    p.WEIGHTED_DISTANCE = Median_Objective(p);
  }
  Count_Status(p);
}

}  // namespace locavant
