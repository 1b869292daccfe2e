// locavant._picture: the picture writer of the locavant package, built only where the chart
// painter (Qt Gui) is. It takes a chart as the CBOR bytes that locavant._core makes of a run's
// picture, and writes it as `--plot` does, so that neither module passes the other an object.
#include <pybind11/pybind11.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QSize>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/cli/chart_json.h"
#include "common/cli/command_line.h"
#include "common/text_file.h"
#include "ui/plot/chart_picture.h"

namespace {

namespace py = pybind11;

// The painter runs inside a Qt application, which a call makes for itself when the process has
// none; a process holds one at a time, so pictures are drawn one at a time.
std::mutex& Painter_In_Use() {
  static std::mutex painting;
  return painting;
}

// Runs `work` as the tool draws (With_Gui_Application), then gives the process back the platform
// name and the message handler it had, which the offscreen application set for itself.
bool Draw_Like_The_Tool(const std::function<bool()>& work, std::string& refused) {
  std::lock_guard lock(Painter_In_Use());
  const QCoreApplication* app = QCoreApplication::instance();
  if (app != nullptr && qobject_cast<const QGuiApplication*>(app) == nullptr) {
    refused = "plotting needs a QGuiApplication: this process runs a QCoreApplication";
    return false;
  }
  const bool had_platform = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  const QtMessageHandler handler = qInstallMessageHandler(nullptr);
  qInstallMessageHandler(handler);
  bool done = false;
  ui::plot::With_Gui_Application([&] { done = work(); });
  qInstallMessageHandler(handler);
  if (had_platform)
    qputenv("QT_QPA_PLATFORM", platform);
  else
    qunsetenv("QT_QPA_PLATFORM");
  return done;
}

void Save_Picture(const py::bytes& chart_bytes, const std::string& path, int width, int height) {
  const std::string bytes = chart_bytes;
  std::string not_a_chart, cannot_draw;
  bool saved = false;
  {
    py::gil_scoped_release unlocked;
    const nlohmann::json object = nlohmann::json::from_cbor(bytes, true, false);
    std::string error = "not CBOR";
    const std::optional<suite::Chart> chart =
        object.is_discarded() ? std::nullopt : suite::cli::Chart_From_Json(object, error);
    if (!chart)
      not_a_chart = "not a chart: " + error;
    else
      saved = Draw_Like_The_Tool(
          [&] { return ui::plot::Save_Chart_Picture(*chart, path, QSize(width, height)); },
          cannot_draw);
  }
  if (!not_a_chart.empty()) throw py::value_error(not_a_chart);
  if (!cannot_draw.empty()) throw std::runtime_error(cannot_draw);
  if (!saved) {
    PyErr_SetString(PyExc_OSError,
                    suite::cli::Terminal_Text(suite::Write_Error_Text(path)).c_str());
    throw py::error_already_set();
  }
}

}  // namespace

PYBIND11_MODULE(_picture, m) {
  m.doc() = "The picture writer of the locavant package (use Result.plot and Tradeoff.plot).";
  m.def("save_picture", &Save_Picture, py::arg("chart"), py::arg("path"), py::arg("width"),
        py::arg("height"),
        "Writes the chart (CBOR bytes from locavant._core.chart_bytes) to `path` as a PNG, SVG, "
        "PDF or BMP picture of width x height pixels, as locavant-cli's --plot does; OSError "
        "with the tool's message when the file cannot be written.");
}
