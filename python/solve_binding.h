#pragma once
// locavant's solve for Python: the tool's steps with the interpreter lock released.
#include <pybind11/pybind11.h>

namespace locavant::python {

void Add_Solve(pybind11::module_& m);

}  // namespace locavant::python
