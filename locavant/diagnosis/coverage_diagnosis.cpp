/*
 * Finds why a covering model cannot meet its requirement, using only the distances and the node
 * statuses. Nearest_Allowed pairs each counted demand node with its closest site that is not
 * forced out. Diagnose_Set_Cover compares those distances with the fixed-point coverage distance
 * and reports each node left uncovered. For partial runs it also reports the share that can be
 * covered. It then gives the smallest whole coverage distance that would meet the requirement,
 * found by Smallest_Coverage_Distance. Network_Components infers disconnected parts from a
 * distance matrix that marks pathless pairs with one large value, and Diagnose_Components turns
 * each part into an entry.
 */
#include "locavant/diagnosis/coverage_diagnosis.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/format.h"

namespace locavant {

namespace {

constexpr Int64 kUnit = 10000;  // the coverage distance's fixed point

// Turns the fixed-point coverage back into distance units for messages, e.g. 25000 becomes 2.5.
std::string Distance_Text(Int64 coverage) {
  return suite::Format_General(static_cast<Extended>(coverage) / kUnit);
}

bool By_Nodes(const Problem& p) {
  return p.COVER_TYPE == 'N' || p.COVER_TYPE == 'n';
}

// Every node counts 1 when nodes are counted; otherwise a node counts its demand.
Extended Weight(const Problem& p, int i, bool every_node) {
  return every_node ? 1 : p.NODE[i].DEMAND;
}

// Rounds to three decimals of a percent: a share of 0.123456 gives round(12345.6) / 1000 =
// 12.346%.
std::string Percent(Extended share) {
  return suite::Format_General(std::round(share * 100000) / 1000) + "%";
}

}  // namespace

// Any int yields a label; the name is appended only for an in-range node with a non-empty name.
std::string Node_Label(const Problem& p, int node) {
  std::string label = "node " + std::to_string(node);
  if (node >= 1 && node <= p.Numbnodes && !p.NODE[node].NAME.empty())
    label += " (" + p.NODE[node].NAME + ")";
  return label;
}

std::vector<NearestAllowed> Nearest_Allowed(const Problem& p, const std::vector<int>& status,
                                            bool every_node) {
  std::vector<NearestAllowed> nearest;
  for (int i = 1; i <= p.NUMB_DEMANDS; ++i) {
    // Nodes of zero or negative demand cannot add to a demand-weighted requirement, so they are
    // skipped unless every node counts.
    if (!every_node && p.NODE[i].DEMAND <= 0) continue;
    NearestAllowed n{i, 0, 0};
    for (int j = 1; j <= p.Numbnodes; ++j)
      if (status[j] >= 0 && (n.site == 0 || p.DIST[i][j] < n.distance)) {
        n.site = j;
        n.distance = p.DIST[i][j];
      }
    nearest.push_back(n);
  }
  return nearest;
}

// The number of sites is not limited here, so a node is covered exactly when its nearest allowed
// site is within the distance. Sorting by that distance and adding weights until the requirement
// is met gives the smallest threshold. Example: distances 3, 5, 9 with weights 10, 20, 30 and
// required 25 give 10 at 3, then 30 at 5, so the result is 5.
long long Smallest_Coverage_Distance(const std::vector<NearestAllowed>& nearest, const Problem& p,
                                     bool every_node, Extended required) {
  std::vector<NearestAllowed> reachable;
  for (const auto& n : nearest)
    if (n.site != 0) reachable.push_back(n);
  std::stable_sort(reachable.begin(), reachable.end(),
                   [](const auto& a, const auto& b) { return a.distance < b.distance; });
  Extended covered = 0;
  // A requirement of zero or less is met with no site at all.
  if (covered >= required) return 0;
  for (const auto& n : reachable) {
    covered += Weight(p, n.node, every_node);
    // Negative distances are clamped so the result is never below 0.
    if (covered >= required) return std::max<long long>(0, n.distance);
  }
  // Even every reachable node together falls short.
  return -1;
}

std::vector<std::vector<int>> Network_Components(const Problem& p) {
  const int n = p.Numbnodes;
  // Computed distances carry no marker value, and fewer than two nodes cannot split.
  if (p.COMPUTE_DISTANCES || n < 2) return {};
  // The marker candidate is the largest off-diagonal distance.
  Int32 marker = 0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (i != j) marker = std::max(marker, p.DIST[i][j]);
  Int32 real = 0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (i != j && p.DIST[i][j] < marker) real = std::max(real, p.DIST[i][j]);
  // The marker is accepted only when it exceeds twice the largest real distance. A real maximum of
  // 40 with a marker of 99999 passes; a marker of 70 does not, and the network is treated as
  // connected.
  if (real == 0 || static_cast<Int64>(marker) <= 2 * static_cast<Int64>(real)) return {};
  std::vector<int> group(n + 1, 0);
  std::vector<std::vector<int>> groups;
  // Group numbers are 1-based so that 0 means unassigned. Each new group takes the first
  // unassigned node plus every later unassigned node joined to it in either direction; the check
  // below rejects groupings that are not true classes.
  for (int i = 1; i <= n; ++i) {
    if (group[i]) continue;
    groups.emplace_back();
    for (int j = i; j <= n; ++j)
      if (!group[j] && (j == i || p.DIST[i][j] < marker || p.DIST[j][i] < marker)) {
        group[j] = static_cast<int>(groups.size());
        groups.back().push_back(j);
      }
  }
  // The classes must be consistent: joined inside, apart across.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (i != j && (group[i] == group[j]) != (p.DIST[i][j] < marker)) return {};
  // A single class means the network is connected.
  if (groups.size() < 2) return {};
  return groups;
}

// every_node holds only for partial runs that count nodes. Full set covering weights by demand but
// requires the total, so every positive-demand node must be covered.
suite::Diagnosis Diagnose_Set_Cover(const Problem& p, const std::vector<int>& status,
                                    bool partial) {
  suite::Diagnosis d;
  const bool every_node = partial && By_Nodes(p);
  const auto nearest = Nearest_Allowed(p, status, every_node);
  const bool any_site =
      std::any_of(nearest.begin(), nearest.end(), [](const auto& n) { return n.site != 0; });
  // With no allowed site anywhere, this single entry is the whole diagnosis.
  if (!any_site) {
    d.push_back({"all-excluded",
                 "Every site is forced out: no facility can be located.",
                 {},
                 {},
                 std::nullopt});
    return d;
  }
  const Int64 coverage = p.COVERAGE_DISTANCE;
  Extended total = 0, coverable = 0;
  for (const auto& n : nearest) {
    const Extended w = Weight(p, n.node, every_node);
    total += w;
    // The product is formed in Int64 so that a large Int32 distance times kUnit cannot overflow.
    if (n.site != 0 && static_cast<Int64>(n.distance) * kUnit <= coverage) {
      coverable += w;
      continue;
    }
    std::string text = "Demand " + Node_Label(p, n.node) + " is not covered: ";
    if (n.site == 0)
      text += "no allowed site at all.";
    else
      text += "its nearest allowed site, " + Node_Label(p, n.site) + ", is at distance " +
              std::to_string(n.distance) + " (coverage distance " + Distance_Text(coverage) + ").";
    d.push_back({"uncovered",
                 text,
                 {n.node, n.site},
                 {},
                 n.site ? std::optional<double>(n.distance) : std::nullopt});
  }
  // Full covering requires the total. A partial run by nodes requires NODES_TO_COVER; a partial
  // run by demand rounds up, e.g. a total of 137 with a fraction of 0.5 requires 69.
  Extended required = total;
  if (partial)
    required = every_node ? static_cast<Extended>(p.NODES_TO_COVER)
                          : std::ceil(total * static_cast<Extended>(p.COVER_FRACTION));
  if (partial) {
    // A total of zero gives a share of 0 instead of a division by zero.
    const double share = total > 0 ? static_cast<double>(coverable / total) : 0;
    const std::string text =
        every_node
            ? "With the allowed sites at most " + suite::Format_General(coverable) + " of the " +
                  suite::Format_General(total) +
                  " demand nodes can be covered within the coverage distance " +
                  Distance_Text(coverage) + "; " + suite::Format_General(required) +
                  " are required."
            : "With the allowed sites at most " + Percent(share) + " of the demand (" +
                  suite::Format_General(coverable) + " of " + suite::Format_General(total) +
                  ") can be covered within the coverage distance " + Distance_Text(coverage) +
                  "; " + suite::Format_General(required) + " is required.";
    d.push_back({"largest-share", text, {}, {}, share});
  }
  // A smallest-coverage entry is always added, either with the distance or saying that none
  // suffices.
  const long long smallest = Smallest_Coverage_Distance(nearest, p, every_node, required);
  if (smallest >= 0)
    d.push_back({"smallest-coverage",
                 std::string("The smallest coverage distance at which the allowed sites cover ") +
                     (partial ? "the required demand" : "every demand node") + " is " +
                     std::to_string(smallest) + ".",
                 {},
                 {},
                 static_cast<double>(smallest)});
  else
    d.push_back({"smallest-coverage",
                 "No coverage distance is enough: the allowed sites reach too little demand.",
                 {},
                 {},
                 std::nullopt});
  return d;
}

// Counts the allowed sites and the demand in each part, taking demand only from nodes numbered up
// to NUMB_DEMANDS. Returns nothing when Network_Components finds no split.
suite::Diagnosis Diagnose_Components(const Problem& p, const std::vector<int>& status) {
  suite::Diagnosis d;
  const auto groups = Network_Components(p);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    int sites = 0;
    Extended demand = 0;
    for (int j : groups[g]) {
      if (status[j] >= 0) ++sites;
      if (j <= p.NUMB_DEMANDS) demand += p.NODE[j].DEMAND;
    }
    d.push_back({"component",
                 "Part " + std::to_string(g + 1) + " of " + std::to_string(groups.size()) +
                     " of the network (no path to the others): nodes " +
                     suite::Number_List(groups[g]) + "; demand " + suite::Format_General(demand) +
                     ", allowed sites " + std::to_string(sites) + ".",
                 groups[g],
                 {},
                 static_cast<double>(sites)});
  }
  return d;
}

}  // namespace locavant
