// Assignment files (.ASS) read both ways: assignments to the open sites, and the file's
// facilities forced open. Afterwards every demand node is served by an open site.
#include "common/recording.h"
#include "locavant/problem/assignment_file.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/locavant_problem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::Input_File(fuzz::Bytes(data, size), "assign");
  for (const auto mode : {locavant::AssignmentReadMode::SameLocations,
                          locavant::AssignmentReadMode::ForceFacilities}) {
    locavant::Problem p = fuzz::Base_Problem();
    suite::RecordingDialogs dialogs;
    locavant::Read_Assignment_File(p, mode, path, dialogs);
    if (!fuzz::Consistent(p)) __builtin_trap();
  }
  return 0;
}
