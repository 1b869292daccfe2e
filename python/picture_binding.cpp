/*
 * Turns a run's map or tradeoff chart into a picklable Picture and prepares it for painting.
 * Map_Picture records the border file as an absolute path and empties the border series.
 * Chart_Bytes then reads the border into a copy of the chart and encodes it as CBOR for
 * locavant._picture. Check_Picture runs the CLI's plot checks. A nonzero border_x_factor marks a
 * Picture as a map.
 */
#include "python/picture_binding.h"

#include <pybind11/stl.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "common/cli/chart_json.h"
#include "common/cli/exit_codes.h"
#include "locavant/cli/data_options.h"
#include "locavant/cli/picture_options.h"
#include "locavant/maps/border_file.h"
#include "locavant/maps/solution_map.h"
#include "locavant/tradeoff/tradeoff_graph.h"
#include "python/quiet_dialogs.h"

namespace locavant::python {

namespace py = pybind11;
using nlohmann::json;

Picture Map_Picture(const Problem& p, const cli::SolveOptions& o) {
  MapState map;
  // The border is read when the map is drawn, maybe from another working folder.
  std::error_code ec;
  // When absolute() fails, ec is set and the path is kept as the user gave it; an empty border
  // stays empty.
  const std::filesystem::path border_path =
      o.border.empty() ? std::filesystem::path() : std::filesystem::absolute(o.border, ec);
  Picture picture{Normal_Map(p, map).chart, 0, ec ? o.border : border_path.string(),
                  o.border_layer};
  picture.border_x_factor = map.Map_X_Factor;
  // Emptied here; Chart_Bytes fills this series in a copy of the chart when it is painted.
  if (suite::ChartSeries* border = picture.chart.Find(kBorderSeries)) border->segments.clear();
  return picture;
}

Picture Tradeoff_Picture(const Problem& p) {
  return {Tradeoff_Line_Chart(p, {true, suite::Stairs::Stairs}), 0, {}, {}};
}

namespace {

py::bytes Cbor(const json& object) {
  const std::vector<std::uint8_t> bytes = json::to_cbor(object);
  // py::bytes takes the data with its length, so zero bytes inside are kept.
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A picture's state for pickling: its chart and border as CBOR bytes.
py::bytes Picture_State(const Picture& picture) {
  return Cbor({{"chart", suite::cli::Chart_Json(picture.chart)},
               {"border_x_factor", picture.border_x_factor},
               {"border", picture.border},
               {"border_layer", picture.border_layer}});
}

Picture Picture_Of_State(const py::bytes& state) {
  const std::string bytes = state;
  // Strict parsing without exceptions: bad bytes give a discarded value, which fails the object
  // test below and raises ValueError.
  const json object = json::from_cbor(bytes, true, false);
  std::string error = "not a picture's state";
  std::optional<suite::Chart> chart;
  if (object.is_object() && object.contains("chart"))
    chart = suite::cli::Chart_From_Json(object["chart"], error);
  const auto factor = object.is_object() ? object.find("border_x_factor") : object.end();
  if (!chart || factor == object.end() || !factor->is_number_integer() ||
      !object.contains("border") || !object["border"].is_string() ||
      !object.contains("border_layer") || !object["border_layer"].is_string())
    throw py::value_error("the picture cannot be restored: " + error);
  // get<int> runs only after is_number_integer has passed.
  return {std::move(*chart), factor->get<int>(), object["border"].get<std::string>(),
          object["border_layer"].get<std::string>()};
}

// The chart ready to paint, as CBOR bytes: a map's border read from `border` (the run's border
// file when None) with the tool's checks and messages, raised as ValueError.
py::bytes Chart_Bytes(const Picture& picture, const std::optional<std::string>& border,
                      const std::optional<std::string>& border_layer) {
  // A nonzero factor marks a map; a border given for a tradeoff graph is refused.
  const bool map = picture.border_x_factor != 0;
  if (border && !map) throw py::value_error("border: a border is drawn under maps only");
  const std::string file = border.value_or(picture.border);
  // A given border takes the given layer or none. With border None, the run's file and its layer
  // are both used.
  const std::string layer = border ? border_layer.value_or("") : picture.border_layer;
  std::vector<std::uint8_t> bytes;
  std::string refused;
  {
    py::gil_scoped_release unlocked;  // a border may hold many points
    // Works on a copy, so the Picture keeps its empty border series and can be painted again with
    // another border.
    suite::Chart chart = picture.chart;
    if (map && !file.empty()) {
      QuietDialogs quiet;
      Problem p;
      if (cli::Input_File_Usable(file, quiet.dialogs) &&
          Read_Border_Source(p, file, layer, quiet.dialogs))
        Draw_Border(p, picture.border_x_factor, *chart.Find(kBorderSeries));
      else
        refused = Error_Text(quiet.dialogs);
    }
    if (refused.empty()) bytes = json::to_cbor(suite::cli::Chart_Json(chart));
  }
  // Raised only after the GIL is taken back; a refused border produces no bytes.
  if (!refused.empty()) throw py::value_error(refused);
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The tool's checks of --plot and --plot-size "WxH" and of the picture's path, raised as
// ValueError with its messages; the size in pixels.
std::pair<int, int> Check_Picture(const std::string& path, const std::string& size) {
  const cli::PictureOptions options{path, size};
  try {
    // The CLI checks throw CLI11 errors, whose message is passed on as the ValueError text.
    cli::Check_Picture_Options(options);
  } catch (const CLI::Error& e) {
    throw py::value_error(e.what());
  }
  // As the tool checks its output paths before anything is read or written.
  if (const std::string fault = suite::cli::Output_Path_Fault(path); !fault.empty())
    throw py::value_error(fault);
  // The optional is dereferenced because the size has already passed Check_Picture_Options.
  return *cli::Plot_Size(size);
}

}  // namespace

void Add_Picture(py::module_& m) {
  // No constructor is bound here; pickling goes through Picture_State and Picture_Of_State.
  py::class_<Picture>(m, "Picture",
                      "The chart of a run's picture (the solution map or the tradeoff graph), "
                      "kept for drawing; pickles.")
      .def_property_readonly(
          "is_map", [](const Picture& p) { return p.border_x_factor != 0; },
          "Whether the picture is a map (a border can be drawn under it).")
      .def(py::pickle([](const Picture& p) { return Picture_State(p); },
                      [](const py::bytes& state) { return Picture_Of_State(state); }));
  m.def("chart_bytes", &Chart_Bytes, py::arg("picture"), py::arg("border"), py::arg("border_layer"),
        "The picture's chart as CBOR bytes for locavant._picture, with the border file (the "
        "run's when None) drawn under a map.");
  m.def("check_picture", &Check_Picture, py::arg("path"), py::arg("size"),
        "locavant-cli's checks of --plot PATH and --plot-size SIZE (\"WxH\") and of the path's "
        "folder: ValueError with the tool's message; the size as (width, height).");
}

}  // namespace locavant::python
