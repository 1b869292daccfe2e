#pragma once
// The run-tradeoff form: one problem per showing (the per-count curves of maximum covering,
// P-median and fixed charge, or the covering-median tradeoff), its algorithm and inputs, and
// "&Quit and Run" handing over to the tradeoff engine with the progress forms.
#include <QWidget>
#include "locavant/forms/run_with_progress.h"
#include "ui/step_form.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace ui {
class NumericEdit;
}

namespace locavant {

struct FormContext;

class TRunTradeoffForm : public ui::StepForm {
  Q_OBJECT

 public:
  TRunTradeoffForm(FormContext& forms, ProgressForms progress_forms);

  QGroupBox* ProblemSelector;
  QButtonGroup* ProblemButtons;
  QGroupBox* AlgorithmSelector;  // "Select an Algorithm"
  QButtonGroup* AlgorithmButtons;
  QLabel* InputNumber;
  ui::NumericEdit* NumbInput;
  QLabel* CostLabel;
  ui::NumericEdit* CostPerMile;
  QCheckBox* ExcludeDominated;
  QCheckBox* ExchangeEveryIter;
  QCheckBox* MedianExchange;
  QCheckBox* NeighborhoodExchange;
  QPushButton* ViewLag;
  QPushButton* Close_Button;
  QPushButton* Execute;

  void FormShow();
  void ProblemSelectorClick(int index);
  void AlgorithmSelectorClick(int index);
  void NumbInputExit();
  void CostPerMileEnter();
  void CostPerMileExit();
  void ExcludeDominatedClick();
  void ExchangeEveryIterClick();
  void MedianExchangeClick();
  void NeighborhoodExchangeClick();
  void ViewLagClick();
  void CloseButtonClick();
  void ExecuteClick();

 protected:
  void On_Show() override;
  bool On_Close_Box() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Replaces the items of a radio group; nothing is chosen afterwards.
  void Set_Items(QGroupBox* group, QButtonGroup* buttons, const QStringList& items);
  void Hide_Options();
  void Set_Check(QCheckBox* box, bool checked, const char* caption);

  FormContext& forms_;
  ProgressForms progress_forms_;
  QVBoxLayout* problem_column_;
  QVBoxLayout* algorithm_column_;
  bool execute_before_cost_ = false;
};

}  // namespace locavant
