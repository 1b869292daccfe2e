/*
 * Builds and drives the forced-nodes report: three headed lists side by side, filled from
 * Forced_Nodes_Lists, with ring, print and cancel buttons. Each show calls FormActivate, which
 * refreshes the headings and lists from the problem. It shows the ring buttons only when
 * FORCED_REPORT_CALLER is 'S'. Cancel and the close box lead to the initial-solution step for
 * caller 'I'; otherwise they lead to the results if available, else to the main menu. The ring
 * buttons hand over to the callbacks set by the results subsystem.
 */
#include "locavant/problem/forms/show_forced_nodes_form.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "locavant/forms/form_context.h"
#include "locavant/problem/node_status.h"

namespace locavant {

namespace {

// The list is cleared first, so showing the report again does not repeat lines.
void Fill(QListWidget* list, const std::vector<std::string>& lines) {
  list->clear();
  for (const std::string& line : lines) list->addItem(QString::fromStdString(line));
}

}  // namespace

TShowForcedNodes::TShowForcedNodes(FormContext& forms) : StepForm(nullptr), forms_(forms) {
  setObjectName(QStringLiteral("ShowForcedNodes"));
  setWindowTitle(QStringLiteral("Forced Nodes"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(18, 16, 18, 14);
  column->setSpacing(10);

  auto* lists = new QHBoxLayout;
  lists->setSpacing(14);
  // Each call adds one column: a bold heading over a fixed-font list that cannot be selected. The
  // columns appear in call order.
  auto group = [this, lists](QLabel*& heading, QListWidget*& list, const char* label_name,
                             const char* list_name) {
    auto* box = new QVBoxLayout;
    heading = new QLabel(this);
    heading->setObjectName(QString::fromLatin1(label_name));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    list = new QListWidget(this);
    list->setObjectName(QString::fromLatin1(list_name));
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setMinimumSize(240, 320);
    box->addWidget(heading);
    box->addWidget(list, 1);
    lists->addLayout(box);
  };
  group(ForcedLabel, ForcedList, "ForcedLabel", "ForcedList");
  group(ExcludedLabel, ExcludedList, "ExcludedLabel", "ExcludedList");
  group(InitialLabel, InitialList, "InitialLabel", "InitialList");
  column->addLayout(lists, 1);

  auto* buttons = new QHBoxLayout;
  auto make = [this, buttons](QPushButton*& b, const char* name, const char* caption) {
    b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    buttons->addWidget(b);
  };
  make(LastReport, "LastReport", "&Last Report");
  make(NextReport, "NextReport", "Next &Report");
  buttons->addStretch();
  make(PrintButton, "PrintButton", "&Print Form");
  make(CancelButton, "CancelButton", "&Cancel");
  column->addLayout(buttons);

  connect(NextReport, &QPushButton::clicked, this, &TShowForcedNodes::NextReportClick);
  connect(LastReport, &QPushButton::clicked, this, &TShowForcedNodes::LastReportClick);
  connect(CancelButton, &QPushButton::clicked, this, &TShowForcedNodes::CancelButtonClick);
  connect(PrintButton, &QPushButton::clicked, this, &TShowForcedNodes::PrintButtonClick);
}

void TShowForcedNodes::On_Show() {
  FormActivate();
}

bool TShowForcedNodes::On_Close_Box() {
  CancelButtonClick();
  // The close box acts exactly as Cancel, which has already hidden the form and opened the next
  // step.
  return false;
}

void TShowForcedNodes::FormActivate() {
  const ForcedNodesLists lists = Forced_Nodes_Lists(forms_.problem);
  const std::vector<std::string> headings = Forced_Nodes_Headings(lists);
  // Three headings are expected, in the order forced, excluded, initial.
  ForcedLabel->setText(QString::fromStdString(headings[0]));
  ExcludedLabel->setText(QString::fromStdString(headings[1]));
  InitialLabel->setText(QString::fromStdString(headings[2]));
  Fill(ForcedList, lists.forced);
  Fill(ExcludedList, lists.excluded);
  Fill(InitialList, lists.initial);
  // Any caller other than 'S' both hides and disables the ring buttons.
  const bool ring = FORCED_REPORT_CALLER == 'S';
  for (QPushButton* b : {NextReport, LastReport}) {
    b->setVisible(ring);
    b->setEnabled(ring);
  }
}

// With no callback set, a message is shown and the report stays open; otherwise it hides before
// handing over, as the callbacks expect.
void TShowForcedNodes::Go(const std::function<void()>& target) {
  if (!target) {
    forms_.dialogs.Information(kStepUnavailable);
    return;
  }
  hide();
  target();
}

void TShowForcedNodes::NextReportClick() {
  Go(ShowNextReport);
}

void TShowForcedNodes::LastReportClick() {
  Go(ShowLastReport);
}

void TShowForcedNodes::CancelButtonClick() {
  hide();
  Navigation& nav = forms_.navigation;
  // Every caller other than 'I', including 'S', goes to the results or to the main menu.
  if (FORCED_REPORT_CALLER == 'I')
    nav.Open(Step::InitialSolution);
  else if (nav.Available(Step::Results))
    nav.Open(Step::Results);
  else
    nav.Show_Main_Menu();
}

void TShowForcedNodes::PrintButtonClick() {
  forms_.printer.Print(Forced_Nodes_Print(forms_.problem));
}

}  // namespace locavant
