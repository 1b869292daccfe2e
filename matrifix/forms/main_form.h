#pragma once
// The main menu of matrifix: load the data, then change the matrix by equations or cell by
// cell; each button hides the menu and shows its form.
#include <QWidget>
#include <memory>
#include "ui/step_form.h"

class QLabel;
class QPushButton;

namespace matrifix {

struct FormContext;
class TAboutBox;

class TMatrifixMain : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TMatrifixMain(FormContext& context);
  ~TMatrifixMain() override;

  QLabel* TitleLabel;
  QPushButton* AboutButton;
  QPushButton* HintShow;
  QLabel* HintLabel;
  QPushButton* LoadData;
  QPushButton* Equations;
  QPushButton* Cells;
  QPushButton* ExitMatrifix;

  // The splash copy of the about box, shown at start and closed by its timer.
  std::unique_ptr<TAboutBox> Splash;
  void Start_Splash();
  void StopSplashTimer();
  // "&Matrix Modifications" and "Modify &Individual Cells".
  void Enable_Matrix_Steps(bool enabled);

  void AboutButtonClick();
  void HintShowClick();
  void LoadDataClick();
  void EquationsClick();
  void CellsClick();
  void ExitMatrifixClick();

 signals:
  // The user confirmed the exit question: the program ends.
  void Exit_Confirmed();

 protected:
  bool On_Close_Box() override;

 private:
  FormContext& context_;
};

}  // namespace matrifix
