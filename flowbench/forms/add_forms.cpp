/*
 * Three forms for building a network by hand share one FlowbenchContext. The add menu opens the
 * node or link form through context navigation, and those forms change context_.network only
 * through Add_Node, Remove_Node, Add_Link and Remove_Link, showing any refusal through context
 * dialogs. Each form rebuilds its lists from the network on show and after every edit, so list row
 * r stands for node or link r+1. Typed values reach the form only when a field is left, which is
 * why the add buttons leave the field being typed in first. Quitting the add menu turns on the
 * network buttons only once there are two nodes and two links.
 */
#include "flowbench/forms/add_forms.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "flowbench/forms/integer_field.h"
#include "flowbench/forms/list_style.h"
#include "flowbench/network_edit.h"
#include "flowbench/network_lists.h"
#include "ui/numeric_edit.h"

namespace flowbench {

namespace {

// Creates a child push button with the given object name and a UTF-8 caption, where & marks the
// accelerator letter.
QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

// Fills the list with node n at row n-1, then puts back the row that was current when it still
// exists; if the list has shrunk past it (row 4 with only 4 nodes left), no row is current.
void FillNodeList(QListWidget* list, const Network& net) {
  const int row = list->currentRow();
  list->clear();
  for (int n = 1; n <= net.NodeCount; ++n)
    list->addItem(QString::fromStdString(Node_Choice_Line(net, n)));
  if (row >= 0 && row < list->count()) list->setCurrentRow(row);
}

}  // namespace

// ---- add menu

TAddMenuForm::TAddMenuForm(FlowbenchContext& context) : context_(context) {
  setObjectName(QStringLiteral("AddMenuForm"));
  setWindowTitle(QStringLiteral("Select Node or Link to ADD"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 20, 24, 20);
  column->setSpacing(10);
  NodeButton = Button(this, "NodeButton", "Add &Node");
  NodeButton->setToolTip(QStringLiteral("Add nodes by name"));
  LinkButton = Button(this, "LinkButton", "Add &Link");
  LinkButton->setToolTip(QStringLiteral("Add links between two nodes"));
  QuitButton = Button(this, "QuitButton", "&Quit (no more additions for now)");
  column->addWidget(NodeButton);
  column->addWidget(LinkButton);
  column->addSpacing(8);
  column->addWidget(QuitButton);
  column->setSizeConstraint(QLayout::SetFixedSize);
  // Wide enough for the whole caption beside the title bar's buttons (a bold title font is
  // wider than the form's).
  QFont title_font = font();
  title_font.setBold(true);
  const int title = QFontMetrics(title_font).horizontalAdvance(windowTitle());
  // The layout fixes the form's size to its content: the buttons carry the width.
  const int width = std::max(320, title * 5 / 4 + 140);
  // Each button's minimum is the width less the two 24-pixel margins. For example, a title 200
  // pixels wide gives 200*5/4+140 = 390, which beats the 320 floor, so each button is at least 342
  // wide.
  for (QPushButton* b : {NodeButton, LinkButton, QuitButton}) b->setMinimumWidth(width - 48);
  connect(NodeButton, &QPushButton::clicked, this, &TAddMenuForm::NodeButtonClick);
  connect(LinkButton, &QPushButton::clicked, this, &TAddMenuForm::LinkButtonClick);
  connect(QuitButton, &QPushButton::clicked, this, &TAddMenuForm::QuitButtonClick);
  // Sets the link button for the network as it stands when the form is built; showEvent sets it
  // again on every later visit.
  UpdateLinkButton();
}

void TAddMenuForm::showEvent(QShowEvent* event) {
  // Nodes can be added or removed while the menu is hidden, so the link button is re-judged each
  // time the menu is shown.
  UpdateLinkButton();
  QWidget::showEvent(event);
}

void TAddMenuForm::UpdateLinkButton() {
  LinkButton->setEnabled(context_.network.NodeCount >= 2);
}

void TAddMenuForm::NodeButtonClick() {
  context_.navigation.ShowNodeAddition();
}

void TAddMenuForm::LinkButtonClick() {
  // The limit is checked on click and not by disabling the button: a full network gets a warning,
  // and the link form stays closed.
  if (context_.network.LinkCount >= kMaxNetworkLinks) {
    context_.dialogs.Warning("Maximum number of links have been added ... Sorry ... ");
    return;
  }
  context_.navigation.ShowLinkAddition();
}

void TAddMenuForm::QuitButtonClick() {
  const Network& net = context_.network;
  // With 3 nodes but only 1 link, the network buttons stay off. The menu hides before the main
  // menu is shown.
  context_.navigation.EnableNetworkButtons(net.NodeCount >= 2 && net.LinkCount >= 2);
  hide();
  context_.navigation.ShowMainMenu();
}

// ---- node addition

TNodeAdditionForm::TNodeAdditionForm(FlowbenchContext& context) : context_(context) {
  setObjectName(QStringLiteral("NodeAdditionForm"));
  setWindowTitle(QStringLiteral("Node Addition Form"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(18, 16, 18, 16);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Node name:"), this));
  NameEdit = new QLineEdit(this);
  NameEdit->setObjectName(QStringLiteral("NameEdit"));
  NameEdit->setToolTip(QStringLiteral("Names are unique in their first 10 characters"));
  row->addWidget(NameEdit, 1);
  AddNodeButton = Button(this, "AddNodeButton", "&Add Node");
  row->addWidget(AddNodeButton);
  column->addLayout(row);
  NodeList = new QListWidget(this);
  NodeList->setObjectName(QStringLiteral("NodeList"));
  UseListFont(NodeList, 24);
  column->addWidget(NodeList, 1);
  CountLabel = new QLabel(this);
  CountLabel->setObjectName(QStringLiteral("CountLabel"));
  column->addWidget(CountLabel);
  auto* buttons = new QHBoxLayout;
  RemoveNodeButton = Button(this, "RemoveNodeButton", "&Remove Node");
  QuitButton = Button(this, "QuitButton", "&Quit (no more changes for now)");
  buttons->addWidget(RemoveNodeButton);
  buttons->addStretch();
  buttons->addWidget(QuitButton);
  column->addLayout(buttons);
  resize(420, 420);
  // Leaving the field, by focus or by Enter, fixes the pending name from the text.
  connect(NameEdit, &QLineEdit::editingFinished, this, &TNodeAdditionForm::NameEditExit);
  // Enter in the name field adds the node, as the button would.
  connect(NameEdit, &QLineEdit::returnPressed, this, &TNodeAdditionForm::AddNodeButtonClick);
  connect(AddNodeButton, &QPushButton::clicked, this, &TNodeAdditionForm::AddNodeButtonClick);
  connect(RemoveNodeButton, &QPushButton::clicked, this, &TNodeAdditionForm::RemoveNodeButtonClick);
  connect(QuitButton, &QPushButton::clicked, this, &TNodeAdditionForm::QuitButtonClick);
  Refresh();
}

void TNodeAdditionForm::showEvent(QShowEvent* event) {
  // Each visit starts with an empty name: nothing typed before is appended to.
  NameEdit->clear();
  pending_name_.clear();
  Refresh();
  QWidget::showEvent(event);
  // Focus is set after the base show event, so typing can start at once.
  NameEdit->setFocus();
}

// Every node change passes through here. The list, the count and the add-link state in navigation
// all follow the network.
void TNodeAdditionForm::Refresh() {
  FillNodeList(NodeList, context_.network);
  CountLabel->setText(QString::number(context_.network.NodeCount) +
                      QStringLiteral(" Nodes have been specified"));
  context_.navigation.UpdateAddLink();
}

void TNodeAdditionForm::NameEditExit() {
  // Pending_Name turns the raw text into the name that Add_Node is given.
  pending_name_ = Pending_Name(NameEdit->text().toStdString());
}

void TNodeAdditionForm::AddNodeButtonClick() {
  // An accelerator or Enter does not leave the field: the text being typed is the name.
  NameEditExit();
  // A non-empty result is the refusal text. It is shown, and the whole name is then selected so
  // that retyping replaces it.
  const std::string refusal = Add_Node(context_.network, pending_name_);
  if (refusal.empty()) {
    // Added (or nothing to add): the field is ready for the next name.
    NameEdit->clear();
    pending_name_.clear();
  } else {
    context_.dialogs.Warning(refusal);
    NameEdit->selectAll();
  }
  Refresh();
  // New nodes go last in the list, so scrolling to the bottom brings the newest into view.
  NodeList->scrollToBottom();
}

void TNodeAdditionForm::RemoveNodeButtonClick() {
  const int row = NodeList->currentRow();
  // A current row is not always selected, so both are required before anything is removed.
  if (row < 0 || !NodeList->currentItem()->isSelected()) {
    context_.dialogs.Information("You must select a node from the list to remove a node");
    return;
  }
  // Rows count from 0 and nodes from 1, so row 2 removes node 3.
  Remove_Node(context_.network, row + 1);
  Refresh();
}

void TNodeAdditionForm::QuitButtonClick() {
  // Quitting only hides the form: every addition and removal is already in the network.
  hide();
}

// ---- link addition

TLinkAdditionForm::TLinkAdditionForm(FlowbenchContext& context) : context_(context) {
  setObjectName(QStringLiteral("LinkAdditionForm"));
  setWindowTitle(QStringLiteral("Link Addition Form"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(18, 16, 18, 16);
  auto* lists = new QGridLayout;
  lists->addWidget(new QLabel(QStringLiteral("Origin node"), this), 0, 0);
  lists->addWidget(new QLabel(QStringLiteral("Destination node"), this), 0, 1);
  OriginList = new QListWidget(this);
  OriginList->setObjectName(QStringLiteral("OriginList"));
  DestinationList = new QListWidget(this);
  DestinationList->setObjectName(QStringLiteral("DestinationList"));
  for (QListWidget* l : {OriginList, DestinationList}) UseListFont(l, 20);
  lists->addWidget(OriginList, 1, 0);
  lists->addWidget(DestinationList, 1, 1);

  auto* fields = new QGridLayout;
  QuitButton = Button(this, "QuitButton", "&Quit (no more to add now)");
  // Each numeric field starts at "0", is set up together with QuitButton through
  // SetUpIntegerField, and takes its own labelled row of the fields grid.
  auto field = [&](ui::NumericEdit*& edit, const char* name, const char* caption, int row) {
    edit = new ui::NumericEdit(context_.dialogs, this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setText(QStringLiteral("0"));
    edit->setMaximumWidth(140);
    SetUpIntegerField(edit, QuitButton);
    fields->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
    fields->addWidget(edit, row, 1);
  };
  field(CostEdit, "CostEdit", "Unit cost", 0);
  field(LowerEdit, "LowerEdit", "Lower bound (minimum flow)", 1);
  field(UpperEdit, "UpperEdit", "Upper bound (maximum flow)", 2);
  AddLinkButton = Button(this, "AddLinkButton", "&Add Link");
  fields->addWidget(AddLinkButton, 3, 1);
  fields->setRowStretch(4, 1);
  // The field column sits in the third column of the grid, beside the two node lists.
  lists->addLayout(fields, 1, 2);
  column->addLayout(lists);

  LinkHeading =
      new QLabel(QStringLiteral("Link#        Orig        Dest    Min    Max      Cost"), this);
  UseListFont(LinkHeading);
  column->addWidget(LinkHeading);
  LinkTable = new QListWidget(this);
  LinkTable->setObjectName(QStringLiteral("LinkTable"));
  UseListFont(LinkTable, 56);
  column->addWidget(LinkTable, 1);
  auto* buttons = new QHBoxLayout;
  RemoveLinkButton = Button(this, "RemoveLinkButton", "&Remove Link");
  buttons->addWidget(RemoveLinkButton);
  buttons->addStretch();
  buttons->addWidget(QuitButton);
  column->addLayout(buttons);
  resize(760, 560);

  // The stored cost_, lower_ and upper_ change only when a field signals Left, not on each
  // keystroke.
  connect(CostEdit, &ui::NumericEdit::Left, this, &TLinkAdditionForm::CostEditExit);
  connect(LowerEdit, &ui::NumericEdit::Left, this, &TLinkAdditionForm::LowerEditExit);
  connect(UpperEdit, &ui::NumericEdit::Left, this, &TLinkAdditionForm::UpperEditExit);
  connect(AddLinkButton, &QPushButton::clicked, this, &TLinkAdditionForm::AddLinkButtonClick);
  connect(RemoveLinkButton, &QPushButton::clicked, this, &TLinkAdditionForm::RemoveLinkButtonClick);
  connect(QuitButton, &QPushButton::clicked, this, &TLinkAdditionForm::QuitButtonClick);
}

void TLinkAdditionForm::showEvent(QShowEvent* event) {
  // Each visit starts from zero values, as the fields show.
  for (ui::NumericEdit* field : {CostEdit, LowerEdit, UpperEdit})
    field->setText(QStringLiteral("0"));
  cost_ = lower_ = upper_ = 0;
  Refresh();
  QWidget::showEvent(event);
}

// Both node lists and the link table follow network order, with link k at row k-1; FillNodeList
// keeps each list's current row when it is still in range.
void TLinkAdditionForm::Refresh() {
  const Network& net = context_.network;
  FillNodeList(OriginList, net);
  FillNodeList(DestinationList, net);
  LinkTable->clear();
  for (int k = 1; k <= net.LinkCount; ++k)
    LinkTable->addItem(QString::fromStdString(Link_Table_Line(net, k)));
}

void TLinkAdditionForm::CostEditExit() {
  // If LeaveIntegerField gives back no value, the stored cost becomes 0 rather than keeping its
  // earlier value.
  cost_ =
      LeaveIntegerField(CostEdit, {kMinUnitCost, kMaxUnitCost}, 0, context_.dialogs).value_or(0);
}

void TLinkAdditionForm::LowerEditExit() {
  // Bounds are accepted from 0 to kMaxBound; if no value comes back, 0 is stored.
  lower_ = LeaveIntegerField(LowerEdit, {0, kMaxBound}, 0, context_.dialogs).value_or(0);
}

void TLinkAdditionForm::UpperEditExit() {
  upper_ = LeaveIntegerField(UpperEdit, {0, kMaxBound}, 0, context_.dialogs).value_or(0);
}

void TLinkAdditionForm::AddLinkButtonClick() {
  // An accelerator does not leave the field being typed in: leave it first so its value counts.
  for (ui::NumericEdit* field : {CostEdit, LowerEdit, UpperEdit})
    if (field->Typing() || field->EditedSinceLeft()) field->Leave();
  // A list with no selected row gives node 0; otherwise row r gives node r+1.
  const int origin = OriginList->currentItem() && OriginList->currentItem()->isSelected()
                         ? OriginList->currentRow() + 1
                         : 0;
  const int destination =
      DestinationList->currentItem() && DestinationList->currentItem()->isSelected()
          ? DestinationList->currentRow() + 1
          : 0;
  // Add_Link judges the nodes and the stored values and returns any refusal as text. The form
  // shows that text and refreshes whether or not a link was added.
  const std::string refusal =
      Add_Link(context_.network, origin, destination, lower_, upper_, cost_);
  if (!refusal.empty()) context_.dialogs.Warning(refusal);
  Refresh();
  // A new link goes last in the table, so scrolling to the bottom brings it into view.
  LinkTable->scrollToBottom();
}

void TLinkAdditionForm::RemoveLinkButtonClick() {
  const int row = LinkTable->currentRow();
  // A current row that is not selected does not count as a choice.
  if (row < 0 || !LinkTable->currentItem()->isSelected()) {
    context_.dialogs.Information("You must select a link from the list to remove");
    return;
  }
  // Row r removes link r+1.
  Remove_Link(context_.network, row + 1);
  Refresh();
}

void TLinkAdditionForm::QuitButtonClick() {
  hide();
}

}  // namespace flowbench
