#pragma once
// The three progress forms of a run: the heuristic progress list, the Lagrangian progress
// display with its abort button, and the small "running" notice.
#include <QLabel>
#include <QWidget>

#include "common/interaction.h"

class QListWidget;
class QPushButton;
class QGridLayout;

namespace ui {
class Gauge;
}

namespace locavant {

struct FormServices;

class THeuristicProgressForm : public QWidget {
  Q_OBJECT

 public:
  explicit THeuristicProgressForm(FormServices& forms);

  QListWidget* ProgressBox;
  QLabel* StatusLabel;
  QPushButton* OKButton;

  // Showing the form: the list emptied with nothing selected, the status and OK hidden.
  void FormShow();
  void OKButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;
};

class TLagProgForm : public QWidget {
  Q_OBJECT

 public:
  explicit TLagProgForm(FormServices& forms);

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

  // Shows the form when needed and fills it from the solver's display.
  void ShowDisplay(const suite::LagrangianDisplay& display);
  // The fixed-charge exchange's gauges and labels, shown or hidden; the form itself is left as
  // it is.
  void ShowExchange(const suite::ExchangeDisplay& display);
  // Showing the form: every field and ForceBox empty, OK and the status hidden.
  void FormShow();
  void AbortButtonClick();
  void OKButtonClick();

  // The caption label of a field.
  QLabel* CaptionOf(QLabel* field) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* AddRow(QGridLayout* grid, int row, int column, const char* name, const char* caption);
  void SetRow(QLabel* field, const std::string& text, bool hide_when_empty);

  FormServices& forms_;
};

class TRunning : public QWidget {
  Q_OBJECT

 public:
  explicit TRunning(FormServices& forms);
  QLabel* RunningLabel;
};

// The progress forms a run shows and hides.
struct RunProgressForms {
  TLagProgForm& lagrangian;
  THeuristicProgressForm& heuristic;
  TRunning& running;
};

}  // namespace locavant
