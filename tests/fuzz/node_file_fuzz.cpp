// Node files: the scan that counts lines and names, and the reader of every node kind, with and
// without names, under a little room so that the room limit is crossed too.
#include "common/load_steps.h"
#include "common/node_file.h"
#include "common/recording.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::Input_File(fuzz::Bytes(data, size), "nodes");
  suite::RecordingDialogs dialogs;
  (void)suite::Scan_Node_File(path, 300);
  for (const auto kind : {suite::NodeKind::Demand, suite::NodeKind::ExtraSite}) {
    for (const bool names : {false, true}) {
      suite::NodeFileRead how{kind, 0.5, names, 40};
      long count = 0;
      suite::Read_Node_Lines(path, "fuzz", how, dialogs,
                             [&](const suite::NodeValues&) { ++count; });
      if (count > how.room) __builtin_trap();
    }
  }
  return 0;
}
