#pragma once
// The progress of a run made from Python while the interpreter lock is released: progress lines
// go to an optional callback, and every few milliseconds the lock is taken briefly to look for
// a pending signal (Ctrl-C). A signal, or an exception of the callback, raises the engine's
// abort flag, so that the run stops through its own abort path; the exception is raised in
// Python once the run has returned.
#include <pybind11/pybind11.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "common/interaction.h"

namespace locavant::python {

class PythonProgress final : public suite::Progress {
 public:
  // `callback` receives each progress line (None: lines are dropped).
  explicit PythonProgress(pybind11::object callback);
  ~PythonProgress() override;

  void Clear_Lines() override {}
  void Add_Line(const std::string& text) override;
  void Move_Selection(int) override {}
  void Show_Lagrangian(const suite::LagrangianDisplay&) override { Poll(); }
  void Set_Gauge(int) override { Poll(); }
  void Pause(int, int) override { Poll(); }
  bool Abort_Requested() override;
  void Clear_Abort() override { abort_ = false; }

  // With the lock held, after the run: the lines not yet delivered, then the exception of an
  // interrupt or of the callback, if there was one (raised as error_already_set).
  void Finish();

 private:
  void Poll(bool now = false);

  pybind11::object callback_;
  std::vector<std::string> pending_;
  std::chrono::steady_clock::time_point last_poll_;
  bool abort_ = false;
  std::optional<pybind11::error_already_set> error_;
};

}  // namespace locavant::python
