#pragma once
// The map form: the held solution drawn as a map (normal, demand or coverage type) with the
// labels the user picks, the information box, node information on a click, zooming, printing
// and saving the picture.
#include <QWidget>
#include <string>
#include <vector>
#include "ui/step_form.h"

#include "locavant/maps/map_state.h"
#include "locavant/maps/solution_map.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {
class ChartView;
class Gauge;
class RadioGroup;
}  // namespace ui

namespace locavant {

struct FormContext;

class TMap : public ui::StepForm {
  Q_OBJECT

 public:
  explicit TMap(FormContext& forms);
  ~TMap() override;

  QLabel* TradeoffLabel;
  QListWidget* SolutionBox;
  ui::ChartView* SolnGraph;
  ui::RadioGroup* MapTypeRadio;
  ui::RadioGroup* DemNamesGroup;
  ui::RadioGroup* FacNamesGroup;
  ui::RadioGroup* ShowDefining;
  QLineEdit* TitleEditBox;
  QLabel* TitleLabel;
  QCheckBox* InvertMapCheckBox;
  QPushButton* SaveBMP;
  QPushButton* PrintLandsape;
  QPushButton* PrintPortrait;
  QPushButton* ReturnButton;
  ui::Gauge* PctCompleteGauge;
  QLabel* PctCompleteLabel;
  QLabel* ZoomLabel;

  // The map's state, kept between openings.
  MapState state;

  void FormShow();
  void FormActivate();
  void MapTypeRadioClick(int index);
  void DemNamesGroupClick(int index);
  void FacNamesGroupClick(int index);
  void ShowDefiningClick(int index);
  void TitleEditBoxExit();
  void InvertMapCheckBoxClick();
  void SolutionBoxClick(int row);
  void SolnGraphClickSeries(double x, double y);
  void SaveBMPClick();
  void PrintLandsapeClick();
  void PrintPortraitClick();
  void ReturnButtonClick();

  // Draws the map type of state.Map_Type.
  void Redraw();
  // Selects line `line` of the information box and chooses it as a click would.
  void Choose_Solution_Line(int line);

 protected:
  void On_Show() override;
  void hideEvent(QHideEvent* event) override;
  bool On_Close_Box() override;

 private:
  void Show_Drawing(MapDrawing drawing);
  void Print(bool landscape);
  void Set_Group_Items();

  FormContext& forms_;
};

}  // namespace locavant
