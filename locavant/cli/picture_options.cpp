/*
 * Parses and checks the picture options. Plot_Size is shared by the check here and by the writer,
 * which reads the size again when it draws.
 */
#include "locavant/cli/picture_options.h"

#include <optional>
#include <utility>

#include "common/chart.h"
#include "common/convert.h"
#include "common/format.h"
#include "common/text_file.h"

namespace locavant::cli {

namespace {

constexpr int kMinSide = 16;
constexpr int kMaxSide = 10000;

}  // namespace

// The text is split at the first 'x' or 'X': "1200x900" gives 1200 and 900, while "15x900", a text
// without an x, or a side that does not convert gives nothing.
std::optional<std::pair<int, int>> Plot_Size(const std::string& text) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return std::nullopt;
  const auto w = suite::Text_To_Int(std::string_view(text).substr(0, x));
  const auto h = suite::Text_To_Int(std::string_view(text).substr(x + 1));
  if (!w || !h || *w < kMinSide || *h < kMinSide || *w > kMaxSide || *h > kMaxSide)
    return std::nullopt;
  return std::make_pair(static_cast<int>(*w), static_cast<int>(*h));
}

void Add_Picture_Options(CLI::App& command, PictureOptions& o) {
  command.add_option("--plot", o.plot,
                     "draw a picture of the result (.png, .svg, .pdf or .bmp by the extension)");
  command.add_option("--plot-size", o.plot_size, "picture size WxH in pixels (default 1200x900)");
}

void Check_Picture_Options(const PictureOptions& o) {
  // The size is checked even when --plot is absent, so a malformed --plot-size is refused on its
  // own.
  if (!Plot_Size(o.plot_size))
    throw CLI::ValidationError("--plot-size", "must be WxH with " + std::to_string(kMinSide) +
                                                  " to " + std::to_string(kMaxSide) +
                                                  " pixels each way, e.g. 1200x900");
  if (o.plot.empty()) return;
#ifdef LOCAVANT_CLI_PLOT  // the tool links the chart painter
  if (!suite::Picture_Format_Of(o.plot))
    throw CLI::ValidationError("--plot", "the file name must end in .png, .svg, .pdf or .bmp");
#else
  // Without the painter, any --plot is a usage error at this point, before any data is read.
  throw CLI::ValidationError("--plot", "plotting not available in this build (no Qt)");
#endif
}

}  // namespace locavant::cli
