/*
 * Runs a form's job inside the progress windows. It holds the progress scope for the whole call
 * and hides the calling form, which stays hidden afterwards. It shows the running notice or the
 * heuristic window as the run requires, runs the job, then hides every progress window.
 */
#include "locavant/forms/run_with_progress.h"

#include <QString>
#include <QWidget>

#include "locavant/forms/form_context.h"
#include "locavant/problem/algorithm_table.h"
#include "locavant/problem/model_table.h"

namespace locavant {

bool Run_With_Progress_Forms(FormContext& forms, QWidget& form, const ProgressForms& windows,
                             RunningNotice notice, const std::function<void()>& run) {
  // A run started from a pause of another run would share its state: refuse it.
  ui::QtProgress::RunScope scope(forms.progress);
  if (!scope.Started()) return false;
  Problem& p = forms.problem;
  windows.lagrangian.setWindowTitle(
      QString::fromStdString("Lagrangian Progress Form " + Progress_Caption_Suffix(p.MODEL_CODE)));
  p.STOP_RUN = false;
  form.hide();
  const bool heuristic = p.RUN_ALG_CLASS != kExactClass;
  // The notice appears only when Lagrangian progress is off. With ExactRunOnly, heuristic runs get
  // the heuristic window alone.
  const bool running_shown =
      !p.SHOW_LAG_PROGRESS && (notice == RunningNotice::AnyRun || !heuristic);
  if (running_shown) {
    windows.running.show();
    forms.progress.Pause(0, 100);
  }
  if (heuristic) windows.heuristic.show();
  run();
  if (running_shown) windows.running.hide();
  if (heuristic) windows.heuristic.hide();
  windows.lagrangian.hide();
  return true;
}

}  // namespace locavant
