#pragma once
// The network of flowbench: named nodes and directed links with flow bounds and unit costs, the
// flows and node potentials of the last solve, and the flags that follow the user's work.
// One object per program, created by main and passed by reference.
#include <cstdint>
#include <string>
#include <vector>

namespace flowbench {

inline constexpr int kMaxNetworkNodes = 1250;
inline constexpr int kMaxNetworkLinks = 5000;
inline constexpr std::int32_t kMaxBound = 2147483647;
inline constexpr std::int32_t kMinUnitCost = -100000000;
inline constexpr std::int32_t kMaxUnitCost = 100000000;
// Names are read with at most 12 characters and typed with at most 10.
inline constexpr int kNameLength = 12;
inline constexpr int kTypedNameLength = 10;

// A total of integer data: 5000 links x (2^31 - 1) units x 1e8 per unit needs more than 64 bits.
__extension__ typedef __int128 ExactTotal;

struct NetworkNode {
  std::string name;
  // Node price of the solver. Held in 64 bits: the potentials an optimal solution needs grow
  // with the costs along a path and can leave the 32-bit range.
  std::int64_t potential = 0;
};

struct NetworkLink {
  // Tail node; a negative value marks the link for removal while the change form is open, so
  // readers that need the node take the absolute value (Origin below).
  std::int32_t origin = 0;
  std::int32_t destination = 0;
  std::int32_t lowerBound = 0;
  std::int32_t upperBound = 0;
  std::int32_t unitCost = 0;
  std::int32_t flow = 0;
};

struct Network {
  Network();

  // 1-based: Nodes[1..NodeCount] and Links[1..LinkCount] are valid; the arrays always hold the
  // largest network (index 0 unused).
  std::vector<NetworkNode> Nodes;
  std::vector<NetworkLink> Links;
  int NodeCount = 0;
  int LinkCount = 0;
  std::string ProblemName;   // node file name without its extension, at most 20 characters
  ExactTotal TotalCost = 0;  // sum of unitCost x flow after a solve or when results are shown

  bool DataUnsaved = false;     // an addition, removal or change not yet saved
  bool ResultsUnshown = false;  // a solve whose results were not shown yet
  bool ResultsStale = false;    // links changed after a solve: start the next one from zero
  bool Solved = false;          // the last solve found a feasible circulation
  bool Infeasible = false;      // the last solve found no feasible circulation
};

// The tail node of a link, whatever its removal mark.
inline std::int32_t Origin(const NetworkLink& link) {
  return link.origin < 0 ? -link.origin : link.origin;
}

// True when node number n names a node of the network.
inline bool Valid_Node(const Network& net, std::int64_t n) {
  return n >= 1 && n <= net.NodeCount;
}

// The name of node n; a number that names no node (links keep their numbers when a node is
// removed) shows as "?" followed by the number.
std::string Node_Name(const Network& net, std::int64_t n);

// Zeroing the solution: every flow and potential back to zero, results no longer stale.
void Zero_Solution(Network& net);
// Empties the network: no nodes, no links, no problem name, every flag cleared.
void Zero_Network(Network& net);

// Reduced cost of a link: unitCost + potential(origin) - potential(destination); an end that
// names no node counts with potential zero.
std::int64_t Reduced_Cost(const Network& net, const NetworkLink& link);
// Sum of unitCost x flow over the links, exact.
ExactTotal Total_Cost(const Network& net);
// A total as a plain signed integer ("-1234").
std::string Total_Digits(ExactTotal total);
// A total in the number format with no decimals: rounded to `precision` significant digits
// (halves away from zero), thousands separated ("-1,234,570" at precision 6).
std::string Format_Total(ExactTotal total, int precision);

}  // namespace flowbench
