/*
 * Builds the diagnosis of a failed run by choosing checks per model code. Diagnose_Run takes the
 * starting statuses from Run_Statuses. Covering models go to Diagnose_Set_Cover and center models
 * to Diagnose_Center, which runs the number checks and then the radius search. Maximum covering
 * and median runs get only the number checks; fixed charge and ILM runs add cost checks.
 * Coverage-type models also get a listing of network parts. Partial_Cover_Short separately tests a
 * held partial cover against its requirement.
 */
#include "locavant/diagnosis/run_diagnosis.h"

#include <cmath>
#include <string>

#include "common/format.h"
#include "locavant/diagnosis/center_radius.h"
#include "locavant/diagnosis/coverage_diagnosis.h"
#include "locavant/problem/model_table.h"

namespace locavant {

namespace {

// A cost or demand no solution can be priced with.
bool Unpriceable(Extended v) {
  // NaN, infinity or any magnitude of 1e30 or more counts, so both 2e30 and -1e30 are flagged.
  return !std::isfinite(static_cast<double>(v)) || std::fabs(v) >= 1e30L;
}

// Moves the entries onto the end, keeping their order.
void Append(suite::Diagnosis& to, suite::Diagnosis more) {
  for (auto& e : more) to.push_back(std::move(e));
}

// Count_Text(1, "node", "nodes") gives "1 node"; any other count takes the plural.
std::string Count_Text(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Sites of the run (status >= 0) whose own costs make them unusable.
std::vector<int> Unpriceable_Sites(const Problem& p, const std::vector<int>& status, bool ilm) {
  std::vector<int> sites;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    if (status[j] < 0) continue;
    const auto& n = p.NODE[j];
    // For ILM, the order and shipment terms are checked as well as the fixed cost.
    if (Unpriceable(n.FIXED_COST) ||
        (ilm &&
         (Unpriceable(n.ORDER_TERM) || Unpriceable(n.SHIP_FIXED) || Unpriceable(n.SHIP_UNIT))))
      sites.push_back(j);
  }
  return sites;
}

// Gives at most one entry. Both `allowed` and Unpriceable_Sites use the same status >= 0 test, so
// equal counts mean every allowed site is bad, which is reported as "worthless-sites".
suite::Diagnosis Diagnose_Site_Costs(const Problem& p, const std::vector<int>& status, bool ilm) {
  suite::Diagnosis d;
  int allowed = 0;
  for (int j = 1; j <= p.Numbnodes; ++j)
    if (status[j] >= 0) ++allowed;
  const auto bad = Unpriceable_Sites(p, status, ilm);
  if (bad.empty()) return d;
  const bool all = static_cast<int>(bad.size()) == allowed;
  d.push_back(
      {all ? "worthless-sites" : "unpriced-sites",
       std::string(all ? "Every allowed site" : "Allowed sites " + suite::Number_List(bad)) +
           (all ? " has" : " have") +
           " a cost that cannot be paid (not a number, infinite or beyond 1e30)" +
           (ilm ? " in its fixed cost, order or shipment terms" : " as its fixed cost") +
           (all ? ": no solution can open any of them." : "."),
       bad,
       {},
       static_cast<double>(bad.size())});
  return d;
}

}  // namespace

// Only partial set covering reads SAVED_STATUS; other models read the current node status. Index 0
// stays 0 to keep the vector 1-based.
std::vector<int> Run_Statuses(const Problem& p) {
  std::vector<int> status(p.Numbnodes + 1, 0);
  const bool saved = p.MODEL_CODE == kPartialSetCovering;
  for (int j = 1; j <= p.Numbnodes; ++j) status[j] = saved ? p.SAVED_STATUS[j] : p.NODE[j].STATUS;
  return status;
}

// Status > 0 is forced in, < 0 is forced out, and 0 is free. Both number entries can appear
// together. Example: 5 nodes, 2 forced out and P = 4 leave 3 allowed, so "number-above-allowed" is
// added.
suite::Diagnosis Diagnose_Number(const Problem& p, const std::vector<int>& status, int P,
                                 bool minus_one_allowed) {
  suite::Diagnosis d;
  std::vector<int> in, out;
  for (int j = 1; j <= p.Numbnodes; ++j) {
    if (status[j] > 0) in.push_back(j);
    if (status[j] < 0) out.push_back(j);
  }
  const int allowed = p.Numbnodes - static_cast<int>(out.size());
  if (allowed == 0) {
    d.push_back({"all-excluded",
                 "Every site is forced out (" + Count_Text(out.size(), "node", "nodes") +
                     "): no facility can be located.",
                 out,
                 {},
                 0.0});
    return d;
  }
  // Where the caller allows it, a P of -1 skips both comparisons.
  if (P == -1 && minus_one_allowed) return d;
  if (static_cast<int>(in.size()) > P)
    d.push_back({"forced-above-number",
                 Count_Text(in.size(), "site is", "sites are") + " forced in (nodes " +
                     suite::Number_List(in) + ") but only " + std::to_string(P) +
                     " to be located: force fewer in or locate at least " +
                     std::to_string(in.size()) + ".",
                 in,
                 {},
                 static_cast<double>(in.size())});
  if (P > allowed)
    d.push_back({"number-above-allowed",
                 std::to_string(P) + " facilities are to be located but only " +
                     std::to_string(allowed) + " sites are allowed (" +
                     Count_Text(out.size(), "node is", "nodes are") +
                     " forced out: " + suite::Number_List(out) + ").",
                 out,
                 {},
                 static_cast<double>(allowed)});
  return d;
}

// The radius search runs only when the number checks find nothing. A found radius reads "at most"
// if the budget ran out first. Only a decided "no radius" goes on to list the demand nodes with no
// allowed site.
suite::Diagnosis Diagnose_Center(const Problem& p, const std::vector<int>& status, bool partial) {
  suite::Diagnosis d = Diagnose_Number(p, status, p.NUMB_TO_LOCATE, false);
  if (!d.empty()) return d;
  const int P = p.NUMB_TO_LOCATE;
  const RadiusAnswer a = Smallest_Radius(Center_Question(p, status, P, partial));
  const std::string what = partial ? "the required demand" : "every demand node";
  const std::string with = "With " + std::to_string(P) + (P == 1 ? " facility" : " facilities");
  if (a.exists)
    d.push_back({"smallest-radius",
                 with + " the smallest radius that covers " + what + " is " +
                     (a.decided ? "" : "at most ") + std::to_string(a.radius) + ".",
                 {},
                 {},
                 static_cast<double>(a.radius)});
  else if (a.decided)
    d.push_back({"no-radius",
                 with + " no radius covers " + what + ": the allowed sites cannot reach it.",
                 {},
                 {},
                 std::nullopt});
  else
    d.push_back({"no-radius",
                 with + " the search for a feasible radius was too long to finish here.",
                 {},
                 {},
                 std::nullopt});
  if (!a.exists && a.decided) {
    // Which nodes no allowed site reaches at all.
    for (const auto& n : Nearest_Allowed(p, status, partial && p.COVER_TYPE == 'N'))
      if (n.site == 0)
        d.push_back({"uncovered",
                     "Demand " + Node_Label(p, n.node) + " has no allowed site.",
                     {n.node},
                     {},
                     std::nullopt});
  }
  return d;
}

// Plants are looked for only among nodes above NUMB_DEMANDS, since any marked there breaks the
// rule. Unpriceable demands and the ILM site-cost check follow.
suite::Diagnosis Diagnose_Ilm(const Problem& p, const std::vector<int>& status) {
  suite::Diagnosis d;
  std::vector<int> plants;
  for (int j = p.NUMB_DEMANDS + 1; j <= p.Numbnodes; ++j)
    if (p.NODE[j].PLANT_SELECTED) plants.push_back(j);
  if (!plants.empty())
    d.push_back({"plant-not-demand",
                 "Plants must be demand nodes (1.." + std::to_string(p.NUMB_DEMANDS) + "); nodes " +
                     suite::Number_List(plants) + " are marked as plants.",
                 plants,
                 {},
                 static_cast<double>(plants.size())});
  std::vector<int> demands;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i)
    if (Unpriceable(p.NODE[i].DEMAND)) demands.push_back(i);
  if (!demands.empty())
    d.push_back({"unpriced-demand",
                 "Demand nodes " + suite::Number_List(demands) +
                     " have a demand that cannot be priced (not a number, infinite or beyond "
                     "1e30).",
                 demands,
                 {},
                 static_cast<double>(demands.size())});
  Append(d, Diagnose_Site_Costs(p, status, true));
  return d;
}

