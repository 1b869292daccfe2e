/*
 * Helpers shared by the rest of the program: naming nodes, resetting the solution or the whole
 * network, reduced costs for the solver, and the exact cost total with its two text forms.
 * Format_Total builds on Total_Digits, so its rounding works on decimal characters rather than on
 * the 128-bit value.
 */
#include "flowbench/network.h"

#include <algorithm>

namespace flowbench {

Network::Network() : Nodes(kMaxNetworkNodes + 1), Links(kMaxNetworkLinks + 1) {}

std::string Node_Name(const Network& net, std::int64_t n) {
  if (Valid_Node(net, n)) return net.Nodes[static_cast<std::size_t>(n)].name;
  return "?" + std::to_string(n);
}

// Walks the whole arrays, unused slots included, so a network that later grows into them starts
// from zero flows and potentials.
void Zero_Solution(Network& net) {
  for (auto& link : net.Links) link.flow = 0;
  for (auto& node : net.Nodes) node.potential = 0;
  net.ResultsStale = false;
}

void Zero_Network(Network& net) {
  net.NodeCount = 0;
  net.LinkCount = 0;
  net.ProblemName.clear();
  net.TotalCost = 0;
  net.DataUnsaved = net.ResultsUnshown = net.ResultsStale = net.Solved = net.Infeasible = false;
}

std::int64_t Reduced_Cost(const Network& net, const NetworkLink& link) {
  // A number that names no node counts with potential zero.
  const auto potential = [&](std::int64_t n) {
    return Valid_Node(net, n) ? net.Nodes[static_cast<std::size_t>(n)].potential : 0;
  };
  // Origin strips the removal mark, so a link marked for removal still gets its true tail here.
  return link.unitCost + potential(Origin(link)) - potential(link.destination);
}

ExactTotal Total_Cost(const Network& net) {
  ExactTotal total = 0;
  // Each product is widened to 64 bits before multiplying: 1e8 per unit times 2^31 - 1 units is
  // about 2.1e17, which fits; only the sum over up to 5000 links needs the 128-bit total.
  for (int k = 1; k <= net.LinkCount; ++k)
    total += static_cast<ExactTotal>(std::int64_t{net.Links[k].unitCost} * net.Links[k].flow);
  return total;
}

std::string Total_Digits(ExactTotal total) {
  const bool negative = total < 0;
  std::string digits;
  // Digits come out least significant first and are reversed at the end; total % 10 is negative
  // for a negative total, so its absolute value is taken and the sign is appended last, which also
  // works for the most negative value, which has no positive counterpart.
  do {
    const int d = static_cast<int>(total % 10);
    digits.push_back(static_cast<char>('0' + (d < 0 ? -d : d)));
    total /= 10;
  } while (total != 0);
  if (negative) digits.push_back('-');
  return {digits.rbegin(), digits.rend()};
}

std::string Format_Total(ExactTotal total, int precision) {
  std::string digits = Total_Digits(total);
  const bool negative = digits[0] == '-';
  if (negative) digits.erase(0, 1);
  const int n = static_cast<int>(digits.size());
  precision = std::max(precision, 1);
  if (n > precision) {  // round at the last kept digit, halves away from zero
    // Example: 1234567 at precision 6 sees 7 at the cut, becomes 1234560 and then 1234570; 999 at
    // precision 1 carries through every 9 and gains a leading 1, giving 1000.
    const bool up = digits[precision] >= '5';
    std::fill(digits.begin() + precision, digits.end(), '0');
    int k = precision - 1;
    for (; up && k >= 0 && digits[k] == '9'; --k) digits[k] = '0';
    if (up && k >= 0) ++digits[k];
    if (up && k < 0) digits.insert(digits.begin(), '1');
  }
  std::string out = negative && digits != "0" ? "-" : "";
  const int m = static_cast<int>(digits.size());
  for (int k = 0; k < m; ++k) {
    // A comma goes before each digit that has a multiple of three digits after it: for 1234570 (m
    // = 7), before k = 1 and k = 4.
    if (k > 0 && (m - k) % 3 == 0) out.push_back(',');
    out.push_back(digits[k]);
  }
  return out;
}

}  // namespace flowbench
