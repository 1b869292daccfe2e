/*
 * Adds to the shared graph form one button, in the third column of the first button row, that
 * hides this form and calls ShowOther; each redraw sets the bar chart of the held problem.
 */
#include "locavant/tradeoff/forms/tradeoff_bar_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

#include "locavant/forms/form_context.h"
#include "locavant/tradeoff/tradeoff_graph.h"
#include "ui/chart_view.h"

namespace locavant {

TTradesBar::TTradesBar(FormContext& forms)
    : TradeoffGraphForm(forms, "TradesBar", "Tradeoff Curve in Bar Chart Form") {
  Graph->setObjectName(QStringLiteral("BarTradeoffGraph"));
  ShowLineChart = new QPushButton(QStringLiteral("&Go to Line Chart"), this);
  ShowLineChart->setObjectName(QStringLiteral("ShowLineChart"));
  buttons_->addWidget(ShowLineChart, 0, 2);
  connect(ShowLineChart, &QPushButton::clicked, this, &TTradesBar::ShowLineChartClick);
  // Drawn here because the base constructor cannot dispatch the virtual Redraw to this class.
  Redraw();
}

void TTradesBar::Redraw() {
  Graph->Set_Chart(Tradeoff_Bar_Chart(forms_.problem, ShowDataValues->isChecked()));
}

void TTradesBar::ShowLineChartClick() {
  hide();
  if (ShowOther) ShowOther();
}

}  // namespace locavant
