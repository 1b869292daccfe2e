// The compiled part of the locavant package: thin entry points over the engines; the Python
// side (locavant/__init__.py and its modules) gives them their public shape.
#include <pybind11/pybind11.h>

#include "python/flowbench_binding.h"
#include "python/matrifix_binding.h"
#include "python/picture_binding.h"
#include "python/solve_binding.h"

PYBIND11_MODULE(_core, m) {
  m.doc() = "The suite's engines for the locavant package (use the package, not this module).";
  locavant::python::Add_Picture(m);
  locavant::python::Add_Solve(m);
  locavant::python::Add_Matrifix(m);
  locavant::python::Add_Flowbench(m);
}
