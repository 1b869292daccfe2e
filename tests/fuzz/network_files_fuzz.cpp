// Network files (.NDE and .LIN, split from one input at a form feed): the whole network or
// nothing, and a load that fails leaves it empty.
#include "common/recording.h"
#include "flowbench/network_files.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [nodes, links] = fuzz::Split(fuzz::Bytes(data, size));
  const std::string node_file = fuzz::Input_File(nodes, "net.nde");
  const std::string link_file = fuzz::Input_File(links, "net.lin");
  flowbench::Network net;
  suite::RecordingDialogs dialogs;
  const auto outcome = flowbench::Load_Network(net, node_file, link_file, dialogs);
  if (outcome != flowbench::LoadOutcome::Loaded && (net.NodeCount != 0 || net.LinkCount != 0))
    __builtin_trap();
  return 0;
}
