/*
 * Edits the network in place through its 1-based arrays and sets the flags the menus read: adding
 * or removing a link marks the data unsaved and the results stale and drops the solved state,
 * while adding or removing a node only marks the data unsaved. Removal by mark lives in the sign
 * of a link's origin, which the end setters keep and Remove_Marked_Links finally acts on. Refusals
 * come back as message text; an empty string means the change was made.
 */
#include "flowbench/network_edit.h"

#include <algorithm>

namespace flowbench {

namespace {

// Shared by adding and removing a link, the two changes that alter the set of links.
void Links_Changed(Network& net) {
  net.DataUnsaved = true;
  net.ResultsStale = true;
  net.Solved = false;
}

}  // namespace

std::string Pending_Name(const std::string& typed) {
  // substr with a count past the end returns the whole string, so shorter names pass unchanged.
  return typed.substr(0, kTypedNameLength);
}

std::string Add_Node(Network& net, const std::string& name) {
  if (name.empty()) return {};
  // Names are compared exactly, so two names differing only in case are both accepted.
  for (int n = 1; n <= net.NodeCount; ++n)
    if (net.Nodes[n].name == name)
      return "Node [" + name + "] already exists... TRY AGAIN..." + "\r" +
             "Note that names are only unique up to the first 10 characters";
  if (net.NodeCount >= kMaxNetworkNodes)
    return "Too many nodes...Only " + std::to_string(kMaxNetworkNodes) +
           " are permitted...WARNING...TRY AGAIN";
  // NodeCount is below kMaxNetworkNodes here, so the new index stays inside the array sized for
  // the largest network.
  net.Nodes[++net.NodeCount] = {name, 0};
  net.DataUnsaved = true;
  return {};
}

void Remove_Node(Network& net, int n) {
  if (!Valid_Node(net, n)) return;
  // Shifts nodes n+1..NodeCount down one slot; the old last slot is left with a moved-from node
  // outside the valid range.
  std::move(net.Nodes.begin() + n + 1, net.Nodes.begin() + net.NodeCount + 1,
            net.Nodes.begin() + n);
  --net.NodeCount;
  net.DataUnsaved = true;
}

std::string Add_Link(Network& net, int origin, int destination, std::int64_t lower,
                     std::int64_t upper, std::int64_t cost) {
  if (origin == 0) return "You must select an origin node for the link to add";
  if (destination == 0) return "You must select a destination node for the link to add";
  if (origin == destination)
    return "The origin and destination nodes must differ ... TRY AGAIN ... ";
  // This check comes before the sign checks, so lower -5 with upper -10 gets the bound-order
  // message rather than the negative-bound one.
  if (upper < lower)
    return "Upper bound (" + std::to_string(upper) +
           ") must be greater than or equal to the lower bound (" + std::to_string(lower) + ")" +
           "\r" + "TRY AGAIN ... ";
  if (lower < 0) return "Lower bound must be greater than or equal to 0";
  if (upper < 0) return "Upper bound must be greater than or equal to 0";
  if (net.LinkCount >= kMaxNetworkLinks)
    return "The number of links is already equal to the maximum number allowed ... SORRY";
  net.Links[++net.LinkCount] = {origin,
                                destination,
                                static_cast<std::int32_t>(lower),
                                static_cast<std::int32_t>(upper),
                                static_cast<std::int32_t>(cost),
                                0};
  Links_Changed(net);
  return {};
}

void Remove_Link(Network& net, int k) {
  if (k < 1 || k > net.LinkCount) return;
  std::move(net.Links.begin() + k + 1, net.Links.begin() + net.LinkCount + 1,
            net.Links.begin() + k);
  --net.LinkCount;
  Links_Changed(net);
}

void Set_Link_Origin(Network& net, int k, int origin) {
  NetworkLink& l = net.Links[k];
  // A marked link stays marked: with origin -3, setting 7 stores -7.
  l.origin = l.origin < 0 ? -origin : origin;
  net.ResultsStale = true;
}

void Set_Link_Destination(Network& net, int k, int destination) {
  net.Links[k].destination = destination;
  net.ResultsStale = true;
}

void Toggle_Link_Removal(Network& net, int k) {
  net.Links[k].origin = -net.Links[k].origin;
  net.ResultsStale = true;
}

bool Link_Marked(const Network& net, int k) {
  return net.Links[k].origin < 0;
}

int Marked_Link_Count(const Network& net) {
  int count = 0;
  for (int k = 1; k <= net.LinkCount; ++k) count += Link_Marked(net, k) ? 1 : 0;
  return count;
}

void Remove_Marked_Links(Network& net) {
  int kept = 0;
  // kept never passes k, so each link is copied only into a slot already read.
  for (int k = 1; k <= net.LinkCount; ++k)
    if (!Link_Marked(net, k)) net.Links[++kept] = net.Links[k];
  net.LinkCount = kept;
}

std::string Set_Lower_Bound(Network& net, int k, std::int32_t lower) {
  // Compared with the current upper bound, so moving bounds 0..10 to 20..30 needs the upper bound
  // set first; setting the lower first is refused.
  if (lower > net.Links[k].upperBound)
    return "Lower bound must not exceed upper bound.\rNO CHANGE WILL BE MADE ... WARNING";
  net.Links[k].lowerBound = lower;
  return {};
}

std::string Set_Upper_Bound(Network& net, int k, std::int32_t upper) {
  if (upper < net.Links[k].lowerBound)
    return "Upper bound must not be less than lower bound.\rNO CHANGE WILL BE MADE ... WARNING";
  net.Links[k].upperBound = upper;
  return {};
}

}  // namespace flowbench
