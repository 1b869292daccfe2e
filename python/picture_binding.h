#pragma once
// What the Python module keeps of a run to draw its picture later, as `--plot` draws it: the
// chart of the solution map or of the tradeoff curve. The module draws nothing itself; the
// optional extension locavant._picture paints the chart's JSON text with the chart painter.
#include <pybind11/pybind11.h>

#include <string>

#include "common/chart.h"
#include "locavant/cli/solve_options.h"
#include "locavant/problem/problem.h"

namespace locavant::python {

struct Picture {
  suite::Chart chart;       // a map's border series is left empty: the border is read when drawn
  int border_x_factor = 0;  // the map's x factor for its border; 0: not a map
  std::string border, border_layer;  // the run's border file (absolute path), if it had one
};

// The map of a solved problem as `solve --plot` draws it (Normal_Map of a fresh map state).
Picture Map_Picture(const Problem& p, const cli::SolveOptions& o);

// The tradeoff line graph as `tradeoff --plot` draws it: values shown, drawn in stairs.
Picture Tradeoff_Picture(const Problem& p);

void Add_Picture(pybind11::module_& m);

}  // namespace locavant::python
