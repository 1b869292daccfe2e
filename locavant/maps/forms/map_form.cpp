/*
 * TMap builds the solution map window: a side column with the information list, radio groups,
 * title box, invert check, progress gauge and buttons, and a chart on the right. Each control's
 * handler writes its choice into the persistent MapState `state` and calls Redraw. Redraw picks
 * Normal_Map, Demand_Map or Coverage_Map from state.Map_Type and hands the result to Show_Drawing,
 * which refills the information box and the chart. On_Show runs FormShow and then FormActivate,
 * which resets the label choices, restores title and invert from state and draws. The return
 * button and the close box both hide the form and go back to the tradeoff graph or the main menu,
 * depending on From_Tradeoff_Graph.
 */
#include "locavant/maps/forms/map_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "locavant/forms/form_context.h"
#include "locavant/maps/relation_maps.h"
#include "locavant/problem/model_table.h"
#include "ui/chart_view.h"
#include "ui/gauge.h"
#include "ui/radio_group.h"

namespace locavant {

namespace {

QStringList To_Qt(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& s : items) list << QString::fromStdString(s);
  return list;
}

void Keep_Choice(ui::RadioGroup& group, int index) {
  // The group's signals are blocked while the index is set, so matching the selector to
  // state.Map_Type cannot reach MapTypeRadioClick and start another Redraw.
  const QSignalBlocker block(group.Buttons());
  group.Set_Item_Index(index);
}

}  // namespace

