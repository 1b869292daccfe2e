#pragma once
// The bar chart of the last tradeoff curve ("Tradeoff Curve in Bar Chart Form").
#include "locavant/tradeoff/forms/tradeoff_graph_form.h"

namespace locavant {

class TTradesBar : public TradeoffGraphForm {
  Q_OBJECT

 public:
  explicit TTradesBar(FormContext& forms);

  ui::ChartView*& BarTradeoffGraph = Graph;
  QPushButton* ShowLineChart;

  void Redraw() override;
  void ShowLineChartClick();
};

}  // namespace locavant
