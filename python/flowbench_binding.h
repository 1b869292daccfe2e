#pragma once
// flowbench's minimum-cost circulation for Python.
#include <pybind11/pybind11.h>

namespace locavant::python {

void Add_Flowbench(pybind11::module_& m);

}  // namespace locavant::python
