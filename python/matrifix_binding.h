#pragma once
// matrifix's matrix transformations for Python.
#include <pybind11/pybind11.h>

namespace locavant::python {

void Add_Matrifix(pybind11::module_& m);

}  // namespace locavant::python
