/*
 * Defines the two tradeoff graph windows on one plain-widget base. The base lays out the chart, a
 * zoom hint and a control grid. It redraws through the virtual Redraw on program-made shows and on
 * its controls, and it turns a close request into a return to the results step or the main menu.
 * TTrades adds a switch button and stairs checkboxes and maps a clicked covering-median point;
 * TTradesBar adds only its switch button. Each switch hides its form and calls ShowOther to bring
 * up the partner.
 */
#include "locavant/tradeoff/forms/tradeoff_graphs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "locavant/problem/forms/form_services.h"
#include "locavant/problem/model_table.h"
#include "ui/chart_view.h"

namespace locavant {

TradeoffGraphForm::TradeoffGraphForm(FormServices& forms, const char* name, const char* caption)
    : QWidget(nullptr), forms_(forms) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(QString::fromUtf8(caption));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(14, 12, 14, 12);
  column->setSpacing(8);
  Graph = new ui::ChartView(this);
  Graph->setMinimumSize(760, 520);
  // Stretch 1 gives the chart all the spare height above the hint and the button grid.
  column->addWidget(Graph, 1);
  ZoomLabel = new QLabel(
      QStringLiteral("Drag from top left to bottom right to zoom and from bottom right to top "
                     "left to unzoom"),
      this);
  column->addWidget(ZoomLabel);
  buttons_ = new QGridLayout;
  buttons_->setSpacing(6);
  column->addLayout(buttons_);
  // Parents each button to the form and places it at its grid cell; the shared controls take row 0
  // columns 0-1 and row 1 columns 0-3.
  auto make = [this](QPushButton*& b, const char* object, const char* text, int row, int col) {
    b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(QString::fromLatin1(object));
    buttons_->addWidget(b, row, col);
  };
  ShowDataValues = new QCheckBox(QStringLiteral("&Show Data Values"), this);
  ShowDataValues->setObjectName(QStringLiteral("ShowDataValues"));
  ShowDataValues->setChecked(true);
  buttons_->addWidget(ShowDataValues, 0, 0);
  make(UpdateButton, "UpdateButton", "&Update Chart", 0, 1);
  make(PrintPortrait, "PrintPortrait", "&Print Graph Portrait", 1, 0);
  make(PrintLandscape, "PrintLandscape", "Print Graph &Landscape", 1, 1);
  make(SaveBMP, "SaveBMP", "Sa&Ve the Chart", 1, 2);
  make(CloseButton, "CloseButton", "&Close", 1, 3);
  connect(ShowDataValues, &QCheckBox::clicked, this, &TradeoffGraphForm::ShowDataValuesClick);
  connect(UpdateButton, &QPushButton::clicked, this, &TradeoffGraphForm::UpdateButtonClick);
  connect(PrintPortrait, &QPushButton::clicked, this, &TradeoffGraphForm::PrintPortraitClick);
  connect(PrintLandscape, &QPushButton::clicked, this, &TradeoffGraphForm::PrintLandscapeClick);
  connect(SaveBMP, &QPushButton::clicked, this, &TradeoffGraphForm::SaveBMPClick);
  connect(CloseButton, &QPushButton::clicked, this, &TradeoffGraphForm::CloseButtonClick);
}

void TradeoffGraphForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous shows come from the window system, such as restoring a minimized window, and leave
  // the chart as drawn; only shows the program requests trigger a redraw.
  if (!event->spontaneous()) Redraw();
}

void TradeoffGraphForm::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps Qt from closing the widget; CloseButtonClick then hides it and moves
  // navigation on, so the title-bar close and Close behave alike.
  event->ignore();
  CloseButtonClick();
}

void TradeoffGraphForm::ShowDataValuesClick() {
  Redraw();
}

void TradeoffGraphForm::UpdateButtonClick() {
  Redraw();
}

void TradeoffGraphForm::PrintPortraitClick() {
  Graph->PrintOn(forms_.printer, QPageLayout::Portrait);
}

void TradeoffGraphForm::PrintLandscapeClick() {
  Graph->PrintOn(forms_.printer, QPageLayout::Landscape);
}

void TradeoffGraphForm::SaveBMPClick() {
  ui::SaveChartWithDialog(forms_.dialogs, *Graph);
}

void TradeoffGraphForm::CloseButtonClick() {
  hide();
  if (forms_.navigation.Available(Step::Results))
    forms_.navigation.Open(Step::Results);
  else
    forms_.navigation.Show_Main_Menu();
}

