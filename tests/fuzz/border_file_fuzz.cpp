// Border files (.brd): read into a problem that already holds a border, so that a refused file
// must leave the list empty and the border unloaded, and an accepted one every point it read.
#include "common/recording.h"
#include "locavant/maps/border_file.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/locavant_problem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::Input_File(fuzz::Bytes(data, size), "border");
  locavant::Problem p = fuzz::Base_Problem();
  p.BORDER_LIST = {{1, 2}, {3, 4}};
  p.BORDER_LOADED = true;
  suite::RecordingDialogs dialogs;
  const bool read = locavant::Read_Border_File(p, path, dialogs);
  if (read != p.BORDER_LOADED) __builtin_trap();
  if (!read && (!p.BORDER_LIST.empty() || dialogs.log.empty())) __builtin_trap();
  if (p.BORDER_LIST.size() > locavant::kMaxBorderPoints) __builtin_trap();
  return 0;
}
