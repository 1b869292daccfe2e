/*
 * Shows one network link at a time, chosen from a list, and lets the user move its endpoints,
 * change its bounds and cost, or mark it for removal. Every accepted edit goes straight into
 * context_.network and then through Changed, which records the change, rebuilds the list and
 * redisplays the link. Marked links are taken out only on quit, and a visit with changes also sets
 * the network unsaved and unsolved at that point. Flow, reduced cost and kilter state are worked
 * out from a copy with its solution zeroed whenever the network holds no current solve or was
 * changed during this visit.
 */
#include "flowbench/forms/change_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <optional>

#include "common/format.h"
#include "flowbench/forms/integer_field.h"
#include "flowbench/forms/list_style.h"
#include "flowbench/kilter.h"
#include "flowbench/network_edit.h"
#include "flowbench/network_lists.h"
#include "ui/numeric_edit.h"

namespace flowbench {

namespace {

// Pads s on the left to width 10 with suite::Pad_Left, for the read-only value fields.
QString Right10(const std::string& s) {
  return QString::fromStdString(suite::Pad_Left(s, 10));
}

}  // namespace

TChangeForm::TChangeForm(FormContext& context) : context_(context) {
  setObjectName(QStringLiteral("ChangeForm"));
  setWindowTitle(QStringLiteral("Change or Remove Link Form"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(18, 16, 18, 16);
  ListHeading = new QLabel(QString::fromLatin1(kChangeListHeading), this);
  Use_List_Font(ListHeading);
  column->addWidget(ListHeading);
  LinkSelector = new QComboBox(this);
  LinkSelector->setObjectName(QStringLiteral("LinkSelector"));
  LinkSelector->setFont(List_Font());
  LinkSelector->setMaxVisibleItems(20);
  column->addWidget(LinkSelector);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  int row = 0;
  // Each call adds a read-only field and its caption in columns 1 and 0, one grid row per call, in
  // call order.
  auto shown = [&](QLineEdit*& edit, const char* name, const char* caption) {
    edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    edit->setFont(List_Font());
    edit->setMaximumWidth(140);
    grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
    grid->addWidget(edit, row++, 1);
  };
  shown(LinkNumber, "LinkNumber", "Link #");
  shown(OriginName, "OriginName", "Origin");
  shown(DestinationName, "DestinationName", "Destination");
  shown(LowerBound, "LowerBound", "Lower bound");
  shown(ActualFlow, "ActualFlow", "Actual flow");
  shown(UpperBound, "UpperBound", "Upper bound");
  shown(UnitCost, "UnitCost", "Unit cost");
  shown(ReducedCost, "ReducedCost", "Reduced cost");
  shown(InKilter, "InKilter", "In Kilter?");

  QuitButton = new QPushButton(QStringLiteral("&Quit (no more change)"), this);
  QuitButton->setObjectName(QStringLiteral("QuitButton"));
  // The editable controls fill columns 2 and 3, so rows are counted from 0 again.
  row = 0;
  auto choice = [&](QComboBox*& box, const char* name, const char* caption) {
    box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(List_Font());
    box->setMinimumContentsLength(20);
    grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 2);
    grid->addWidget(box, row++, 3);
  };
  choice(NewOrigin, "NewOrigin", "New origin");
  choice(NewDestination, "NewDestination", "New destination");
  auto field = [&](ui::NumericEdit*& edit, const char* name, const char* caption) {
    edit = new ui::NumericEdit(context_.dialogs, this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(140);
    Set_Up_Integer_Field(edit, QuitButton);
    grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 2);
    grid->addWidget(edit, row++, 3);
  };
  // A blank grid row separates the node choices from the numeric fields; another blank row comes
  // before the remove button.
  ++row;
  field(LowerEdit, "LowerEdit", "New lower bound");
  field(UpperEdit, "UpperEdit", "New upper bound");
  field(CostEdit, "CostEdit", "New unit cost");
  ++row;
  RemoveButton = new QPushButton(QStringLiteral("&Remove Link"), this);
  RemoveButton->setObjectName(QStringLiteral("RemoveButton"));
  grid->addWidget(RemoveButton, row++, 3);
  RemovalLabel = new QLabel(QStringLiteral("Link will be removed when you quit"), this);
  RemovalLabel->setObjectName(QStringLiteral("RemovalLabel"));
  RemovalLabel->setStyleSheet(QStringLiteral("color: #b91c1c; font-weight: bold;"));
  grid->addWidget(RemovalLabel, row++, 2, 1, 2);
  column->addLayout(grid);

  auto* bottom = new QHBoxLayout;
  MarkedLabel = new QLabel(this);
  MarkedLabel->setObjectName(QStringLiteral("MarkedLabel"));
  bottom->addWidget(MarkedLabel);
  bottom->addStretch();
  bottom->addWidget(QuitButton);
  column->addLayout(bottom);

  connect(LinkSelector, &QComboBox::currentIndexChanged, this, &TChangeForm::LinkSelectorChange);
  // activated fires only on a choice the user makes, not on setCurrentIndex, so Show_Link can set
  // the boxes without moving the link.
  connect(NewOrigin, &QComboBox::activated, this, &TChangeForm::NewOriginChange);
  connect(NewDestination, &QComboBox::activated, this, &TChangeForm::NewDestinationChange);
  connect(RemoveButton, &QPushButton::clicked, this, &TChangeForm::RemoveButtonClick);
  connect(LowerEdit, &ui::NumericEdit::Left, this, &TChangeForm::LowerEditExit);
  connect(UpperEdit, &ui::NumericEdit::Left, this, &TChangeForm::UpperEditExit);
  connect(CostEdit, &ui::NumericEdit::Left, this, &TChangeForm::CostEditExit);
  connect(QuitButton, &QPushButton::clicked, this, &TChangeForm::QuitButtonClick);
  // Controls appear as the steps enable: their room is kept from the start.
  Keep_Room_For_Later_Steps();
}

void TChangeForm::On_Show() {
  // Each visit starts with nothing recorded, so solution values show again unless the network's
  // own flags rule them out.
  something_changed_ = removal_pending_ = false;
  Rebuild_List();
  // Selects the first link, or no link when the network has none, before showing it.
  LinkSelector->setCurrentIndex(LinkSelector->count() > 0 ? 0 : -1);
  Show_Link();
}

int TChangeForm::Current() const {
  // Index i stands for link i+1. An index of -1, or one past LinkCount, gives 0 for no link, which
  // every handler checks first.
  const int k = LinkSelector->currentIndex() + 1;
  return k >= 1 && k <= context_.network.LinkCount ? k : 0;
}

void TChangeForm::Rebuild_List() {
  const Network& net = context_.network;
  // Blocking keeps the clear and the refill from reaching LinkSelectorChange with passing indexes;
  // the kept index is restored while it is still in range.
  const QSignalBlocker block(LinkSelector);
  const int keep = LinkSelector->currentIndex();
  LinkSelector->clear();
  for (int k = 1; k <= net.LinkCount; ++k)
    LinkSelector->addItem(QString::fromStdString(Change_List_Line(net, k)));
  if (keep >= 0 && keep < LinkSelector->count()) LinkSelector->setCurrentIndex(keep);
  // Marked links stay in the network until quit, so their count is read from it on every rebuild.
  MarkedLabel->setText(QString::number(Marked_Link_Count(net)) +
                       QStringLiteral(" Links Designated for Removal"));
}

void TChangeForm::Show_Link() {
  const Network& net = context_.network;
  const int k = Current();
  // With no link chosen, every editing control is disabled and every shown field is emptied.
  for (QWidget* w : std::initializer_list<QWidget*>{NewOrigin, NewDestination, LowerEdit, UpperEdit,
                                                    CostEdit, RemoveButton})
    w->setEnabled(k != 0);
  RemovalLabel->setVisible(k != 0 && Link_Marked(net, k));
  if (k == 0) {
    for (QLineEdit* e : {LinkNumber, OriginName, DestinationName, LowerBound, ActualFlow,
                         UpperBound, UnitCost, ReducedCost, InKilter})
      e->clear();
    return;
  }
  // Flows and potentials hold only for the network a solve found feasible as it stands: after
  // a change (here or elsewhere) or a failed solve they show as zero.
  std::optional<Network> zeroed;
  if (!net.Solved || net.ResultsStale || something_changed_) {
    // Only the copy is zeroed; the network itself keeps its flows, and node names are still read
    // from it.
    zeroed = net;
    Zero_Solution(*zeroed);
  }
  const Network& solution = zeroed ? *zeroed : net;
  const NetworkLink& l = solution.Links[k];
  LinkNumber->setText(Right10(std::to_string(k)));
  OriginName->setText(Right10(Node_Name(net, Origin(l))));
  DestinationName->setText(Right10(Node_Name(net, l.destination)));
  LowerBound->setText(Right10(std::to_string(l.lowerBound)));
  ActualFlow->setText(Right10(std::to_string(l.flow)));
  UpperBound->setText(Right10(std::to_string(l.upperBound)));
  UnitCost->setText(Right10(std::to_string(l.unitCost)));
  ReducedCost->setText(Right10(std::to_string(Reduced_Cost(solution, l))));
  InKilter->setText(Link_In_Kilter(solution, l) ? QStringLiteral("Yes") : QStringLiteral("No"));
  {
    // Both boxes list every node, and their current index is node minus 1, or none when the link's
    // endpoint is not a valid node.
    const QSignalBlocker b1(NewOrigin), b2(NewDestination);
    NewOrigin->clear();
    NewDestination->clear();
    for (int n = 1; n <= net.NodeCount; ++n) {
      const QString line = QString::fromStdString(Node_Choice_Line(net, n));
      NewOrigin->addItem(line);
      NewDestination->addItem(line);
    }
    NewOrigin->setCurrentIndex(Valid_Node(net, Origin(l)) ? Origin(l) - 1 : -1);
    NewDestination->setCurrentIndex(Valid_Node(net, l.destination) ? l.destination - 1 : -1);
  }
  // The edits show the stored values, and a handler acts only on a field edited since it was last
  // left, so redisplay alone never rewrites the link.
  LowerEdit->setText(QString::number(l.lowerBound));
  UpperEdit->setText(QString::number(l.upperBound));
  CostEdit->setText(QString::number(l.unitCost));
  // The caption follows the mark, so a marked link offers to be unremoved.
  RemoveButton->setText(Link_Marked(net, k) ? QStringLiteral("Un&Remove Link")
                                            : QStringLiteral("&Remove Link"));
}

// Every accepted edit ends here so that the flag, the list line and the shown values agree.
void TChangeForm::Changed() {
  something_changed_ = true;
  Rebuild_List();
  Show_Link();
}

void TChangeForm::LinkSelectorChange() {
  Show_Link();
}

void TChangeForm::NewOriginChange() {
  const int k = Current();
  // Combo index i stands for node i+1.
  if (k == 0 || NewOrigin->currentIndex() < 0) return;
  Set_Link_Origin(context_.network, k, NewOrigin->currentIndex() + 1);
  Changed();
}

void TChangeForm::NewDestinationChange() {
  const int k = Current();
  if (k == 0 || NewDestination->currentIndex() < 0) return;
  Set_Link_Destination(context_.network, k, NewDestination->currentIndex() + 1);
  Changed();
}

void TChangeForm::RemoveButtonClick() {
  const int k = Current();
  if (k == 0) return;
  Toggle_Link_Removal(context_.network, k);
  // Set even when the toggle unmarks the link; quit then calls Remove_Marked_Links anyway.
  removal_pending_ = true;
  Changed();
}

void TChangeForm::LowerEditExit() {
  const int k = Current();
  // An unedited field does nothing, so leaving a field that was just redisplayed records no
  // change.
  if (k == 0 || !LowerEdit->Edited_Since_Left()) return;
  const auto v = Leave_Integer_Field(LowerEdit, {0, kMaxBound},
                                     context_.network.Links[k].lowerBound, context_.dialogs);
  // If Leave_Integer_Field gives back no value, the link stays as it was.
  if (!v) return;
  // The value lies in 0..kMaxBound, so it fits int32. Set_Lower_Bound can still refuse it; then
  // the warning is shown and Show_Link puts the stored bound back into the field.
  const std::string refusal = Set_Lower_Bound(context_.network, k, static_cast<std::int32_t>(*v));
  if (!refusal.empty()) {
    context_.dialogs.Warning(refusal);
    Show_Link();
    return;
  }
  Changed();
}

void TChangeForm::UpperEditExit() {
  const int k = Current();
  if (k == 0 || !UpperEdit->Edited_Since_Left()) return;
  const auto v = Leave_Integer_Field(UpperEdit, {0, kMaxBound},
                                     context_.network.Links[k].upperBound, context_.dialogs);
  if (!v) return;
  // As with the lower bound: a refusal is shown, and the stored upper bound comes back into the
  // field.
  const std::string refusal = Set_Upper_Bound(context_.network, k, static_cast<std::int32_t>(*v));
  if (!refusal.empty()) {
    context_.dialogs.Warning(refusal);
    Show_Link();
    return;
  }
  Changed();
}

void TChangeForm::CostEditExit() {
  const int k = Current();
  if (k == 0 || !CostEdit->Edited_Since_Left()) return;
  const auto v = Leave_Integer_Field(CostEdit, {kMinUnitCost, kMaxUnitCost},
                                     context_.network.Links[k].unitCost, context_.dialogs);
  if (!v) return;
  // The cost needs no check beyond its kMinUnitCost..kMaxUnitCost range, so it is written straight
  // into the link.
  context_.network.Links[k].unitCost = static_cast<std::int32_t>(*v);
  Changed();
}

void TChangeForm::QuitButtonClick() {
  Network& net = context_.network;
  // Marked links are removed only now, so the link numbers in the list do not shift while the form
  // is open.
  if (removal_pending_) Remove_Marked_Links(net);
  if (something_changed_) {
    // Any change makes the last solve void and marks the data for saving; a visit without changes
    // leaves both flags as they were.
    net.DataUnsaved = true;
    net.Solved = false;
  }
  hide();
  context_.navigation.Show_Main_Menu();
}

}  // namespace flowbench
