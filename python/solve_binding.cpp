/*
 * Exposes locavant's node reading, solve and tradeoff to Python. Option_Setters turns a dict keyed
 * by the tool's option names into SolveOptions. Stage_Arrays writes demand nodes given as arrays
 * into staged node and distance files. Run_Steps then drives a tool's prepare, run and finish
 * steps with the interpreter lock released, sending progress through PythonProgress and messages
 * to quiet dialogs. Solve and Tradeoff pack the JSON text, reports, flags and a Picture into a
 * dict; refusals raise ValueError.
 */
#include "python/solve_binding.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/cli/command_line.h"
#include "common/distance_file.h"
#include "common/gis/node_lines.h"
#include "common/load_steps.h"
#include "locavant/cli/cli_output.h"
#include "locavant/cli/data_options.h"
#include "locavant/cli/gis_data.h"
#include "locavant/cli/solve_output.h"
#include "locavant/cli/solve_session.h"
#include "locavant/cli/tradeoff_session.h"
#include "python/picture_binding.h"
#include "python/python_progress.h"
#include "python/quiet_dialogs.h"

namespace locavant::python {

namespace py = pybind11;
using cli::SolveOptions;

namespace {

using Setter = std::function<void(SolveOptions&, py::handle)>;

// py::str calls Python's str() on the value, so any object is accepted and stored as its text
// form.
Setter Text(std::string SolveOptions::*field) {
  return [field](SolveOptions& o, py::handle v) { o.*field = py::str(v); };
}
Setter Flag(bool SolveOptions::*field) {
  return [field](SolveOptions& o, py::handle v) { o.*field = v.cast<bool>(); };
}
// The value must be iterable; each item is appended as text after what the field already holds,
// which is how repeated options such as "set" and "report" arrive.
Setter Texts(std::vector<std::string> SolveOptions::*field) {
  return [field](SolveOptions& o, py::handle v) {
    for (py::handle item : v) (o.*field).push_back(py::str(item));
  };
}
// The if constexpr picks the branch at compile time, so string fields take str() text and every
// other field type goes through pybind11's cast to T.
template <typename T>
Setter Data(T cli::DataOptions::*field) {
  return [field](SolveOptions& o, py::handle v) {
    if constexpr (std::is_same_v<T, std::string>)
      o.data.*field = py::str(v);
    else
      o.data.*field = v.cast<T>();
  };
}
// This sets one GIS column name inside o.data.gis.fields.
Setter Field(std::string suite::gis::FieldNames::*field) {
  return [field](SolveOptions& o, py::handle v) { o.data.gis.fields.*field = py::str(v); };
}

// The tool's options by their Python names (the option without "--", '-' written '_').
const std::map<std::string, Setter>& Option_Setters() {
  // This is a function-local static, built once on first use. The layer, extra_layer and lonlat
  // entries are written inline because their targets lie outside DataOptions' own fields or are
  // not string fields of FieldNames.
  static const std::map<std::string, Setter> setters = {
      {"metric", Data(&cli::DataOptions::metric)},
      {"demand", Data(&cli::DataOptions::demand)},
      {"extra", Data(&cli::DataOptions::extra)},
      {"circle_points", Data(&cli::DataOptions::circle_points)},
      {"distances", Data(&cli::DataOptions::distances)},
      {"kilometers", Data(&cli::DataOptions::kilometers)},
      {"weight", Data(&cli::DataOptions::weight)},
      {"save_distances", Data(&cli::DataOptions::save_distances)},
      {"max_nodes", Data(&cli::DataOptions::max_nodes)},
      {"layer", [](SolveOptions& o, py::handle v) { o.data.gis.layer = py::str(v); }},
      {"extra_layer", [](SolveOptions& o, py::handle v) { o.data.gis.extra_layer = py::str(v); }},
      {"x_field", Field(&suite::gis::FieldNames::x)},
      {"y_field", Field(&suite::gis::FieldNames::y)},
      {"lonlat", [](SolveOptions& o,
                    py::handle v) { o.data.gis.fields.geographic_columns = v.cast<bool>(); }},
      {"name_field", Field(&suite::gis::FieldNames::name)},
      {"demand_field", Field(&suite::gis::FieldNames::demand1)},
      {"demand2_field", Field(&suite::gis::FieldNames::demand2)},
      {"cost_field", Field(&suite::gis::FieldNames::fixed_cost)},
      {"coverage", Text(&SolveOptions::coverage)},
      {"cost_per_mile", Text(&SolveOptions::cost_per_mile)},
      {"status", Text(&SolveOptions::status_file)},
      {"initial", Text(&SolveOptions::initial_file)},
      {"model", Text(&SolveOptions::model)},
      {"algorithm", Text(&SolveOptions::algorithm)},
      {"facilities", Text(&SolveOptions::facilities)},
      {"exchange_when", Text(&SolveOptions::exchange_when)},
      {"first", Text(&SolveOptions::first)},
      {"exchange_every_iteration", Flag(&SolveOptions::exchange_every_iteration)},
      {"no_exclude_dominated", Flag(&SolveOptions::no_exclude_dominated)},
      {"cover_fraction", Text(&SolveOptions::cover_fraction)},
      {"nodes_to_cover", Text(&SolveOptions::nodes_to_cover)},
      {"upper_estimate", Text(&SolveOptions::upper_estimate)},
      {"lower_estimate", Text(&SolveOptions::lower_estimate)},
      {"weighted", Flag(&SolveOptions::weighted)},
      {"plants", Text(&SolveOptions::plants)},
      {"set", Texts(&SolveOptions::settings)},
      {"report", Texts(&SolveOptions::reports)},
      {"save_solution", Text(&SolveOptions::save_solution)},
      {"save_assignments", Text(&SolveOptions::save_assignments)},
      {"save_map", Text(&SolveOptions::save_map)},
      {"save_tradeoff", Text(&SolveOptions::save_tradeoff)},
      {"save_geojson", Text(&SolveOptions::save_geojson)},
      {"border", Text(&SolveOptions::border)},
      {"border_layer", Text(&SolveOptions::border_layer)},
      {"export", Text(&SolveOptions::export_file)},
  };
  return setters;
}

// Options left out keep SolveOptions' defaults, and keys are not checked against any other key.
SolveOptions Options_Of(const py::dict& options) {
  SolveOptions o;
  for (auto [key, value] : options) {
    // None means the option was not given, so {"metric": None} leaves metric empty.
    if (value.is_none()) continue;
    const std::string name = py::str(key);
    const auto setter = Option_Setters().find(name);
    // A misspelt key such as "metrc" raises ValueError naming it, before anything is loaded.
    if (setter == Option_Setters().end()) throw py::value_error("unknown option \"" + name + "\"");
    setter->second(o, value);
  }
  return o;
}

using Doubles = py::array_t<double, py::array::c_style | py::array::forcecast>;

// Demand nodes given as arrays, written as the node file (and the distance file) the load
// reads, so that every check and message of the load applies to them.
bool Stage_Arrays(const py::dict& arrays, SolveOptions& o, GisStaging& staging,
                  suite::Dialogs& dialogs) {
  suite::gis::PointLayer points;
  points.layer_name = "arrays";
  // Forcecast lets integer arrays convert to double. Because the loop indexes every column by x's
  // length without checks, y, demand, demand2, fixed_cost and names must each have at least that
  // many entries.
  const auto x = arrays["x"].cast<Doubles>().unchecked<1>();
  const auto y = arrays["y"].cast<Doubles>().unchecked<1>();
  const auto d1 = arrays["demand"].cast<Doubles>().unchecked<1>();
  const auto d2 = arrays["demand2"].cast<Doubles>().unchecked<1>();
  const auto cost = arrays["fixed_cost"].cast<Doubles>().unchecked<1>();
  // When names is None, the nodes are unnamed; otherwise it must convert to a list of strings.
  const py::object names = arrays["names"];
  points.named = !names.is_none();
  const std::vector<std::string> name_list =
      points.named ? names.cast<std::vector<std::string>>() : std::vector<std::string>();
  for (py::ssize_t k = 0; k < x.shape(0); ++k) {
    suite::gis::GisNode n{x(k), y(k), d1(k), d2(k), cost(k), {}};
    if (points.named) n.name = name_list[static_cast<std::size_t>(k)];
    points.nodes.push_back(std::move(n));
  }
  // No metric given means 'E'. A name that Metric_Letter does not know gives 0 and a
  // ValidationError, which Run_Steps turns into ValueError.
  char metric = o.data.metric.empty() ? 'E' : cli::Metric_Letter(o.data.metric);
  if (!metric) throw CLI::ValidationError("--metric", "unknown metric \"" + o.data.metric + "\"");
  points.geographic = metric == 'G';
  // This returns the name the load will read, replacing any demand option given, or an empty
  // string when staging fails with its messages in dialogs.
  o.data.demand = staging.Stage_Layer(points, "The arrays", metric, dialogs);
  if (o.data.demand.empty()) return false;
  // The metric is stored back as its letter, for example "E" when none was given, so the load uses
  // the metric the staging used.
  o.data.metric = std::string(1, metric);
  const py::object matrix = arrays["distances"];
  if (matrix.is_none()) return true;
  // Only the first dimension sets n, so the array is expected to be square.
  const auto m = matrix.cast<py::array_t<Int32, py::array::c_style>>().unchecked<2>();
  const int n = static_cast<int>(m.shape(0));
  // The copy is shifted by one, so a 3×3 array fills a 4×4 table with m(0,0) at rows[1][1] and row
  // and column 0 left zero.
  std::vector<std::vector<Int32>> rows(static_cast<std::size_t>(n) + 1,
                                       std::vector<Int32>(static_cast<std::size_t>(n) + 1, 0));
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) rows[r][c] = m(r - 1, c - 1);
  const auto pointers = suite::Row_Pointers(std::as_const(rows), n);
  const suite::FileKind* kind = suite::Find_File_Kind(metric);
  // The extension comes from the metric's file kind, or "dis" when Find_File_Kind finds none.
  o.data.distances = staging.Stage_File(std::string("arrays.") + (kind ? kind->dist_ext : "dis"),
                                        suite::Distance_File_Text(pointers, n), dialogs);
  return !o.data.distances.empty();
}

// What a run gives besides its session: the reports' text and whether the files were saved.
struct RunOutput {
  // This stays empty unless the run completed without failing.
  std::string reports;
  // It starts true, so a run that never reaches finish reports saved.
  bool saved = true;
};

// The steps of a tool's run from Python: the arrays staged as files, the tool's checks and load,
// the run with the interpreter lock released, then the files and reports of a run that did not
// fail. What the tool refuses raises ValueError with its message; Ctrl-C raises
// KeyboardInterrupt once the run has stopped.
template <typename Session, typename Prepare, typename Run, typename Finish>
RunOutput Run_Steps(SolveOptions& o, const py::object& arrays, const py::object& progress,
                    Session& s, cli::ToolDialogs& dialogs, Prepare prepare, Run run,
                    Finish finish) {
  // This stays in scope across every step, because prepare and the load read the names it
  // returned.
  GisStaging staging;
  // This is built while the lock is still held, since it takes a Python object.
  PythonProgress lines(progress);
  std::string refused;  // a usage error: the option and the tool's message
  // This holds the first nonzero exit code. Each later step runs only while it is still kExitOk.
  int rc = cli::kExitOk;
  RunOutput output;
  {
    // Nothing inside may touch Python objects without taking the lock again, as the array reading
    // does. PythonProgress takes the lock itself when it polls.
    py::gil_scoped_release unlocked;
    try {
      if (!arrays.is_none()) {
        // Casting the dict and reading numpy buffers need the lock. It is released again when this
        // if block ends.
        py::gil_scoped_acquire locked;  // reading the arrays
        if (!Stage_Arrays(arrays.cast<py::dict>(), o, staging, dialogs))
          rc = cli::kExitUnusableFile;
      }
      if (rc == cli::kExitOk) rc = prepare(o, s, dialogs);
      if (rc == cli::kExitOk) {
        suite::SystemClock clock;
        RunContext ctx{dialogs, lines, clock};
        // A failed run shows in s.outcome rather than in rc, so the reports and files are skipped
        // without raising ValueError.
        run(s, ctx);
        if (!s.outcome.Failed()) {
          output.saved = finish(o, s, dialogs);
          std::ostringstream text;
          cli::Print_Reports(text, *s.problem, s.reports);
          output.reports = text.str();
        }
      }
    } catch (const CLI::Error& e) {
      // Usage errors, including Stage_Arrays' unknown metric, keep their message to be raised once
      // the lock is back.
      refused = e.what();
    }
  }
  // This runs first, so an interrupt or a callback's exception takes precedence over a refusal or
  // a failed load.
  lines.Finish();  // KeyboardInterrupt, or the callback's exception
  if (!refused.empty()) throw py::value_error(refused);
  // A nonzero code with no refusal raises the logged errors and warnings, as Error_Text joins
  // them.
  if (rc != cli::kExitOk) throw py::value_error(Error_Text(dialogs));
  return output;
}

py::dict Solve(const py::dict& options, const py::object& arrays, const py::object& progress) {
  SolveOptions o = Options_Of(options);
  QuietDialogs quiet;
  cli::ToolDialogs& dialogs = quiet.dialogs;
  cli::SolveSession s;
  const RunOutput output = Run_Steps(o, arrays, progress, s, dialogs, cli::Prepare_Solve,
                                     cli::Run_Solve_Session, cli::Finish_Solve);
  const bool failed = s.outcome.Failed();
  // The run is marked stopped both when it failed and when the user stopped it.
  const auto json = cli::Solve_Json(*s.problem, s.algorithm, failed || s.outcome.Stopped_By_User(),
                                    s.seconds, dialogs, s.diagnosis);
  py::dict result;
  result["json"] = json.dump();
  result["reports"] = output.reports;
  result["saved"] = output.saved;
  result["failed"] = failed;
  // Only solve's result carries diagnosis lines; tradeoff's has none.
  result["diagnosis_lines"] = suite::Diagnosis_Lines(s.diagnosis);
  // py::cast needs Picture to be registered as a Python type.
  result["picture"] = failed ? py::none() : py::cast(Map_Picture(*s.problem, o));
  return result;
}

py::dict Tradeoff(const py::dict& options, const py::object& arrays, const py::object& progress) {
  SolveOptions o = Options_Of(options);
  // The per-count curves take no number to locate (the tool's default is none).
  if (!options.contains("facilities") || options["facilities"].is_none()) o.facilities.clear();
  QuietDialogs quiet;
  cli::ToolDialogs& dialogs = quiet.dialogs;
  cli::TradeoffSession s;
  const RunOutput output = Run_Steps(o, arrays, progress, s, dialogs, cli::Prepare_Tradeoff,
                                     cli::Run_Tradeoff_Session, cli::Finish_Tradeoff);
  const bool failed = s.outcome.Failed();
  py::dict result;
  result["json"] =
      cli::Tradeoff_Json(*s.problem, s.algorithm, failed || s.outcome.Stopped_By_User(), dialogs)
          .dump();
  result["reports"] = output.reports;
  result["saved"] = output.saved;
  result["failed"] = failed;
  result["picture"] = failed ? py::none() : py::cast(Tradeoff_Picture(*s.problem));
  return result;
}

// The file is checked before it is read, and either failure raises ValueError with the logged
// messages.
py::dict Read_Nodes(const std::string& path) {
  QuietDialogs quiet;
  cli::ToolDialogs& dialogs = quiet.dialogs;
  std::vector<suite::gis::GisNode> nodes;
  bool named = false;
  if (!cli::Input_File_Usable(path, dialogs) ||
      !suite::gis::Read_Node_File_Nodes(path, suite::kLargestNodeLimit, dialogs, nodes, named))
    throw py::value_error(Error_Text(dialogs));
  std::vector<double> x, y, d1, d2, cost;
  std::vector<std::string> names;
  for (const auto& n : nodes) {
    x.push_back(n.x);
    y.push_back(n.y);
    d1.push_back(n.demand1);
    d2.push_back(n.demand2);
    cost.push_back(n.fixed_cost);
    // A name is pushed for every node, even when the file has none; "named" tells which case
    // applies.
    names.push_back(n.name);
  }
  py::dict result;
  // With pybind11/stl.h, each vector becomes a Python list, not a numpy array.
  result["x"] = x;
  result["y"] = y;
  result["demand"] = d1;
  result["demand2"] = d2;
  result["fixed_cost"] = cost;
  result["names"] = names;
  result["named"] = named;
  return result;
}

}  // namespace

// All three functions take their arguments by keyword name with no defaults, so each must be
// passed, if only as None.
void Add_Solve(py::module_& m) {
  m.def("read_nodes", &Read_Nodes, py::arg("path"),
        "The nodes of a node file as the loader reads them: coordinates, both demands, fixed "
        "costs and names.");
  m.def("solve", &Solve, py::arg("options"), py::arg("arrays"), py::arg("progress"),
        "Runs locavant-cli solve's steps: options as a dict of the tool's option names, demand "
        "nodes as arrays (or None), progress lines to a callable (or None). Returns the run's "
        "JSON text, the reports' text, whether the files were saved, whether the run failed and "
        "the map (a Picture; None when the run failed).");
  m.def("tradeoff", &Tradeoff, py::arg("options"), py::arg("arrays"), py::arg("progress"),
        "Runs locavant-cli tradeoff's steps, taking and returning what solve does (the JSON text "
        "is tradeoff --json's, the picture the line graph).");
}

}  // namespace locavant::python
