#pragma once
// The main menu of flowbench: load, save and clear the network, reach the editing forms, run
// the solver and show the results.
#include <QWidget>
#include <memory>
#include "ui/step_form.h"

#include "flowbench/forms/form_context.h"

class QLabel;
class QPushButton;

namespace flowbench {

class TAboutBox;

class TFlowBenchForm : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TFlowBenchForm(FormContext& context);
  ~TFlowBenchForm() override;

  QLabel* TitleLabel;
  QLabel* NetworkLabel;  // the problem name and the counts
  QPushButton* AboutButton;
  QPushButton* HintsButton;
  QLabel* HintLabel;
  QPushButton* PrinterButton;
  QPushButton* LoadButton;
  QPushButton* AddButton;
  QPushButton* ZeroButton;
  QPushButton* ChangeButton;
  QPushButton* RunButton;
  QPushButton* DisplayButton;
  QPushButton* SaveButton;
  QPushButton* ExitButton;

  // The splash copy of the about box, shown at start and closed by its timer.
  std::unique_ptr<TAboutBox> Splash;
  void Start_Splash();
  void StopSplashTimer();

  // Change, Run, Display and Save together.
  void Enable_Network_Buttons(bool enabled);
  // Shows the menu again (with the network line brought up to date).
  void Show_Menu();

  void AboutButtonClick();
  void HintsButtonClick();
  void PrinterButtonClick();
  void LoadButtonClick();
  void AddButtonClick();
  void ZeroButtonClick();
  void ChangeButtonClick();
  void RunButtonClick();
  void DisplayButtonClick();
  void SaveButtonClick();
  void ExitButtonClick();

 signals:
  // The user confirmed the exit question: the program ends.
  void Exit_Confirmed();

 protected:
  bool On_Close_Box() override;
  void On_Show() override;

 private:
  void Update_Network_Label();
  FormContext& context_;
};

}  // namespace flowbench
