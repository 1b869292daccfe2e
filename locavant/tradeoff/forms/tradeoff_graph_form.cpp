/*
 * Lays out the shared tradeoff graph window: the chart, which takes the spare height, a zoom hint,
 * and a grid of controls in which derived forms fill the first row after its two cells. Redraw is
 * left to the derived chart form and is called on showing, on the data-values checkbox and on
 * Update. Printing and saving act on the chart as drawn, and closing hides the window and returns
 * to the results step or the main menu.
 */
#include "locavant/tradeoff/forms/tradeoff_graph_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "locavant/forms/form_context.h"
#include "locavant/tradeoff/tradeoff_graph.h"
#include "ui/chart_view.h"

namespace locavant {

TradeoffGraphForm::TradeoffGraphForm(FormContext& forms, const char* name, const char* caption)
    : StepForm(nullptr), forms_(forms) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(QString::fromUtf8(caption));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(14, 12, 14, 12);
  column->setSpacing(8);
  Graph = new ui::ChartView(this);
  Graph->setMinimumSize(760, 520);
  column->addWidget(Graph, 1);
  ZoomLabel = new QLabel(
      QStringLiteral("Drag from top left to bottom right to zoom and from bottom right to top "
                     "left to unzoom"),
      this);
  column->addWidget(ZoomLabel);
  buttons_ = new QGridLayout;
  buttons_->setSpacing(6);
  column->addLayout(buttons_);
  auto make = [this](QPushButton*& b, const char* object, const char* text, int row, int col) {
    b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(QString::fromLatin1(object));
    buttons_->addWidget(b, row, col);
  };
  ShowDataValues = new QCheckBox(QStringLiteral("&Show Data Values"), this);
  ShowDataValues->setObjectName(QStringLiteral("ShowDataValues"));
  // Data values start shown; each derived Redraw reads this checkbox.
  ShowDataValues->setChecked(true);
  buttons_->addWidget(ShowDataValues, 0, 0);
  make(UpdateButton, "UpdateButton", "&Update Chart", 0, 1);
  make(PrintPortrait, "PrintPortrait", "&Print Graph Portrait", 1, 0);
  make(PrintLandscape, "PrintLandscape", "Print Graph &Landscape", 1, 1);
  make(SaveBMP, "SaveBMP", "Sa&Ve the Chart", 1, 2);
  make(Close_Button, "CloseButton", "&Close", 1, 3);
  connect(ShowDataValues, &QCheckBox::clicked, this, &TradeoffGraphForm::ShowDataValuesClick);
  connect(UpdateButton, &QPushButton::clicked, this, &TradeoffGraphForm::UpdateButtonClick);
  connect(PrintPortrait, &QPushButton::clicked, this, &TradeoffGraphForm::PrintPortraitClick);
  connect(PrintLandscape, &QPushButton::clicked, this, &TradeoffGraphForm::PrintLandscapeClick);
  connect(SaveBMP, &QPushButton::clicked, this, &TradeoffGraphForm::SaveBMPClick);
  connect(Close_Button, &QPushButton::clicked, this, &TradeoffGraphForm::CloseButtonClick);
}

void TradeoffGraphForm::On_Show() {
  Redraw();
}

// The window's close box takes the Close button's path and reports false back to StepForm.
bool TradeoffGraphForm::On_Close_Box() {
  CloseButtonClick();
  return false;
}

void TradeoffGraphForm::ShowDataValuesClick() {
  Redraw();
}

void TradeoffGraphForm::UpdateButtonClick() {
  Redraw();
}

void TradeoffGraphForm::PrintPortraitClick() {
  // Both print buttons send the chart to the context's printer and differ only in page
  // orientation.
  Graph->Print_On(forms_.printer, QPageLayout::Portrait);
}

void TradeoffGraphForm::PrintLandscapeClick() {
  Graph->Print_On(forms_.printer, QPageLayout::Landscape);
}

void TradeoffGraphForm::SaveBMPClick() {
  ui::Save_Chart_With_Dialog(forms_.dialogs, *Graph);
}

void TradeoffGraphForm::CloseButtonClick() {
  hide();
  // The results step is opened only when navigation offers it; otherwise the main menu is shown.
  if (forms_.navigation.Available(Step::Results))
    forms_.navigation.Open(Step::Results);
  else
    forms_.navigation.Show_Main_Menu();
}

}  // namespace locavant
