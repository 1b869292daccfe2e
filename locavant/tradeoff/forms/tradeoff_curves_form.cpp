/*
 * Builds the line-chart form on the shared graph form and adds the switch button and two stairs
 * checkboxes to the first button row. Redraw turns the checkbox pair into a stairs mode for the
 * chart. A clicked point of a covering-median curve is looked up in TRADEOFF_LIST and handed to
 * ShowSolutionMap, after the border question has been asked.
 */
#include "locavant/tradeoff/forms/tradeoff_curves_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

#include "locavant/forms/form_context.h"
#include "locavant/problem/model_table.h"
#include "locavant/tradeoff/tradeoff_graph.h"
#include "ui/chart_view.h"

namespace locavant {

TTrades::TTrades(FormContext& forms)
    : TradeoffGraphForm(forms, "Trades", "Graph of Tradeoff Curves") {
  Graph->setObjectName(QStringLiteral("TradeoffGraph"));
  SwithButton = new QPushButton(QStringLiteral("&Go to Bar Chart"), this);
  SwithButton->setObjectName(QStringLiteral("SwithButton"));
  Blocked = new QCheckBox(QStringLiteral("&Blocked"), this);
  Blocked->setObjectName(QStringLiteral("Blocked"));
  Inverted = new QCheckBox(QStringLiteral("&Inverted Blocked"), this);
  Inverted->setObjectName(QStringLiteral("Inverted"));
  buttons_->addWidget(SwithButton, 0, 2);
  buttons_->addWidget(Blocked, 0, 3);
  buttons_->addWidget(Inverted, 0, 4);
  connect(SwithButton, &QPushButton::clicked, this, &TTrades::SwithButtonClick);
  connect(Blocked, &QCheckBox::clicked, this, &TTrades::BlockedClick);
  connect(Inverted, &QCheckBox::clicked, this, &TTrades::InvertedClick);
  // Only the series and point indices are passed on; the clicked point's values are read back from
  // the chart itself.
  connect(
      Graph, &ui::ChartView::Point_Clicked, this,
      [this](int series, int point, double, double) { TradeoffGraphClickSeries(series, point); });
  Redraw();
}

void TTrades::Redraw() {
  TradeoffGraphOptions options;
  options.show_values = ShowDataValues->isChecked();
  // Inverted counts only while Blocked is checked: with Blocked unchecked there are no stairs,
  // whatever Inverted holds.
  options.stairs = !Blocked->isChecked()   ? suite::Stairs::None
                   : Inverted->isChecked() ? suite::Stairs::Inverted
                                           : suite::Stairs::Stairs;
  Graph->Set_Chart(Tradeoff_Line_Chart(forms_.problem, options));
}

void TTrades::Open_From_Results() {
  Blocked->setChecked(true);
  Inverted->setChecked(false);
  Graph->Reset_Zoom();
  show();
  raise();
  Redraw();
}

void TTrades::SwithButtonClick() {
  hide();
  if (ShowOther) ShowOther();
}

void TTrades::BlockedClick() {
  // Blocked and Inverted are kept consistent: unchecking Blocked clears Inverted, and checking
  // Inverted sets Blocked.
  if (!Blocked->isChecked()) Inverted->setChecked(false);
  Redraw();
}

void TTrades::InvertedClick() {
  if (Inverted->isChecked()) Blocked->setChecked(true);
  Redraw();
}

void TTrades::TradeoffGraphClickSeries(int series, int point) {
  const Problem& p = forms_.problem;
  // The network metric is refused before the model is looked at, so no map is offered for it in
  // any model.
  if (p.METRIC == 'N') {
    forms_.dialogs.Information("Unable to plot solution with Network distance metric\rSorry....");
    return;
  }
  if (p.SOLVED_MODEL == kCoveringMedianTradeoff) {
    if (Ask_About_Border) Ask_About_Border();
    // The clicked point's values, read back from the series.
    int b = 0;
    const auto& all = Graph->Chart().series;
    if (series >= 0 && static_cast<std::size_t>(series) < all.size()) {
      const auto& points = all[static_cast<std::size_t>(series)].points;
      if (point >= 0 && static_cast<std::size_t>(point) < points.size()) {
        const suite::ChartPoint& hit = points[static_cast<std::size_t>(point)];
        b = Tradeoff_Point_At(p, hit.x, hit.y);
      }
    }
    // Zero means the indices were out of range or no solution matched the point's values.
    if (b == 0) {
      forms_.dialogs.Information("Unable to find indicated point ... try again ...");
      return;
    }
    hide();
    if (ShowSolutionMap) ShowSolutionMap(b);
    return;
  }
  // Every model other than the covering-median tradeoff is sent to the main menu for its map.
  forms_.dialogs.Information(
      "Unable to show map of solution from this graph.\r\rMap the solution from the Main Menu");
}

}  // namespace locavant
