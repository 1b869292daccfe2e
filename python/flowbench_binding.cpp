/*
 * Exposes flowbench's minimum-cost circulation to Python. Circulation checks the five link arrays
 * and builds a network from the node names and links. It then runs the solver with recording
 * dialogs and the GIL released, and turns the run report into a dict or a ValueError.
 * Add_Flowbench registers it in the module.
 */
#include "python/flowbench_binding.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <string>
#include <vector>

#include "common/cli/command_line.h"
#include "common/recording.h"
#include "flowbench/network.h"
#include "flowbench/network_edit.h"
#include "flowbench/solve_run.h"

namespace locavant::python {

namespace py = pybind11;

namespace {

using Column = py::array_t<long long, py::array::c_style | py::array::forcecast>;

py::dict Circulation(const std::vector<std::string>& names, const Column& origin,
                     const Column& destination, const Column& lower, const Column& upper,
                     const Column& cost) {
  const py::ssize_t links = origin.size();
  // Every array must be one-dimensional and as long as origin. Forcecast has already converted
  // other numeric dtypes to long long.
  for (const Column* c : {&destination, &lower, &upper, &cost})
    if (c->ndim() != 1 || c->size() != links || origin.ndim() != 1)
      throw py::value_error(
          "origin, destination, lower, upper and cost must be "
          "one-dimensional arrays of one length");
  flowbench::Network net;
  for (const std::string& name : names) {
    // Add_Node's refusal is checked before the empty-name test, so its message is raised first
    // when it refuses.
    const std::string refused = flowbench::Add_Node(net, name);
    if (!refused.empty()) throw py::value_error("node \"" + name + "\": " + refused);
    if (name.empty()) throw py::value_error("node names must not be empty");
  }
  // Unchecked views skip per-access bounds checks; the length checks above make indices 0..links-1
  // valid.
  const auto o = origin.unchecked<1>(), d = destination.unchecked<1>(), l = lower.unchecked<1>(),
             u = upper.unchecked<1>(), c = cost.unchecked<1>();
  for (py::ssize_t k = 0; k < links; ++k) {
    // Each node number is checked against the network before it is narrowed to int; the message
    // numbers links from 1.
    const auto node = [&](long long n) {
      if (!flowbench::Valid_Node(net, n))
        throw py::value_error("link " + std::to_string(k + 1) + ": node " + std::to_string(n) +
                              " is not 1.." + std::to_string(net.NodeCount));
      return static_cast<int>(n);
    };
    const std::string refused = flowbench::Add_Link(net, node(o(k)), node(d(k)), l(k), u(k), c(k));
    if (!refused.empty())
      throw py::value_error("link " + std::to_string(k + 1) + ": " +
                            suite::cli::Terminal_Text(refused));
  }
  suite::RecordingDialogs dialogs;
  suite::SystemClock clock;
  flowbench::RunContext context{dialogs, nullptr, clock};
  flowbench::RunReport report;
  {
    // The GIL is released for the solve only, and no Python object is touched inside.
    py::gil_scoped_release unlocked;
    report = flowbench::Run_Algorithm(net, context);
  }
  std::vector<std::string> messages;
  // The messages are collected before the outcome checks but are returned only in a successful
  // result.
  for (const auto& m : dialogs.log) messages.push_back(suite::cli::Terminal_Text(m.text));
  if (report.outcome == flowbench::RunOutcome::NoLinks)
    throw py::value_error("the network has no links");
  if (report.outcome == flowbench::RunOutcome::CheckFailed) {
    std::string text;
    // All check messages are joined by newlines into one ValueError text.
    for (const auto& line : report.check_messages)
      text += (text.empty() ? "" : "\n") + suite::cli::Terminal_Text(line);
    throw py::value_error(text);
  }
  const bool feasible = report.outcome == flowbench::RunOutcome::Feasible;
  std::vector<long long> flows, reduced, potentials;
  // Links and nodes are numbered from 1, so element k-1 of each list belongs to link or node k.
  for (int k = 1; k <= net.LinkCount; ++k) {
    flows.push_back(net.Links[k].flow);
    reduced.push_back(flowbench::Reduced_Cost(net, net.Links[k]));
  }
  for (int n = 1; n <= net.NodeCount; ++n) potentials.push_back(net.Nodes[n].potential);
  py::dict result;
  // True only for the Feasible outcome. Otherwise total_cost below is 0 and the lists hold
  // whatever values the network has.
  result["feasible"] = feasible;
  // The exact total as Python's unbounded integer.
  result["total_cost"] = py::int_(
      py::str(feasible ? flowbench::Total_Digits(flowbench::Total_Cost(net)) : std::string("0")));
  result["flows"] = flows;
  result["reduced_costs"] = reduced;
  result["potentials"] = potentials;
  result["seconds"] = report.seconds;
  result["messages"] = messages;
  return result;
}

}  // namespace

void Add_Flowbench(py::module_& m) {
  m.def("flowbench_circulation", &Circulation, py::arg("names"), py::arg("origin"),
        py::arg("destination"), py::arg("lower"), py::arg("upper"), py::arg("cost"),
        "The minimum-cost circulation by the out-of-kilter method: nodes by name, links as "
        "arrays (nodes numbered from 1). Flows, reduced costs, potentials, the exact total cost "
        "and the solver's messages.");
}

}  // namespace locavant::python
