#pragma once
// A run started from a form, between the windows that keep the user informed: the run form and
// the tradeoff form hand their runs over this way.
#include <functional>

class QWidget;

namespace locavant {

struct FormContext;

// The progress windows a run shows and hides: the Lagrangian progress form (an exact solver
// shows it itself), the heuristic progress form and the small running notice.
struct ProgressForms {
  QWidget& lagrangian;
  QWidget& heuristic;
  QWidget& running;
};

// Which runs get the running notice when the Lagrangian progress is not displayed: every run
// of the run form, only the exact ones of the tradeoff form.
enum class RunningNotice { AnyRun, ExactRunOnly };

// Refuses (returns false, nothing runs) while another run holds the progress. Otherwise the
// Lagrangian progress form's caption names the model, STOP_RUN is cleared and `form` hides;
// the running notice shows as `notice` says (with a pause of 100 ms so that it paints) and the
// heuristic progress form for a heuristic; `run` runs; then every progress window hides.
bool Run_With_Progress_Forms(FormContext& forms, QWidget& form, const ProgressForms& windows,
                             RunningNotice notice, const std::function<void()>& run);

}  // namespace locavant
