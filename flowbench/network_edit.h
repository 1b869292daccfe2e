#pragma once
// Changes to the network made by hand: nodes and links added or removed, a link's ends, bounds
// and cost changed, links marked for removal. Each returns the message to show when it refuses
// (empty when it did its work) and keeps the network's flags up to date.
#include <cstdint>
#include <string>

#include "flowbench/network.h"

namespace flowbench {

// The first 10 characters of a typed name.
std::string Pending_Name(const std::string& typed);

// Appends a node with potential 0 (nothing for an empty name). Refuses a name already given
// to a node and a node beyond the limit (warnings).
std::string Add_Node(Network& net, const std::string& name);
// Removes node n (1..NodeCount); later nodes move down one number, links keep their numbers.
void Remove_Node(Network& net, int n);

// Appends a link with flow 0 from `origin` to `destination` (0: none chosen); the refusals in
// the order they are checked. An added link makes the results stale.
std::string Add_Link(Network& net, int origin, int destination, std::int64_t lower,
                     std::int64_t upper, std::int64_t cost);
// Removes link k (1..LinkCount); later links move down one number. The remaining flows no longer
// form a circulation, so the results become stale.
void Remove_Link(Network& net, int k);

// New ends of link k, a removal mark kept; the results become stale.
void Set_Link_Origin(Network& net, int k, int origin);
void Set_Link_Destination(Network& net, int k, int destination);
// Marks or unmarks link k for removal (the sign of its origin); the results become stale.
void Toggle_Link_Removal(Network& net, int k);
bool Link_Marked(const Network& net, int k);
int Marked_Link_Count(const Network& net);
// Deletes every marked link; the others close up in their order.
void Remove_Marked_Links(Network& net);
// New bounds of link k: refused (the warning returned) when the lower bound would exceed the
// upper one.
std::string Set_Lower_Bound(Network& net, int k, std::int32_t lower);
std::string Set_Upper_Bound(Network& net, int k, std::int32_t upper);

}  // namespace flowbench
