#pragma once
// The main menu of locavant: a column of buttons walked from loading the data to showing the
// results. The enabled state of the buttons is the workflow state; the step forms switch it.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include "ui/step_form.h"

#include "locavant/forms/form_context.h"

class QLabel;
class QPushButton;

namespace locavant {

class TAboutBox;

// The stretched picture behind the main menu (hidden once parameters are set; the night sky
// of the main form stays).
class BackgroundPicture : public QWidget {
  Q_OBJECT

 public:
  explicit BackgroundPicture(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TLocavantMain : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TLocavantMain(FormContext& forms);
  ~TLocavantMain() override;

  QLabel* TitleLabel;
  BackgroundPicture* ZelkBackground;
  QPushButton* AboutButton;
  QPushButton* HintShow;
  QLabel* HintLabel;
  QPushButton* PrintSetter;
  QPushButton* LoadData;
  QPushButton* EditButton;
  QPushButton* ViewData;
  QPushButton* SetParameters;
  QPushButton* RunModels;
  QPushButton* TradeoffCurves;
  QPushButton* DisplayResults;
  QPushButton* MapResults;
  QPushButton* ExchangeSites;
  QPushButton* ExitLocavant;

  // The splash copy of the about box, shown at start and closed by its timer.
  std::unique_ptr<TAboutBox> Splash;
  void Start_Splash();
  // Stops the about box's timer (a splash still showing closes).
  void StopAboutTimer();

  // Read_Border_File of the maps subsystem with the chosen border file (empty when the dialog
  // was cancelled); set when that subsystem is part of the build.
  std::function<void(const std::string& name)> ReadBorderFile;

  // Rows of the enabling table.
  void Enable_Runs(bool enabled);     // Run Models, Tradeoff Curves
  void Enable_Results(bool enabled);  // Display Results, Map Results, Exchange Sites
  void Show_Background(bool shown);
  bool Background_Shown() const;
  // Shows the main menu again when a step form closes.
  void Show_Menu();

  // Weighting-constant check before a run or a tradeoff run.
  void Check_Weight_Constant();
  // Border-file question before the map is shown.
  void Ask_About_Border();

  void AboutButtonClick();
  void HintShowClick();
  void PrintSetterClick();
  void LoadDataClick();
  void EditButtonClick();
  void ViewDataClick();
  void SetParametersClick();
  void RunModelsClick();
  void TradeoffCurvesClick();
  void DisplayResultsClick();
  void MapResultsClick();
  void ExchangeSitesClick();
  void ExitLocavantClick();

 signals:
  // The user confirmed the exit question: the program ends.
  void Exit_Confirmed();

 protected:
  bool On_Close_Box() override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Hides the menu and opens a step form of another subsystem; unavailable steps are reported.
  bool Open_Step(Step step);
  bool Prepare_Run();

  FormContext& forms_;
};

}  // namespace locavant
