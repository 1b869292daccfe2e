#pragma once
// The heuristic progress list of a run.
#include <QLabel>
#include <QWidget>
#include "ui/step_form.h"

class QCloseEvent;
class QListWidget;
class QPushButton;

namespace locavant {

struct FormContext;

// The note shown when the form is closed during a run, which a heuristic cannot stop.
inline constexpr const char* kHeuristicCloseNote =
    "A heuristic runs to its end; this window closes by itself when the run is over.";
class THeuristicProgressForm : public ui::StepForm {
  Q_OBJECT

 public:
  explicit THeuristicProgressForm(FormContext& forms);

  QListWidget* ProgressBox;
  QLabel* StatusLabel;
  QPushButton* OKButton;
  // Shown when the window's close button is pressed during a run.
  QLabel* CloseNote;

  // Showing the form: the list emptied with nothing selected, the status and OK hidden.
  void FormShow();
  void OKButtonClick();

 protected:
  void On_Show() override;
  // A heuristic cannot be stopped: during a run the window stays and says so.
  bool On_Close_Box() override;

 private:
  FormContext& forms_;
};

}  // namespace locavant
