// Node-status files (.FOR) read into the statuses of a small problem.
#include "common/recording.h"
#include "locavant/problem/status_file.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/locavant_problem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::Input_File(fuzz::Bytes(data, size), "status");
  locavant::Problem p = fuzz::Base_Problem();
  suite::RecordingDialogs dialogs;
  locavant::Read_Node_File(p, locavant::kStatusFile, path, dialogs);
  if (!fuzz::Consistent(p)) __builtin_trap();
  return 0;
}
