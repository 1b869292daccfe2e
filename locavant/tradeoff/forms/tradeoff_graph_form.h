#pragma once
// What the two tradeoff graphs share: they redraw on showing and on "&Update Chart", switch to
// each other, print, save and return to the results menu.
#include <QWidget>
#include <functional>
#include "ui/step_form.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace ui {
class ChartView;
}

namespace locavant {

struct FormContext;

class TradeoffGraphForm : public ui::StepForm {
  Q_OBJECT

 public:
  TradeoffGraphForm(FormContext& forms, const char* name, const char* caption);

  ui::ChartView* Graph;
  QCheckBox* ShowDataValues;
  QPushButton* UpdateButton;
  QPushButton* PrintPortrait;
  QPushButton* PrintLandscape;
  QPushButton* SaveBMP;
  QPushButton* Close_Button;
  QLabel* ZoomLabel;

  // Draws the chart of the held curve.
  virtual void Redraw() = 0;
  // The other chart of the pair is shown in place of this one.
  std::function<void()> ShowOther;

  void ShowDataValuesClick();
  void UpdateButtonClick();
  void PrintPortraitClick();
  void PrintLandscapeClick();
  void SaveBMPClick();
  void CloseButtonClick();

 protected:
  void On_Show() override;
  bool On_Close_Box() override;
  // The row of buttons under the chart, where each form adds its own.
  QGridLayout* buttons_;
  FormContext& forms_;
};

}  // namespace locavant