// Recomputes coverage from the LOCATED nodes, using the same times-10000 fixed point as the
// coverage check. The break counts each demand node at most once, and the requirement matches
// Diagnose_Set_Cover. Returns false for other models or when there are no demands.
bool Partial_Cover_Short(const Problem& p) {
  if (p.MODEL_CODE != kPartialSetCovering || p.NUMB_DEMANDS == 0) return false;
  const bool by_nodes = p.COVER_TYPE == 'N' || p.COVER_TYPE == 'n';
  Extended total = 0, covered = 0;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    const Extended w = by_nodes ? 1 : p.NODE[i].DEMAND;
    total += w;
    for (int j = 1; j <= p.Numbnodes; ++j)
      if (p.NODE[j].LOCATED && static_cast<Int64>(p.DIST[i][j]) * 10000 <= p.COVERAGE_DISTANCE) {
        covered += w;
        break;
      }
  }
  const Extended required = by_nodes ? static_cast<Extended>(p.NODES_TO_COVER)
                                     : std::ceil(total * static_cast<Extended>(p.COVER_FRACTION));
  return covered < required;
}

suite::Diagnosis Diagnose_Run(const Problem& p) {
  suite::Diagnosis d;
  // A run with no nodes, no demand nodes or zero total demand gets an empty diagnosis.
  if (p.Numbnodes == 0 || p.NUMB_DEMANDS == 0 || p.TOTAL_DEMAND == 0) return d;
  const std::vector<int> status = Run_Statuses(p);
  switch (p.MODEL_CODE) {
    case kSetCovering:
    case kPartialSetCovering:
      d = Diagnose_Set_Cover(p, status, p.MODEL_CODE == kPartialSetCovering);
      break;
    case kPCenter:
    case kPartialPCenter:
      d = Diagnose_Center(p, status, p.MODEL_CODE == kPartialPCenter);
      break;
    case kMaxCovering:
    case kPMedian:
      d = Diagnose_Number(p, status, p.NUMB_TO_LOCATE, false);
      break;
    case kFixedCharge:
      d = Diagnose_Number(p, status, p.NUMB_FIXED_TO_LOCATE, true);
      Append(d, Diagnose_Site_Costs(p, status, false));
      break;
    case kIlm:
      d = Diagnose_Number(p, status, p.NUMB_FIXED_TO_LOCATE, true);
      Append(d, Diagnose_Ilm(p, status));
      break;
    default:
      break;
  }
  // Coverage-type models on a network in parts: which parts, which nodes.
  const char m = p.MODEL_CODE;
  // The network-part entries follow the model's own entries, and only for coverage-type models.
  if (m == kSetCovering || m == kPartialSetCovering || m == kPCenter || m == kPartialPCenter ||
      m == kMaxCovering)
    Append(d, Diagnose_Components(p, status));
  return d;
}

}  // namespace locavant
