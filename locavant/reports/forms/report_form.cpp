/*
 * One generic Qt form serves every report of the results ring. The RingEntry's id decides the
 * extras built: the basic report's field grid, a node or facility selector, the order buttons and
 * the Lagrangian button. On show, FormActivate resets the choice and order, refills the selector
 * and recaptions Next. Refresh then builds the report and Show_Report pushes it into the widgets,
 * keeping it in report_ for printing. The selector and order buttons change choice_ or order_ and
 * refresh. The navigation buttons hide the form and open another ring entry or the results step.
 */
#include "locavant/reports/forms/report_form.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <string>

#include "locavant/forms/form_context.h"
#include "locavant/reports/coverage_reports.h"
#include "locavant/reports/results_menu.h"
#include "locavant/reports/summary_reports.h"
#include "ui/named_widgets.h"

namespace locavant {

namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// The system fixed-pitch font keeps the space-padded columns of the report lines aligned.
QFont Fixed_Font(bool bold = false) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setBold(bold);
  return font;
}

// Hints of the basic report's fields, by row label.
const std::map<std::string, std::string>& Basic_Hints() {
  // Built once. The keys must match Basic_Rows labels exactly, including both spellings of "#
  // Nodes to cover". An unknown label gets an empty tooltip.
  static const std::map<std::string, std::string> hints = {
      {"Name of Main File", "Name of the main data file"},
      {"Name of Secondary File", "Name of the file with additional candidate sites"},
      {"Distance File Name", "Name of the distance file"},
      {"Initial File Name", "Name of the file with the initial solution information"},
      {"Number of Nodes", "Number of nodes in the problem"},
      {"Demand Fraction", "Weight assigned to demand set 1"},
      {"Number of Facilities", "Number of facilities to locate/Number actuall located"},
      {"Coverage Distance", "Coverage distance"},
      {"\"Full\" Cov Possible?", "Was full coverage attained"},
      {"# Forced In", "Number of nodes forced into the solution"},
      {"# Forced Out", "Number of nodes forced out of the solution"},
      {"# Initialized", "Number of nodes in the initial solution"},
      {"Added Constant",
       "Constant added to distances greater than coveraged distance in P-median model"},
      {"# Nodes to Cover",
       "Number of nodes of Fraction of demand to cover in partial covering models"},
      {"# Nodes to cover",
       "Number of nodes of Fraction of demand to cover in partial covering models"},
      {"Fraction to cover",
       "Number of nodes of Fraction of demand to cover in partial covering models"},
      {"Solution Approach", "Solution algorithm"},
      {"Dominated Nodes?", "Were dominated nodes excluded from the solution?"},
      {"Upper Bound", "Upper bound on the solution"},
      {"Lower Bound", "Lower bound on solution"},
      {"Percent Differnce", "Percent difference between bounds"},
      {"Iterations", "Number of Lagrangian iterations"},
      {"B+B Nodes", "Number of branch and bound nodes"},
      {"Solution Time", "Solution time in seconds"},
      {"Cost/Mile", "Cost per mile"},
  };
  return hints;
}

// Hints of the second fields of the rows that have one.
const std::map<std::string, std::string>& Basic_Second_Hints() {
  // Only these rows show their second value as a read-only field. Any other second value becomes a
  // plain label.
  static const std::map<std::string, std::string> hints = {
      {"Solution Approach", "Additional information on solution algorithm"},
      {"Upper Bound", "Upper bound in demand-distance units in P-median"},
      {"Lower Bound", "Lower bound in demand-distance units in P-median"},
  };
  return hints;
}

// A list wide enough for its heading and every line, in the fixed-pitch font.
void Fit_Width(QListWidget* list, const std::string& heading,
               const std::vector<std::string>& lines) {
  // The width is the longest of the heading and the lines in characters plus 2, measured as that
  // many 'M's in the list's font. For example, 40 characters are measured as 42 'M's, plus 30
  // pixels, with a floor of 260.
  std::size_t chars = heading.size();
  for (const std::string& line : lines) chars = std::max(chars, line.size());
  const QFontMetrics metrics(list->font());
  const int width =
      metrics.horizontalAdvance(QString(static_cast<int>(chars) + 2, QLatin1Char('M')));
  list->setMinimumWidth(std::max(width + 30, 260));
}

void Fill_List(QListWidget* list, const std::vector<std::string>& lines) {
  list->clear();
  for (const std::string& line : lines) list->addItem(Q(line));
}

// Empty text hides the label, so unused labels take no space.
void Set_Text(QLabel* label, const std::string& text) {
  label->setText(Q(text));
  label->setVisible(!text.empty());
}

}  // namespace

