#pragma once
// The out-of-kilter method written as plainly as it is described, step by step, with no work
// saved between steps: every potential change scans every link in number order and raises
// every unlabeled node, the labeling is recursive. The production solver must match it
// exactly: flows, potentials, where it fails, and every step on the way.
#include <vector>

#include "common/interaction.h"
#include "flowbench/kilter.h"
#include "flowbench/network.h"

namespace flowbench_test {

flowbench::KilterResult Reference_Out_Of_Kilter(flowbench::Network& net, suite::Progress* progress,
                                                std::vector<flowbench::KilterStep>* trace);

}  // namespace flowbench_test
