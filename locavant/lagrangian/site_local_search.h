#pragma once
// Primal searches of the exact site search: a greedy start and a local search by the best single
// move (open a site, close one, or swap an open site for a closed one), on the cost data alone.
#include <cstdint>
#include <vector>

#include "locavant/lagrangian/site_costs.h"

namespace locavant {

// Greedy adding from the forced-in columns: the cheapest column while the total falls (any
// number of sites) or until P columns are open. One flag per column; none when no column fits.
std::vector<char> Greedy_Sites(const SiteCosts& c, const std::vector<std::int8_t>& status);
// Best-move descent from `open` (a solution of the node with column statuses `status`): opening
// and closing free columns (any number of sites only) and swapping a free open column for a free
// closed one, until no move lowers the total. Returns the total of the result.
double Improve_Sites(const SiteCosts& c, const std::vector<std::int8_t>& status,
                     std::vector<char>& open);

}  // namespace locavant
