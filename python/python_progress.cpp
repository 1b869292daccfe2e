#include "python/python_progress.h"

#include <utility>

namespace locavant::python {

namespace py = pybind11;

namespace {

// How often a running solve looks for Ctrl-C and hands lines to the callback.
constexpr auto kPollInterval = std::chrono::milliseconds(20);

}  // namespace

PythonProgress::PythonProgress(py::object callback)
    : callback_(std::move(callback)), last_poll_(std::chrono::steady_clock::now()) {}

PythonProgress::~PythonProgress() {
  // The callback and a kept exception are Python objects: release them with the lock held.
  py::gil_scoped_acquire gil;
  callback_ = py::object();
  error_.reset();
}

void PythonProgress::Add_Line(const std::string& text) {
  if (!callback_.is_none()) pending_.push_back(text);
  Poll();
}

bool PythonProgress::Abort_Requested() {
  Poll();
  return abort_;
}

void PythonProgress::Poll(bool now) {
  const auto time = std::chrono::steady_clock::now();
  if (!now && time - last_poll_ < kPollInterval) return;
  last_poll_ = time;
  if (error_) return;  // stopping already
  py::gil_scoped_acquire gil;
  try {
    for (const std::string& line : std::exchange(pending_, {})) callback_(line);
    if (PyErr_CheckSignals() != 0) throw py::error_already_set();
  } catch (py::error_already_set& e) {
    error_.emplace(std::move(e));
    abort_ = true;
  }
}

void PythonProgress::Finish() {
  if (!error_) {
    try {
      for (const std::string& line : std::exchange(pending_, {})) callback_(line);
    } catch (py::error_already_set& e) {
      error_.emplace(std::move(e));
    }
  }
  if (error_) {
    py::error_already_set e = std::move(*error_);
    error_.reset();
    throw e;
  }
}

}  // namespace locavant::python