ReportForm::ReportForm(FormContext& forms, const RingEntry& entry)
    : StepForm(nullptr), forms_(forms), id_(entry.id), choice_kind_(entry.choice) {
  setObjectName(QString::fromLatin1(entry.form));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 14, 16, 12);
  column->setSpacing(8);

  // A non-null BasicFields later tells Show_Report that this is the basic report.
  if (id_ == ReportId::Basic) {
    BasicFields = new QWidget(this);
    BasicFields->setObjectName(QStringLiteral("BasicFields"));
    basic_grid_ = new QGridLayout(BasicFields);
    basic_grid_->setContentsMargins(0, 0, 0, 0);
    basic_grid_->setHorizontalSpacing(10);
    basic_grid_->setVerticalSpacing(3);
    column->addWidget(BasicFields);
  }
  if (choice_kind_ != ReportChoice::None) Build_Selector(this, column);

  // The lists stand side by side: the first list, and the second where the report has one.
  auto* lists = lists_ = new QHBoxLayout;
  lists->setSpacing(14);
  // Builds one label-heading-list column. The suffix "" or "2" keeps the object names of the two
  // columns distinct.
  auto list_column = [this, lists](QLabel*& label, QLabel*& heading, QListWidget*& list,
                                   const char* suffix) {
    auto* box = new QVBoxLayout;
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("ListLabel") + QLatin1String(suffix));
    label->setFont(Fixed_Font(true));
    heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("Heading") + QLatin1String(suffix));
    heading->setFont(Fixed_Font(true));
    heading->setTextInteractionFlags(Qt::TextSelectableByMouse);
    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("List") + QLatin1String(suffix));
    list->setFont(Fixed_Font());
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setMinimumHeight(300);
    // The heading is drawn over the list's own text, so its columns line up with the lines.
    heading->setContentsMargins(list->frameWidth() + 2, 0, 0, 0);
    box->addWidget(label);
    box->addWidget(heading);
    box->addWidget(list, 1);
    lists->addLayout(box, 1);
  };
  list_column(ListLabel, Heading, List, "");
  list_column(SecondLabel, SecondHeading, SecondList, "2");
  column->addLayout(lists, 1);

  Messages = new QLabel(this);
  Messages->setObjectName(QStringLiteral("Messages"));
  Messages->setFont(Fixed_Font(true));
  Messages->setTextInteractionFlags(Qt::TextSelectableByMouse);
  column->addWidget(Messages);
  // Hidden until a report sets coverage_note.
  CoverageNote = new QLabel(Q(kCoverageNote), this);
  CoverageNote->setObjectName(QStringLiteral("CoverageNote"));
  CoverageNote->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
  CoverageNote->hide();
  column->addWidget(CoverageNote);

  // Only these two reports get order buttons. Button k is passed to OrderClick as the order enum
  // value.
  if (id_ == ReportId::FixedCosts || id_ == ReportId::NodeToFacility) Build_Order_Buttons(column);

  auto* buttons = new QHBoxLayout;
  auto make = [this, buttons](QPushButton*& b, const char* name, const char* caption) {
    b = ui::Add_Named_Button(this, buttons, name, caption);
  };
  make(LastReport, "LastReport", "&Last Report");
  make(NextReport, "NextReport", "Next &Report");
  // ShowLagButton stays null for the other reports, and FormActivate checks it before use.
  if (id_ == ReportId::Basic) {
    make(ShowLagButton, "ShowLagButton", "La&Grangian Param");
    connect(ShowLagButton, &QPushButton::clicked, this, &ReportForm::ShowLagButtonClick);
  }
  buttons->addStretch();
  make(PrintButton, "PrintButton",
       id_ == ReportId::Basic || id_ == ReportId::Forced ? "&Print Form" : "&Print Report");
  make(PreviewButton, "PreviewButton", "Print Pre&view");
  make(CancelButton, "CancelButton", "&Cancel");
  column->addLayout(buttons);

  connect(NextReport, &QPushButton::clicked, this, &ReportForm::NextReportClick);
  connect(LastReport, &QPushButton::clicked, this, &ReportForm::LastReportClick);
  connect(PrintButton, &QPushButton::clicked, this, &ReportForm::PrintClick);
  connect(PreviewButton, &QPushButton::clicked, this, &ReportForm::PreviewClick);
  connect(CancelButton, &QPushButton::clicked, this, &ReportForm::CancelClick);
}