TMap::TMap(FormContext& forms) : StepForm(nullptr), forms_(forms) {
  setObjectName(QStringLiteral("Map"));
  setWindowTitle(QStringLiteral("Map of the solution"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(14, 12, 14, 12);
  row->setSpacing(12);
  auto* side = new QVBoxLayout;
  side->setSpacing(6);
  row->addLayout(side, 0);

  TradeoffLabel = new QLabel(QStringLiteral("Solution &Information"), this);
  SolutionBox = new QListWidget(this);
  SolutionBox->setObjectName(QStringLiteral("SolutionBox"));
  SolutionBox->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // The fixed-width font gives the box room for 44 digits across and 11 lines down.
  SolutionBox->setMinimumWidth(44 * SolutionBox->fontMetrics().horizontalAdvance('0'));
  SolutionBox->setMinimumHeight(11 * SolutionBox->fontMetrics().height());
  TradeoffLabel->setBuddy(SolutionBox);
  side->addWidget(TradeoffLabel);
  side->addWidget(SolutionBox, 1);

  // Each group is a one-column RadioGroup added to the side column; the demand and facility groups
  // get their items later, from the data, in Set_Group_Items and FormActivate.
  auto group = [this, side](ui::RadioGroup*& g, const char* name, const char* title) {
    g = new ui::RadioGroup(QString::fromUtf8(title), 1, this);
    g->setObjectName(QString::fromLatin1(name));
    side->addWidget(g);
  };
  group(MapTypeRadio, "MapTypeRadio", "Select map type");
  // The item order must follow kNormalMap, kDemandMap and kCoverageMap, since a click's number is
  // stored in Map_Type and Redraw switches on it.
  MapTypeRadio->Set_Items(
      {QStringLiteral("&$ Normal"), QStringLiteral("&% Demand"), QStringLiteral("&@ Coverage")});
  group(DemNamesGroup, "DemNamesGroup", "Demand Node Info Display");
  group(FacNamesGroup, "FacNamesGroup", "Facility Node Info Display");
  group(ShowDefining, "ShowDefining", "Show Defining Node Information");
  // The order follows kDefBlankOut, kDefNumbers and kDefNames for the same reason.
  ShowDefining->Set_Items({QStringLiteral("Blank &Out Def. Info."),
                           QStringLiteral("Show De&Fining #s"), QStringLiteral("Show &Def.Names")});

  TitleEditBox = new QLineEdit(this);
  TitleEditBox->setObjectName(QStringLiteral("TitleEditBox"));
  TitleLabel = new QLabel(QStringLiteral("<-- &Title (set to BLANK for default titles)"), this);
  TitleLabel->setBuddy(TitleEditBox);
  auto* title = new QHBoxLayout;
  title->addWidget(TitleEditBox, 1);
  title->addWidget(TitleLabel);
  side->addLayout(title);
  InvertMapCheckBox = new QCheckBox(QStringLiteral("Click to In&Vert the Map"), this);
  InvertMapCheckBox->setObjectName(QStringLiteral("InvertMapCheckBox"));
  side->addWidget(InvertMapCheckBox);

  PctCompleteLabel = new QLabel(QStringLiteral("% Complete Generating Graph"), this);
  PctCompleteGauge = new ui::Gauge(this);
  PctCompleteGauge->setObjectName(QStringLiteral("PctCompleteGauge"));
  side->addWidget(PctCompleteLabel);
  side->addWidget(PctCompleteGauge);

  auto* buttons = new QGridLayout;
  buttons->setSpacing(6);
  auto make = [this](QPushButton*& b, const char* name, const char* caption) {
    b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromLatin1(name));
  };
  make(SaveBMP, "SaveBMP", "Save the &Map");
  make(PrintLandsape, "PrintLandsape", "Print &Landsape");
  make(PrintPortrait, "PrintPortrait", "Print &Portrait");
  make(ReturnButton, "ReturnButton", "&Return to Main Menu");
  buttons->addWidget(SaveBMP, 0, 0);
  buttons->addWidget(ReturnButton, 0, 1);
  buttons->addWidget(PrintLandsape, 1, 0);
  buttons->addWidget(PrintPortrait, 1, 1);
  side->addLayout(buttons);

  auto* map_column = new QVBoxLayout;
  SolnGraph = new ui::ChartView(this);
  SolnGraph->setObjectName(QStringLiteral("SolnGraph"));
  SolnGraph->setMinimumSize(720, 560);
  ZoomLabel = new QLabel(
      QStringLiteral("Drag from top left to bottom right to zoom and from bottom right to top "
                     "left to unzoom"),
      this);
  map_column->addWidget(SolnGraph, 1);
  map_column->addWidget(ZoomLabel);
  row->addLayout(map_column, 1);

  // Each group's click number is written straight into the matching MapState field by its handler.
  connect(MapTypeRadio->Buttons(), &QButtonGroup::idClicked, this, &TMap::MapTypeRadioClick);
  connect(DemNamesGroup->Buttons(), &QButtonGroup::idClicked, this, &TMap::DemNamesGroupClick);
  connect(FacNamesGroup->Buttons(), &QButtonGroup::idClicked, this, &TMap::FacNamesGroupClick);
  connect(ShowDefining->Buttons(), &QButtonGroup::idClicked, this, &TMap::ShowDefiningClick);
  connect(TitleEditBox, &QLineEdit::editingFinished, this, &TMap::TitleEditBoxExit);
  connect(InvertMapCheckBox, &QCheckBox::clicked, this, &TMap::InvertMapCheckBoxClick);
  connect(SolutionBox, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { SolutionBoxClick(SolutionBox->row(item)); });
  connect(SolnGraph, &ui::ChartView::Point_Clicked, this,
          [this](int, int, double x, double y) { SolnGraphClickSeries(x, y); });
  connect(SaveBMP, &QPushButton::clicked, this, &TMap::SaveBMPClick);
  connect(PrintLandsape, &QPushButton::clicked, this, &TMap::PrintLandsapeClick);
  connect(PrintPortrait, &QPushButton::clicked, this, &TMap::PrintPortraitClick);
  connect(ReturnButton, &QPushButton::clicked, this, &TMap::ReturnButtonClick);
}

// A field that has the focus reports its editing finished while the window is destroyed, when
// this form's own part is already gone: stop listening first.
TMap::~TMap() {
  TitleEditBox->disconnect(this);
}

void TMap::On_Show() {
  // FormShow must come first: it resets Map_Solution and the group items, which FormActivate's
  // Redraw then uses.
  FormShow();
  FormActivate();
}

void TMap::hideEvent(QHideEvent* event) {
  // Moves the selection back to the first line whenever the form is hidden.
  if (SolutionBox->count() > 0) SolutionBox->setCurrentRow(0);
  QWidget::hideEvent(event);
}

bool TMap::On_Close_Box() {
  // The window's close box returns the way the return button does.
  ReturnButtonClick();
  return false;
}

void TMap::FormShow() {
  const Problem& p = forms_.problem;
  // The caption follows the same flag that ReturnButtonClick uses to choose where to go.
  ReturnButton->setText(state.From_Tradeoff_Graph ? QStringLiteral("&Return to Tradeoff Graph")
                                                  : QStringLiteral("&Return to Main Menu"));
  TradeoffLabel->setText(p.SOLVED_MODEL == kCoveringMedianTradeoff
                             ? QStringLiteral("Solution &Information -- Select desired soln. below")
                             : QStringLiteral("Solution &Information"));
  if (SolutionBox->count() > 0) SolutionBox->setCurrentRow(0);
  // 0 selects the first line, if any, in the next Show_Drawing.
  state.Map_Solution = 0;
  SolnGraph->Reset_Zoom();
  Set_Group_Items();
}

void TMap::Set_Group_Items() {
  const Problem& p = forms_.problem;
  DemNamesGroup->Set_Items(To_Qt(Demand_Name_Items(p)));
  FacNamesGroup->Set_Items(To_Qt(Facility_Name_Items(p)));
}

void TMap::FormActivate() {
  // Facility items are refreshed at every activation; demand items only in FormShow.
  FacNamesGroup->Set_Items(To_Qt(Facility_Name_Items(forms_.problem)));
  // Each activation starts with all labels off, both in state and on the selectors.
  state.DemNames = kDemBlank;
  state.FacNames = kFacBlank;
  state.ShowDefining = kDefBlankOut;
  DemNamesGroup->Set_Item_Index(0);
  FacNamesGroup->Set_Item_Index(0);
  ShowDefining->Set_Item_Index(0);
  // The defining-node group appears only for the partial P-center model.
  ShowDefining->setVisible(forms_.problem.SOLVED_MODEL == kPartialPCenter);
  TitleEditBox->setText(QString::fromStdString(state.Map_Title));
  InvertMapCheckBox->setChecked(state.Invert_Map);
  Redraw();
}

void TMap::Redraw() {
  const Problem& p = forms_.problem;
  // The default case covers kNormalMap and any other stored number.
  switch (state.Map_Type) {
    case kDemandMap:
      PctCompleteGauge->hide();
      PctCompleteLabel->hide();
      Show_Drawing(Demand_Map(p, state));
      break;
    case kCoverageMap:
      PctCompleteGauge->show();
      PctCompleteLabel->show();
      forms_.progress.Pause(0, 200);
      // The callback moves the gauge as the coverage map is generated.
      Show_Drawing(
          Coverage_Map(p, state, [this](int percent) { PctCompleteGauge->Set_Percent(percent); }));
      break;
    default:
      PctCompleteGauge->hide();
      PctCompleteLabel->hide();
      Show_Drawing(Normal_Map(p, state));
      break;
  }
}

void TMap::Show_Drawing(MapDrawing drawing) {
  SolutionBox->clear();
  SolutionBox->addItems(To_Qt(drawing.info));
  // The stored line is selected again only if the new list still has it.
  if (state.Map_Solution < SolutionBox->count()) SolutionBox->setCurrentRow(state.Map_Solution);
  SolnGraph->Set_Chart(std::move(drawing.chart));
  // The selector keeps showing state.Map_Type even when a normal map was drawn for a tradeoff
  // solution.
  Keep_Choice(*MapTypeRadio, state.Map_Type);
}

void TMap::MapTypeRadioClick(int index) {
  state.Map_Type = index;
  Redraw();
}

void TMap::DemNamesGroupClick(int index) {
  state.DemNames = index;
  Redraw();
}

void TMap::FacNamesGroupClick(int index) {
  state.FacNames = index;
  Redraw();
}

void TMap::ShowDefiningClick(int index) {
  state.ShowDefining = index;
  Redraw();
}

void TMap::TitleEditBoxExit() {
  // editingFinished fires on Enter or on losing focus; an empty title brings back the default
  // titles.
  state.Map_Title = TitleEditBox->text().toStdString();
  Redraw();
}

void TMap::InvertMapCheckBoxClick() {
  state.Invert_Map = InvertMapCheckBox->isChecked();
  Redraw();
}

void TMap::SolutionBoxClick(int row) {
  // Lines choose among the solutions of a tradeoff curve; without one the chart asks for it.
  if (!Choose_Tradeoff_Solution(forms_.problem, state, row, forms_.dialogs)) {
    SolnGraph->Set_Chart(Prompt_Map(forms_.problem, state));
    return;
  }
  // The chosen solution is drawn as a normal map whatever type the selector shows.
  PctCompleteGauge->hide();
  PctCompleteLabel->hide();
  Show_Drawing(Normal_Map(forms_.problem, state));
}

void TMap::Choose_Solution_Line(int line) {
  // Only a line that exists is selected, but the choice is always attempted, so
  // Choose_Tradeoff_Solution decides what to do with a line out of range.
  if (line < SolutionBox->count()) SolutionBox->setCurrentRow(line);
  SolutionBoxClick(line);
}

void TMap::SolnGraphClickSeries(double x, double y) {
  const std::optional<std::string> info = Node_Information(forms_.problem, x, y);
  // kNodeNotFound is shown when the click matched no node.
  forms_.dialogs.Information(info ? *info : std::string(kNodeNotFound));
}

void TMap::SaveBMPClick() {
  ui::Save_Chart_With_Dialog(forms_.dialogs, *SolnGraph);
}

void TMap::Print(bool landscape) {
  suite::PrintDocument page;
  page.title = "MAP BELOW ALONG WITH SUMMARY";
  // The page holds three empty lines and then each line of the information box, in order, above
  // the map.
  for (int i = 0; i < 3; ++i) page.lines.push_back({"", 10, false, false});
  for (int i = 0; i < SolutionBox->count(); ++i)
    page.lines.push_back({SolutionBox->item(i)->text().toStdString(), 10, false, false});
  SolnGraph->Print_On(forms_.printer, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                      &page);
}

void TMap::PrintLandsapeClick() {
  Print(true);
}

void TMap::PrintPortraitClick() {
  Print(false);
}

void TMap::ReturnButtonClick() {
  // Hiding first runs hideEvent, which moves the selection back to the first line before the next
  // form opens.
  hide();
  if (state.From_Tradeoff_Graph)
    forms_.navigation.Open(Step::BackToTradeoffGraph);
  else
    forms_.navigation.Show_Main_Menu();
}

}  // namespace locavant
