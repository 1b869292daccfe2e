#pragma once
// The tradeoff graphs: the line chart TTrades ("Graph of Tradeoff Curves") and the bar chart
// TTradesBar ("Tradeoff Curve in Bar Chart Form") of the last curve. Both redraw on showing and
// on "&Update Chart", switch to each other, print, save and return to the results menu; the
// line chart draws in stairs on request and opens the map of a clicked covering-median point.
#include <QWidget>
#include <functional>

#include "locavant/tradeoff/tradeoff_graph.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace ui {
class ChartView;
}

namespace locavant {

struct FormServices;

// What the two graph forms share.
class TradeoffGraphForm : public QWidget {
  Q_OBJECT

 public:
  TradeoffGraphForm(FormServices& forms, const char* name, const char* caption);

  ui::ChartView* Graph;
  QCheckBox* ShowDataValues;
  QPushButton* UpdateButton;
  QPushButton* PrintPortrait;
  QPushButton* PrintLandscape;
  QPushButton* SaveBMP;
  QPushButton* CloseButton;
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
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The row of buttons under the chart, where each form adds its own.
  QGridLayout* buttons_;
  FormServices& forms_;
};

class TTrades : public TradeoffGraphForm {
  Q_OBJECT

 public:
  explicit TTrades(FormServices& forms);

  ui::ChartView*& TradeoffGraph = Graph;
  QPushButton* SwithButton;
  QCheckBox* Blocked;
  QCheckBox* Inverted;

  // The border-file question before a covering-median solution is mapped, and the map shown
  // with solution `number` of TRADEOFF_LIST chosen (the program's registry sets both).
  std::function<void()> AskAboutBorder;
  std::function<void(int number)> ShowSolutionMap;

  void Redraw() override;
  // The results menu opens the graph in stairs.
  void Open_From_Results();
  void SwithButtonClick();
  void BlockedClick();
  void InvertedClick();
  void TradeoffGraphClickSeries(int series, int point);
};

class TTradesBar : public TradeoffGraphForm {
  Q_OBJECT

 public:
  explicit TTradesBar(FormServices& forms);

  ui::ChartView*& BarTradeoffGraph = Graph;
  QPushButton* ShowLineChart;

  void Redraw() override;
  void ShowLineChartClick();
};

}  // namespace locavant