void ReportForm::Build_Selector(QWidget* parent, QVBoxLayout* column) {
  auto* row = new QHBoxLayout;
  const bool node = choice_kind_ == ReportChoice::Node;
  SelectorLabel = new QLabel(
      node ? QStringLiteral("Select &Node Number") : QStringLiteral("Select &Facility"), parent);
  SelectorLabel->setObjectName(QStringLiteral("SelectorLabel"));
  Selector = new QComboBox(parent);
  Selector->setObjectName(QStringLiteral("Selector"));
  Selector->setFont(Fixed_Font());
  Selector->setMinimumContentsLength(34);
  SelectorLabel->setBuddy(Selector);
  row->addWidget(SelectorLabel);
  row->addWidget(Selector, 1);
  column->addLayout(row);
  // activated fires only on a user choice, so the clear and setCurrentIndex calls in FormActivate
  // cause no Refresh.
  connect(Selector, &QComboBox::activated, this, &ReportForm::SelectorChange);
}

void ReportForm::Build_Order_Buttons(QVBoxLayout* column) {
  const bool fixed = id_ == ReportId::FixedCosts;
  // The order of each array must match its enum: FixedCostOrder Input, AscendingCost,
  // DescendingDemand, FacilitiesFirst, and NodeFacilityOrder Input, DemandName, FacilityName,
  // Population.
  const char* captions[4] = {"List in &Input Order", "Sort by &Ascending Cost",
                             "Sort by &Descending Demand", "List &Facilities First"};
  const char* names[4] = {"InputOrder", "AscendingCost", "DescendingDemand", "FacilitiesFirst"};
  const char* n2f_captions[4] = {"Display in &Input Order", "Sort by &Demand Area Name",
                                 "Sort by &Facility Name", "Sort by Demand &Area Population"};
  const char* n2f_names[4] = {"InputOrder", "DemandAreaName", "FacilityName", "Population"};
  auto* row = new QHBoxLayout;
  for (int k = 0; k < 4; ++k) {
    QPushButton* b = ui::Add_Named_Button(this, row, fixed ? names[k] : n2f_names[k],
                                          fixed ? captions[k] : n2f_captions[k]);
    OrderButtons.push_back(b);
    connect(b, &QPushButton::clicked, this, [this, k] { OrderClick(k); });
  }
  column->addLayout(row);
}

void ReportForm::On_Show() {
  FormActivate();
}

// The title-bar close goes through CancelClick, so it returns to the results step like the button
// does.
bool ReportForm::On_Close_Box() {
  CancelClick();
  return false;
}

void ReportForm::FormActivate() {
  Problem& p = forms_.problem;
  // Each show starts with no node chosen and input order.
  choice_ = 0;
  order_ = 0;
  if (Selector != nullptr) {
    Selector->clear();
    std::vector<std::string> items;
    if (choice_kind_ == ReportChoice::Node) {
      items = Cover_List_Choices(p);
      sites_.clear();
    } else {
      items = Utilization_Choices(p);
      // sites_ holds the node numbers parallel to the facility items. The node selector needs
      // none, because index+1 is the node.
      sites_ = Utilization_Sites(p);
    }
    for (const std::string& item : items) Selector->addItem(Q(item));
    // With index -1, the placeholder shows and choice_ stays 0, so the report's lists start empty.
    Selector->setCurrentIndex(-1);
    Selector->setPlaceholderText(choice_kind_ == ReportChoice::Node
                                     ? QStringLiteral("Click to select the desired Node")
                                     : QStringLiteral("Click to select the desired Facility"));
  }
  // The basic report's Next leads to a hidden report when the run has one.
  const bool hidden = id_ == ReportId::Basic && Next_Report(p, id_) != ReportId::Location;
  NextReport->setText(hidden ? QStringLiteral("Hidden &Report") : QStringLiteral("Next &Report"));
  QFont font = NextReport->font();
  font.setBold(hidden);
  NextReport->setFont(font);
  if (ShowLagButton != nullptr) {
    const bool shown = Lagrangian_Settings_Shown(p);
    ShowLagButton->setVisible(shown);
    ShowLagButton->setEnabled(shown);
  }
  Refresh();
}

void ReportForm::Refresh() {
  Problem& p = forms_.problem;
  switch (id_) {
    case ReportId::FixedCosts:
      Show_Report(Fixed_Cost_Report(p, static_cast<FixedCostOrder>(order_)));
      break;
    case ReportId::NodeToFacility:
      Show_Report(Node_To_Facility_Report(p, static_cast<NodeFacilityOrder>(order_)));
      break;
    default:
      // choice_ is 0 when nothing is chosen.
      Show_Report(Build_Report(p, id_, choice_));
      break;
  }
}

