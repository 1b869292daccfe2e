// Distance files: the line count check and the column-by-column reader of a small matrix, which
// must leave every cell it did not read at zero.
#include <array>

#include "common/distance_file.h"
#include "common/load_steps.h"
#include "common/recording.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::Input_File(fuzz::Bytes(data, size), "dist");
  suite::RecordingDialogs dialogs;
  if (const auto lines = suite::Count_Lines(path, 26))
    (void)suite::Distance_Count_Matches(*lines, 5, 300);
  constexpr int n = 5;
  std::array<std::array<suite::Int32, n + 1>, n + 1> cells{};
  std::array<suite::Int32*, n + 1> rows{};
  for (int r = 0; r <= n; ++r)
    rows[static_cast<std::size_t>(r)] = cells[static_cast<std::size_t>(r)].data();
  const suite::DistanceReadResult result =
      suite::Read_Distance_Matrix(path, "fuzz", rows, n, dialogs);
  if (!result.complete && dialogs.log.empty()) __builtin_trap();  // a short read is reported
  return 0;
}
