#pragma once
// The run form: one model and one algorithm per visit, the model's inputs checked as they are
// entered, and "&Quit and Run" handing over to the solve dispatcher with the progress forms.
// The rules for the number to locate live in the engine (locavant/shell/run_validation.h).
#include <QGroupBox>
#include <QStringList>
#include <QWidget>
#include <functional>
#include "ui/step_form.h"

#include "locavant/forms/run_with_progress.h"
#include "ui/radio_group.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace ui {
class NumericEdit;
}

namespace locavant {

struct FormContext;

using RunRadioGroup = ui::RadioGroup;

class TRunModelsForm : public ui::StepForm {
  Q_OBJECT

 public:
  TRunModelsForm(FormContext& forms, ProgressForms progress_forms);

  RunRadioGroup* ProblemSelector;
  RunRadioGroup* CoveringAlg;
  ui::NumericEdit* NumbInput;
  QLabel* InputNumber;
  QLabel* NumberMinusOne;
  ui::NumericEdit* CostPerMile;
  QLabel* CostLabel;
  QCheckBox* ExchangeEveryIter;
  QCheckBox* NeighborhoodExchange;
  QCheckBox* MedianExchange;
  QCheckBox* FirstSubsAlg;
  QCheckBox* ExcludeDominated;
  RunRadioGroup* CoverTypeSelector;
  ui::NumericEdit* CovAmount;
  QLabel* SpecifyAmount;
  ui::NumericEdit* UPPER;
  QLabel* UpperLabel;
  ui::NumericEdit* LOWER;
  QLabel* LowerLabel;
  QCheckBox* DoWeighted;
  QPushButton* ViewLag;
  QPushButton* ReturnButton;
  QPushButton* Close_Button;
  QPushButton* Execute;

  // Frees the stored tradeoff solutions; set when the tradeoff subsystem is part of the build.
  std::function<void()> FreeTradeoffs;

  // Set when the main menu opens this form: the numbers to locate start over on showing.
  // Coming back from a settings form keeps them.
  bool RebuildOnShow = false;

  // Flags of this form.
  bool UpperEntered = false;
  bool LowerEntered = false;
  bool CostEntered = false;
  bool MinusOneAllowed = false;

  void FormShow();
  void ProblemSelectorClick(int index);
  void CoveringAlgClick(int index);
  void NumbInputExit();
  void CostPerMileEnter();
  void CostPerMileExit();
  void ExchangeEveryIterClick();
  void NeighborhoodExchangeClick();
  void MedianExchangeClick();
  void FirstSubsAlgClick();
  void ExcludeDominatedClick();
  void DoWeightedClick();
  void CoverTypeSelectorClick(int index);
  void CovAmountExit();
  void UPPERExit();
  void LOWERExit();
  void ViewLagClick();
  void ReturnButtonClick();
  void CloseButtonClick();
  void ExecuteClick();

 protected:
  void On_Show() override;
  bool On_Close_Box() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Rebuild();
  // Leaving the upper or lower estimate field.
  void EstimateExit(bool upper);
  void Show_Number_Field();
  void Show_Lag_Options(bool shown);
  void Set_Minus_One(bool allowed);
  // While a field is typed into, "&Quit and Run" is off; leaving the field puts it back before
  // the field's own rule decides.
  void Begin_Typing();
  void End_Typing();

  FormContext& forms_;
  ProgressForms progress_forms_;
  bool first_show_done_ = false;
  bool typing_ = false;
  bool execute_before_typing_ = false;
  bool execute_before_cost_ = false;
  bool in_number_exit_ = false;
};

}  // namespace locavant
