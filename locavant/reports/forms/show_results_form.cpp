/*
 * Builds and runs the results menu: two groups of buttons for the reports, the tradeoff forms and
 * the files, plus a menu bar whose items press those same buttons. A button whose table entry
 * names a form class leads to ReportClick, which hides the menu and asks the navigation to open
 * that report. The other buttons have their own handlers, which leave for a step, write a file in
 * place or return to the main menu. Each showing re-runs Names_Test on the held problem to show or
 * hide the node-to-facility report. The handlers reach the problem, dialogs and navigation through
 * the shared FormContext.
 */
#include "locavant/reports/forms/show_results_form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "locavant/forms/form_context.h"
#include "locavant/reports/gis_export.h"
#include "locavant/reports/report_ring.h"
#include "locavant/reports/results_menu.h"
#include "ui/named_widgets.h"

namespace locavant {

TShowResultsForm::TShowResultsForm(FormContext& forms) : StepForm(nullptr), forms_(forms) {
  setObjectName(QStringLiteral("TShowResultsForm"));
  setWindowTitle(QStringLiteral("Show Model Results"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(18, 10, 18, 14);
  column->setSpacing(12);

  auto* groups = new QHBoxLayout;
  groups->setSpacing(16);
  // Each call makes one titled group box with its own vertical layout and adds it to the row with
  // stretch 1, so the two groups share the width equally.
  auto group = [this, groups](const char* title) {
    auto* box = new QGroupBox(QString::fromLatin1(title), this);
    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(6);
    groups->addWidget(box, 1);
    return layout;
  };
  QVBoxLayout* basic = group("BASIC SUMMARY TABLES");
  QVBoxLayout* extended = group("EXTENDED SUMMARY TABLES");
  // The buttons in their groups; a report button names the form class of its report.
  struct Button {
    // Points at the member that receives the new button, so one loop fills all the public button
    // fields.
    QPushButton** button;
    QVBoxLayout* box;
    const char* name;
    const char* caption;
    const char* hint;
    // Null for buttons that get their own handler below; non-null sends the click to ReportClick
    // with this class name.
    const char* form;
  };
  // The order here is the order the buttons appear within each group, and the spacing check in the
  // loop relies on SaveSolutionBitBtn's place in it.
  const Button table[] = {
      {&BasicSummary, basic, "BasicSummary", "&Basic Inputs and Outputs",
       "Show the basic inputs and outputs", "TBasicResultsForm"},
      {&ForceSummary, basic, "ForceSummary", "&Forced Nodes",
       "Show a list of the nodes that are forced into or out of the solution", "TShowForcedNodes"},
      {&LocationSummary, basic, "LocationSummary", "&Location Summary",
       "Show a list of nodes in the solution", "TBLocationSummary"},
      {&ExtendedSummary, basic, "ExtendedSummary", "&Extended Summary",
       "Show an extended summary of the nodes in the solution", "TBExtended"},
      {&TradeoffCurve, basic, "TradeoffCurve", "&Tradeoff Curve",
       "Show the tradeoff curve (if one exists)", nullptr},
      {&UncoveredSummary, basic, "UncoveredSummary", "&Uncovered Node Summary",
       "Show a list of uncovered nodes", "TUncoveredDemands"},
      {&AssignedSummary, basic, "AssignedSummary", "&Assigned Demand Summary",
       "List of sites and the total demand assigned to each", "TAssignedDemand"},
      {&CoverageSummary, basic, "CoverageSummary", "&Coverage Summary",
       "Lists of covered and uncovered demand nodes", "TDemandReport"},
      {&NTimesSummary, basic, "NTimesSummary", "&Number of Times Covered",
       "Table showing # of demand nodes and demands covered X times", "TCoverSummary"},
      {&GraphTradeoff, basic, "GraphTradeoff", "&Graph Tradeoff Curve",
       "Graph the tradeoff curve (if such a curve exists)", nullptr},
      {&DominatedNodes, basic, "DominatedNodes", "&Dominated Nodes",
       "Show a list of dominated nodes", "TDominatedSummary"},
      {&AssignmentSummary, extended, "AssignmentSummary", "Assign&Ment to Sites",
       "List of demand nodes and the facility to which each is assigned", "TAssignmentReport"},
      {&FixedButton, extended, "FixedButton", "Fi&Xed Costs", "Show the fixed costs of the nodes",
       "TFixedCostForm"},
      {&NodeToFacility, extended, "NodeToFacility", "&@ Node to Facility Report",
       "Show node to facility (text) report", "TNode2Facility"},
      {&CoverList, extended, "CoverList", "C&Over Lists",
       "Tables showing acilities that cover node X and vice versa", "TCoverageLists"},
      {&UtilizationSummary, extended, "UtilizationSummary", "Ut&Ilization of Facility Sites",
       "List of demand nodes assigned to specified sites", "TUtilizationReport"},
      {&RequireAssignments, extended, "RequireAssignments", "&Require Assignments", nullptr,
       nullptr},
      {&SaveSolutionBitBtn, extended, "SaveSolutionBitBtn", "Save Solution to Dis&K", nullptr,
       nullptr},
      {&SaveTradeoffBitBtn, extended, "SaveTradeoffBitBtn", "Sa&Ve Tradeoff Curve", nullptr,
       nullptr},
      {&SaveMapBitBtn, extended, "SaveMapBitBtn", "Save Ma&Pping Data", nullptr, nullptr},
      {&ExportLayersBitBtn, extended, "ExportLayersBitBtn", "Export GI&S Layers",
       "Save the solution as GeoPackage, Shapefile, CSV or GeoJSON layers", nullptr},
  };
  for (const Button& b : table) {
    if (b.button == &SaveSolutionBitBtn) extended->addSpacing(10);  // the files apart
    *b.button = ui::Add_Named_Button(this, b.box, b.name, b.caption);
    if (b.hint != nullptr) (*b.button)->setToolTip(QString::fromUtf8(b.hint));
    // The form pointer is captured by value; it points at a string literal, so it stays valid
    // after the table goes out of scope.
    if (b.form != nullptr)
      connect(*b.button, &QPushButton::clicked, this, [this, form = b.form] { ReportClick(form); });
  }
  // The stretches push both button columns to the top of their boxes.
  basic->addStretch();
  extended->addStretch();
  column->addLayout(groups, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  // Quit sits centred between two stretches below the groups.
  Quit = ui::Add_Named_Button(this, bottom, "Quit", "&Quit (return to main menu)");
  bottom->addStretch();
  column->addLayout(bottom);

  // Buttons whose table entry has no form class get their handlers here.
  connect(TradeoffCurve, &QPushButton::clicked, this, &TShowResultsForm::TradeoffCurveClick);
  connect(GraphTradeoff, &QPushButton::clicked, this, &TShowResultsForm::GraphTradeoffClick);
  connect(RequireAssignments, &QPushButton::clicked, this,
          &TShowResultsForm::RequireAssignmentsClick);
  connect(SaveSolutionBitBtn, &QPushButton::clicked, this,
          &TShowResultsForm::SaveSolutionBitBtnClick);
  connect(SaveTradeoffBitBtn, &QPushButton::clicked, this,
          &TShowResultsForm::SaveTradeoffBitBtnClick);
  connect(SaveMapBitBtn, &QPushButton::clicked, this, &TShowResultsForm::SaveMapBitBtnClick);
  connect(ExportLayersBitBtn, &QPushButton::clicked, this,
          &TShowResultsForm::ExportLayersBitBtnClick);
  connect(Quit, &QPushButton::clicked, this, &TShowResultsForm::QuitClick);

  // The menu bar repeats the buttons; each item clicks its button.
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName(QStringLiteral("MainMenu"));
  column->setMenuBar(MainMenu);
  // An item triggers the button's click(), so a menu choice runs exactly the handler the button
  // would; click() does nothing on a disabled button, which is how the item for a disabled
  // NodeToFacility goes dead.
  auto item = [](QMenu* menu, const char* caption, QPushButton* button) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    QObject::connect(action, &QAction::triggered, button, &QPushButton::click);
  };
  QMenu* summaries = MainMenu->addMenu(QStringLiteral("&Summary Summaries"));
  item(summaries, "&Basic Inputs/Outputs", BasicSummary);
  item(summaries, "&Forced Nodes", ForceSummary);
  item(summaries, "&Location Summary", LocationSummary);
  item(summaries, "&Extended Summary", ExtendedSummary);
  item(summaries, "&Tradeoff Curve", TradeoffCurve);
  item(summaries, "&Uncovered Node Summary", UncoveredSummary);
  item(summaries, "&Assigned Demand Summary", AssignedSummary);
  item(summaries, "&Coverage Summary", CoverageSummary);
  item(summaries, "&Number of Times Covered Summary", NTimesSummary);
  item(summaries, "&Graph the Tradeoff Curve", GraphTradeoff);
  item(summaries, "&Dominated Nodes", DominatedNodes);
  summaries->addSeparator();
  item(summaries, "&Quit (return to main menu)", Quit);
  QMenu* more = MainMenu->addMenu(QStringLiteral("E&Xtended Summaries"));
  item(more, "Save Solution to Dis&K", SaveSolutionBitBtn);
  item(more, "Sa&Ve Tradeoff Curve", SaveTradeoffBitBtn);
  item(more, "Save Ma&Pping Data", SaveMapBitBtn);
  item(more, "Export GI&S Layers", ExportLayersBitBtn);
  item(more, "Assi&Gnment to Sites", AssignmentSummary);
  item(more, "Fi&Xed Costs", FixedButton);
  item(more, "&@ Node to Facility Report", NodeToFacility);
  item(more, "C&Over Lists", CoverList);
  item(more, "Ut&Ilization of Facility Sites", UtilizationSummary);
  item(more, "&Require Assignments", RequireAssignments);
}

void TShowResultsForm::On_Show() {
  FormShow();
}

// The close box takes the same path as Quit, and returns false once that is done.
bool TShowResultsForm::On_Close_Box() {
  QuitClick();
  return false;
}

// Runs on every showing through On_Show, so the node-to-facility button follows the names test of
// whatever problem is held now; it is both disabled and hidden so neither it nor its menu item can
// be used.
void TShowResultsForm::FormShow() {
  const bool names = Names_Test(forms_.problem);
  NodeToFacility->setEnabled(names);
  NodeToFacility->setVisible(names);
}

void TShowResultsForm::ReportClick(const char* form) {
  // A hidden button's menu item does nothing.
  if (std::string(form) == "TNode2Facility" && !Names_Test(forms_.problem)) return;
  // hide() comes first, so the menu is off screen when the report form opens.
  hide();
  forms_.navigation.Open_Report(form);
}

void TShowResultsForm::Leave_For(Step step) {
  // Checking first means a refused step never hides the menu, so the user is not left with no form
  // on screen.
  if (!forms_.navigation.Available(step)) {
    forms_.navigation.Open(step);  // says the step is not available; the menu stays
    return;
  }
  hide();
  forms_.navigation.Open(step);
}

void TShowResultsForm::TradeoffCurveClick() {
  // Tradeoff_Refusal gives the reasons the tradeoff report cannot be shown; an empty list means it
  // can.
  const std::vector<std::string> refusals = Tradeoff_Refusal(forms_.problem);
  if (refusals.empty()) {
    Leave_For(Step::TradeoffReport);
    return;
  }
  // Each reason is shown as its own warning, one after another, and the menu stays open.
  for (const std::string& warning : refusals) forms_.dialogs.Warning(warning);
}

void TShowResultsForm::GraphTradeoffClick() {
  // Without a ready solution there is nothing to graph, so the warning is shown and the menu
  // stays.
  if (!forms_.problem.SOLUTION_READY) {
    forms_.dialogs.Warning(kNoTradeoffGraph);
    return;
  }
  Leave_For(Step::TradeoffGraph);
}

void TShowResultsForm::RequireAssignmentsClick() {
  Leave_For(Step::ForceAssignments);
}

void TShowResultsForm::SaveSolutionBitBtnClick() {
  // Saving works in place through the dialogs; the menu neither hides nor changes step.
  Save_Solution(forms_.problem, forms_.dialogs);
}

void TShowResultsForm::SaveTradeoffBitBtnClick() {
  // Opened directly, without hide() or an availability check, so the menu stays showing behind the
  // save form.
  forms_.navigation.Open(Step::SaveTradeoffCurve);
}

void TShowResultsForm::SaveMapBitBtnClick() {
  forms_.navigation.Open(Step::SaveMappingData);
}

void TShowResultsForm::ExportLayersBitBtnClick() {
  // The export runs in place; its dialog, refusals and closing message all come from
  // Export_Solution_Layers.
  Export_Solution_Layers(forms_.problem, forms_.dialogs);
}

void TShowResultsForm::QuitClick() {
  // Hide first, then show the main menu; On_Close_Box takes this same path.
  hide();
  forms_.navigation.Show_Main_Menu();
}

}  // namespace locavant
