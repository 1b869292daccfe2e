#pragma once
// Quality measures of the covering-median curve: the integrated convex preference (ICP) and the
// integrated preference functional (IPF), on the raw values and on values normalised to 0..1.
#include <vector>

#include "locavant/problem/problem.h"

namespace locavant {

// ICP of the points (p(k), q(k)), k = 1..n, both to be minimised: the integral over t in 0..1
// of the smallest t p + (1 - t) q over the supported points, found by walking from the last
// point towards the first. Points that offer no finite slope end the walk. Needs n >= 1.
double Integrated_Convex_Preference(const std::vector<double>& p, const std::vector<double>& q);

// IPF of the sequence (p(k), q(k)): the integral over t of max(t p, (1 - t) q) of the point
// whose interval holds t, the intervals taken point by point in sequence order. Needs n >= 1.
double Integrated_Preference_Functional(const std::vector<double>& p, const std::vector<double>& q);

// Tradeoff_Measures: ICP_VALUE, IPF_VALUE on (percent uncovered, average distance) of the
// points of TRADEOFF_LIST, ICP_VALUE_NORM, IPF_VALUE_NORM on the normalised values; all four
// are 1 with fewer than two points or when the end points share either value.
void Tradeoff_Measures(Problem& p);

}  // namespace locavant