// ---------------------------------------------------------------------------------------------

TTrades::TTrades(FormServices& forms)
    : TradeoffGraphForm(forms, "Trades", "Graph of Tradeoff Curves") {
  // TTrades puts its switch button and stairs checkboxes in row 0, columns 2-4, after the shared
  // checkbox and the Update button.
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
  connect(Graph, &ui::ChartView::PointClicked, this, [this](int series, int point, double, double) {
    TradeoffGraphClickSeries(series, point);
  });
  // Drawn here because the base constructor cannot reach the derived Redraw.
  Redraw();
}

void TTrades::Redraw() {
  TradeoffGraphOptions options;
  options.show_values = ShowDataValues->isChecked();
  // With Blocked unchecked there are no stairs, whatever Inverted holds; with Blocked checked,
  // Inverted selects the inverted stairs.
  options.stairs = !Blocked->isChecked()   ? suite::Stairs::None
                   : Inverted->isChecked() ? suite::Stairs::Inverted
                                           : suite::Stairs::Stairs;
  Graph->SetChart(Tradeoff_Line_Chart(forms_.problem, options));
}

// Stairs are forced on and uninverted and the zoom is reset before the form is shown; the chart is
// then redrawn with those settings.
void TTrades::Open_From_Results() {
  Blocked->setChecked(true);
  Inverted->setChecked(false);
  Graph->ResetZoom();
  show();
  raise();
  Redraw();
}

void TTrades::SwithButtonClick() {
  hide();
  if (ShowOther) ShowOther();
}

void TTrades::BlockedClick() {
  if (!Blocked->isChecked()) Inverted->setChecked(false);
  Redraw();
}

void TTrades::InvertedClick() {
  // Checking Inverted also checks Blocked, which Inverted needs in order to take effect.
  if (Inverted->isChecked()) Blocked->setChecked(true);
  Redraw();
}

void TTrades::TradeoffGraphClickSeries(int series, int point) {
  const Problem& p = forms_.problem;
  if (p.METRIC == 'N') {
    forms_.dialogs.Information("Unable to plot solution with Network distance metric\rSorry....");
    return;
  }
  if (p.SOLVED_MODEL == kCoveringMedianTradeoff) {
    // The border question is asked before the point is looked up, even if no solution then
    // matches.
    if (AskAboutBorder) AskAboutBorder();
    // The clicked point's values, read back from the series.
    int b = 0;
    const auto& all = Graph->Chart().series;
    // Out-of-range indices leave b at 0 and end in the try-again message.
    if (series >= 0 && static_cast<std::size_t>(series) < all.size()) {
      const auto& points = all[static_cast<std::size_t>(series)].points;
      if (point >= 0 && static_cast<std::size_t>(point) < points.size()) {
        const suite::ChartPoint& hit = points[static_cast<std::size_t>(point)];
        // The series' points are sorted by distance, so the point index is not a TRADEOFF_LIST
        // index; the solution is found by its values and returned as a 1-based number.
        b = Tradeoff_Point_At(p, hit.x, hit.y);
      }
    }
    if (b == 0) {
      forms_.dialogs.Information("Unable to find indicated point ... try again ...");
      return;
    }
    // This form is hidden before the map opens, and the map receives the 1-based solution number.
    hide();
    if (ShowSolutionMap) ShowSolutionMap(b);
    return;
  }
  forms_.dialogs.Information(
      "Unable to show map of solution from this graph.\r\rMap the solution from the Main Menu");
}

// ---------------------------------------------------------------------------------------------

TTradesBar::TTradesBar(FormServices& forms)
    : TradeoffGraphForm(forms, "TradesBar", "Tradeoff Curve in Bar Chart Form") {
  Graph->setObjectName(QStringLiteral("BarTradeoffGraph"));
  ShowLineChart = new QPushButton(QStringLiteral("&Go to Line Chart"), this);
  ShowLineChart->setObjectName(QStringLiteral("ShowLineChart"));
  // The bar form adds only its switch button, at row 0 column 2.
  buttons_->addWidget(ShowLineChart, 0, 2);
  connect(ShowLineChart, &QPushButton::clicked, this, &TTradesBar::ShowLineChartClick);
  Redraw();
}

void TTradesBar::Redraw() {
  Graph->SetChart(Tradeoff_Bar_Chart(forms_.problem, ShowDataValues->isChecked()));
}

void TTradesBar::ShowLineChartClick() {
  hide();
  if (ShowOther) ShowOther();
}

}  // namespace locavant