void ReportForm::Show_Report(Report report) {
  // report_ is kept so that Print and Preview output exactly what is displayed.
  report_ = std::move(report);
  setWindowTitle(Q(report_.caption));
  if (BasicFields != nullptr) {
    Fill_Basic_Fields();
    // The basic report shows its grid in place of the first list.
    for (QWidget* w : std::initializer_list<QWidget*>{ListLabel, Heading, List}) w->hide();
  } else {
    Set_Text(ListLabel, report_.label);
    Set_Text(Heading, report_.heading);
    Fill_List(List, report_.lines);
    Fit_Width(List, report_.heading, report_.lines);
  }
  // The second list belongs to the two-list reports (its heading is set even while empty).
  const bool second = !report_.second_heading.empty();
  if (second) {
    SecondLabel->setText(Q(report_.second_label));
    SecondLabel->setVisible(!report_.second_label.empty());
    SecondHeading->setText(Q(report_.second_heading));
    Fill_List(SecondList, report_.second_lines);
    Fit_Width(SecondList, report_.second_heading, report_.second_lines);
  }
  // The second heading and list appear only when second_heading is set. Stretch index 1 gives the
  // second column space only then.
  for (QWidget* w : std::initializer_list<QWidget*>{SecondHeading, SecondList})
    w->setVisible(second);
  lists_->setStretch(1, second ? 1 : 0);
  if (!second) SecondLabel->hide();

  std::string messages;
  // The messages are joined with newlines into one label.
  for (const std::string& m : report_.messages) messages += (messages.empty() ? "" : "\n") + m;
  Set_Text(Messages, messages);
  CoverageNote->setVisible(report_.coverage_note);
}

void ReportForm::Fill_Basic_Fields() {
  // Every item and its widget is deleted before rebuilding, so repeated shows do not stack rows.
  while (QLayoutItem* item = basic_grid_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  int line = 0;
  for (const BasicRow& row : Basic_Rows(forms_.problem)) {
    if (row.label.empty()) {
      // An empty label is a spacer row 8 pixels high, and it uses up a grid line. An invisible row
      // uses none.
      basic_grid_->setRowMinimumHeight(line++, 8);
      continue;
    }
    if (!row.visible) continue;
    auto* label = new QLabel(Q(row.label), BasicFields);
    auto field = [this, &row](const std::string& text, const std::string& hint) {
      auto* edit = new QLineEdit(Q(text), BasicFields);
      edit->setReadOnly(true);
      edit->setToolTip(Q(hint));
      edit->setMinimumWidth(170);
      // A field is red when a forced or initialized count is not "0", or when its text starts with
      // "Max. Allowable Tree Depth". rfind at position 0 is a prefix test.
      const bool red = ((row.label == "# Forced In" || row.label == "# Forced Out" ||
                         row.label == "# Initialized") &&
                        text != "0") ||
                       text.rfind("Max. Allowable Tree Depth", 0) == 0;
      if (red) edit->setStyleSheet(QStringLiteral("color: #c00000;"));
      return edit;
    };
    const auto hint = Basic_Hints().find(row.label);
    basic_grid_->addWidget(label, line, 0);
    basic_grid_->addWidget(field(row.field, hint != Basic_Hints().end() ? hint->second : ""), line,
                           1);
    if (!row.second.empty()) {
      const auto second_hint = Basic_Second_Hints().find(row.label);
      if (second_hint != Basic_Second_Hints().end())
        basic_grid_->addWidget(field(row.second, second_hint->second), line, 2);
      else
        basic_grid_->addWidget(new QLabel(Q(row.second), BasicFields), line, 2);
    }
    ++line;
  }
  basic_grid_->setColumnStretch(1, 1);
  basic_grid_->setColumnStretch(2, 1);
}

void ReportForm::SelectorChange(int item) {
  // Index -1 is ignored. A facility index outside sites_ becomes choice 0.
  if (item < 0) return;
  if (choice_kind_ == ReportChoice::Node)
    choice_ = item + 1;
  else
    choice_ = item < static_cast<int>(sites_.size()) ? sites_[item] : 0;
  Refresh();
}

void ReportForm::OrderClick(int order) {
  order_ = order;
  Refresh();
}

void ReportForm::Go(ReportId target) {
  // Hides this form, then opens the target entry's form by name.
  hide();
  forms_.navigation.Open_Report(Ring_Entry(target).form);
}

void ReportForm::NextReportClick() {
  Go(Next_Report(forms_.problem, id_));
}

void ReportForm::LastReportClick() {
  Go(Last_Report(forms_.problem, id_));
}

void ReportForm::CancelClick() {
  // Cancel returns to the Results step, not to the previous report.
  hide();
  forms_.navigation.Open(Step::Results);
}

void ReportForm::PrintClick() {
  forms_.printer.Print(report_.print);
}

void ReportForm::PreviewClick() {
  forms_.printer.Preview(report_.print, this);
}

void ReportForm::ShowLagButtonClick() {
  hide();
  forms_.navigation.Open(Step::LagrangianSettingsReport);
}

}  // namespace locavant
