#pragma once
// The Lagrangian progress display of a run, with its abort button.
#include <QLabel>
#include <QWidget>
#include <string>
#include "ui/step_form.h"

#include "common/interaction.h"

class QCloseEvent;
class QGridLayout;
class QListWidget;
class QPushButton;

namespace ui {
class Gauge;
}

namespace locavant {

struct FormContext;

// The question asked when the form is closed during a run it can abort.
inline constexpr const char* kAbortQuestion = "Abort branching (and lose results)?";
// The note shown when the form is closed during a run it cannot stop.
inline constexpr const char* kLagrangianCloseNote =
    "This run cannot be aborted here; this window closes by itself when the run is over.";

class TLagProgForm : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TLagProgForm(FormContext& forms);

  // Read-only fields, each with its caption label (shown and hidden together).
  QLabel* Locations;
  QLabel* Iterations;
  QLabel* CoverageDistance;
  QLabel* BBNodes;
  QLabel* LagIterations;
  QLabel* BBLevel;
  QLabel* Target;
  QLabel* UpperBound;
  QLabel* BestLagUB;
  QLabel* LagLB;
  QLabel* LowerBound;
  QLabel* Percent;
  QLabel* Alpha;
  QLabel* Failures;
  QLabel* StepSize;
  QLabel* Weight;
  QLabel* TimeDone;

  QLabel* BasedOnLabel;
  QLabel* Exchange;
  QLabel* PlusMinus;
  QLabel* NumbIn;
  QLabel* NumbOut;
  QLabel* NumbUnc;
  QListWidget* ForceBox;
  ui::Gauge* Gauge;
  // The fixed-charge exchange shows its candidates here.
  ui::Gauge* CandInGauge;
  ui::Gauge* CandOutGauge;
  QLabel* InLabel;
  QLabel* OutLabel;
  QLabel* ObjectiveValueLabel;
  QLabel* TotalObjectiveLabel;
  QLabel* StatusLabel;
  QPushButton* AbortButton;
  QPushButton* OKButton;
  // Shown when the window's close button is pressed during a run that cannot be aborted.
  QLabel* CloseNote;

  // Shows the form when needed and fills it from the solver's display.
  void Show_Display(const suite::LagrangianDisplay& display);
  // The fixed-charge exchange's gauges and labels, shown or hidden; the form itself is left as
  // it is.
  void Show_Exchange(const suite::ExchangeDisplay& display);
  // Showing the form: every field and ForceBox empty, OK and the status hidden.
  void FormShow();
  void AbortButtonClick();
  // The window's close button during a run: asks whether to abort when the abort button can be
  // used, otherwise refuses and says why. The window stays until the run ends.
  void Close_During_Run();
  void OKButtonClick();

  // The caption label of a field.
  QLabel* Caption_Of(QLabel* field) const;

 protected:
  void On_Show() override;
  bool On_Close_Box() override;

 private:
  QLabel* Add_Row(QGridLayout* grid, int row, int column, const char* name, const char* caption);
  void Set_Row(QLabel* field, const std::string& text, bool hide_when_empty);

  FormContext& forms_;
};

}  // namespace locavant
