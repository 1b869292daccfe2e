#pragma once
// The line chart of the last tradeoff curve ("Graph of Tradeoff Curves"): drawn in stairs on
// request; a clicked covering-median point opens its map.
#include <functional>

#include "locavant/tradeoff/forms/tradeoff_graph_form.h"

namespace locavant {

class TTrades : public TradeoffGraphForm {
  Q_OBJECT

 public:
  explicit TTrades(FormContext& forms);

  ui::ChartView*& TradeoffGraph = Graph;
  QPushButton* SwithButton;
  QCheckBox* Blocked;
  QCheckBox* Inverted;

  // The border-file question before a covering-median solution is mapped, and the map shown
  // with solution `number` of TRADEOFF_LIST chosen (the program's registry sets both).
  std::function<void()> Ask_About_Border;
  std::function<void(int number)> ShowSolutionMap;

  void Redraw() override;
  // The results menu opens the graph in stairs.
  void Open_From_Results();
  void SwithButtonClick();
  void BlockedClick();
  void InvertedClick();
  void TradeoffGraphClickSeries(int series, int point);
};

}  // namespace locavant
