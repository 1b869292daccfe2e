/*
 * Lists every node with its status and lets the user force, unforce, exclude or allow the selected
 * sites, disallow or permit all of them, and write or read statuses as a file. Each action calls
 * an engine function on forms_.problem, sets STATUS_CHANGED when something changed, and calls
 * Refresh. Refresh rebuilds the list, the four count labels and the enabled state of the close
 * button, then reselects first..last so the nodes just acted on stay highlighted. Node numbers are
 * 1-based and list rows 0-based. CancelClick recounts the statuses and, if any status changed
 * during the visit, disables the results step.
 */
#include "locavant/problem/forms/force_nodes_menu_form.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "locavant/forms/form_context.h"
#include "locavant/problem/node_status.h"

namespace locavant {

TForceNodesMenu::TForceNodesMenu(FormContext& forms) : StepForm(nullptr), forms_(forms) {
  setObjectName(QStringLiteral("ForceNodesMenu"));
  setWindowTitle(QStringLiteral("Force Nodes Menu"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(18, 16, 18, 16);
  row->setSpacing(16);

  auto* left = new QVBoxLayout;
  NodeList = new QListWidget(this);
  NodeList->setObjectName(QStringLiteral("NodeList"));
  NodeList->setToolTip(QStringLiteral("Status of the nodes (foreced, excluded, ... )"));
  // Allows shift and control ranges. selectedItems need not come back in row order, hence the sort
  // in Selected_Nodes.
  NodeList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  NodeList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  NodeList->setMinimumSize(420, 360);
  left->addWidget(NodeList, 1);
  auto* counts = new QGridLayout;
  auto count_label = [this](QLabel*& l, const char* name) {
    l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("color: #b91c1c; font-weight: bold;"));
    return l;
  };
  counts->addWidget(count_label(AllowedCount, "AllowedCount"), 0, 0);
  counts->addWidget(count_label(ExcludedCount, "ExcludedCount"), 0, 1);
  counts->addWidget(count_label(RequiredCount, "RequiredCount"), 1, 0);
  counts->addWidget(count_label(InitializedCount, "InitializedCount"), 1, 1);
  left->addLayout(counts);
  row->addLayout(left, 1);

  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(6);
  auto make = [this, buttons](QPushButton*& b, const char* name, const char* caption,
                              const char* hint) {
    b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    // An empty hint leaves the button without a tooltip.
    if (*hint) b->setToolTip(QString::fromUtf8(hint));
    buttons->addWidget(b);
  };
  make(Disallow, "Disallow", "&Disallow All Nodes", "Exclude all nodes");
  make(Permit, "Permit", "&Permit All Nodes", "Permit all nodes");
  buttons->addSpacing(10);
  make(Force, "Force", "&Force Site (s)", "Force a site into the solution");
  make(Unforce, "Unforce", "&Unforce Site (s)", "Unforce a site that was forced into the solution");
  make(Exclude, "Exclude", "&Exclude Site (s)", "Exclude a site from the solution");
  make(Allow, "Allow", "&Allow Site (s)", "Allow a site that was excluded back into the solution");
  buttons->addSpacing(10);
  make(WriteStatus, "WriteStatus", "&Write Status to Disk", "");
  make(ReadStatus, "ReadStatus", "&Read Status from Disk", "");
  buttons->addStretch();
  make(Cancel, "Cancel", "&Close", "Close this form and return to the Parameter Setting Menu");
  row->addLayout(buttons);

  connect(Disallow, &QPushButton::clicked, this, &TForceNodesMenu::DisallowClick);
  connect(Permit, &QPushButton::clicked, this, &TForceNodesMenu::PermitClick);
  connect(Force, &QPushButton::clicked, this, &TForceNodesMenu::ForceClick);
  connect(Unforce, &QPushButton::clicked, this, &TForceNodesMenu::UnforceClick);
  connect(Exclude, &QPushButton::clicked, this, &TForceNodesMenu::ExcludeClick);
  connect(Allow, &QPushButton::clicked, this, &TForceNodesMenu::AllowClick);
  connect(WriteStatus, &QPushButton::clicked, this, &TForceNodesMenu::WriteStatusClick);
  connect(ReadStatus, &QPushButton::clicked, this, &TForceNodesMenu::ReadStatusClick);
  connect(Cancel, &QPushButton::clicked, this, &TForceNodesMenu::CancelClick);
}

void TForceNodesMenu::On_Show() {
  FormShow();
}

bool TForceNodesMenu::On_Close_Box() {
  // Closing the window is the close button, and only while that button may be used.
  if (Cancel->isEnabled()) CancelClick();
  return false;
}

void TForceNodesMenu::FormShow() {
  // A new visit starts unchanged. Refresh(0, 0) selects nothing, since first < 1.
  STATUS_CHANGED = false;
  Refresh(0, 0);
  // Without a current item, Selected_Nodes returns nothing until the user picks a row.
  NodeList->setCurrentRow(-1);
  NodeList->clearSelection();
}

std::vector<int> TForceNodesMenu::Selected_Nodes() const {
  std::vector<int> nodes;
  // Without a focused item nothing counts as selected.
  if (!NodeList->currentItem()) return nodes;
  for (const QListWidgetItem* item : NodeList->selectedItems())
    nodes.push_back(NodeList->row(item) + 1);
  // Example: rows 4, 1 and 2 selected give 5, 2, 3, which sort to {2, 3, 5}.
  std::sort(nodes.begin(), nodes.end());
  return nodes;
}

void TForceNodesMenu::Select_Nodes(int first, int last) {
  NodeList->clearSelection();
  // Invalid ranges, including the 0, 0 from FormShow, only clear the selection. For first 3 and
  // last 5, rows 2 to 4 are selected.
  if (first < 1 || last < first || last > NodeList->count()) return;
  // NoUpdate moves the focus to `last` without touching the selection. The range set by the loop
  // therefore stands, and currentItem is non-null for Selected_Nodes.
  NodeList->setCurrentRow(last - 1, QItemSelectionModel::NoUpdate);
  for (int i = first; i <= last; ++i) NodeList->item(i - 1)->setSelected(true);
  NodeList->scrollToItem(NodeList->item(last - 1));
}

void TForceNodesMenu::Refresh(int first, int last) {
  const Problem& p = forms_.problem;
  NodeList->clear();
  // Node i becomes row i - 1.
  for (int i = 1; i <= p.Numbnodes; ++i)
    NodeList->addItem(QString::fromStdString(Force_Menu_Line(p, i)));
  const std::vector<std::string> lines = Status_Count_Lines(Count_Status_Words(p));
  QLabel* labels[] = {AllowedCount, ExcludedCount, RequiredCount, InitializedCount};
  // Up to four lines are shown. If fewer come back, the remaining labels keep their old text.
  for (std::size_t k = 0; k < 4 && k < lines.size(); ++k)
    labels[k]->setText(QString::fromStdString(lines[k]));
  // On_Close_Box checks this state too, so the window cannot be closed while Force_Menu_Can_Close
  // is false.
  Cancel->setEnabled(Force_Menu_Can_Close(p));
  Select_Nodes(first, last);
}

void TForceNodesMenu::NodeRequestClick(int request) {
  const std::vector<int> nodes = Selected_Nodes();
  if (Apply_Node_Request(forms_.problem, static_cast<NodeRequest>(request), nodes, forms_.dialogs))
    STATUS_CHANGED = true;
  // With nothing selected the list is not rebuilt. Otherwise the span from the lowest to the
  // highest selected node is reselected, so a selection {2, 5} comes back as 2..5.
  if (nodes.empty()) return;
  Refresh(nodes.front(), nodes.back());
}

void TForceNodesMenu::ForceClick() {
  NodeRequestClick(static_cast<int>(NodeRequest::Force));
}
void TForceNodesMenu::UnforceClick() {
  NodeRequestClick(static_cast<int>(NodeRequest::Unforce));
}
void TForceNodesMenu::ExcludeClick() {
  NodeRequestClick(static_cast<int>(NodeRequest::Exclude));
}
void TForceNodesMenu::AllowClick() {
  NodeRequestClick(static_cast<int>(NodeRequest::Allow));
}

void TForceNodesMenu::DisallowClick() {
  const std::vector<int> nodes = Selected_Nodes();
  // Acts on every node whatever is selected; the selection only decides what is highlighted
  // afterwards. STATUS_CHANGED is set without checking whether anything changed.
  Disallow_All(forms_.problem);
  STATUS_CHANGED = true;
  Refresh(nodes.empty() ? 0 : nodes.front(), nodes.empty() ? 0 : nodes.back());
}

void TForceNodesMenu::PermitClick() {
  const std::vector<int> nodes = Selected_Nodes();
  Permit_All(forms_.problem);
  STATUS_CHANGED = true;
  Refresh(nodes.empty() ? 0 : nodes.front(), nodes.empty() ? 0 : nodes.back());
}

void TForceNodesMenu::WriteStatusClick() {
  Write_Status_To_Disk(forms_.problem, forms_.dialogs);
}

void TForceNodesMenu::ReadStatusClick() {
  Problem& p = forms_.problem;
  if (Read_Status_From_Disk(p, forms_.dialogs)) {
    // A read that succeeds also marks the domination data stale.
    p.DOMINATION_STALE = true;
    STATUS_CHANGED = true;
  }
  // Runs even after a failed read, and leaves nothing selected.
  Refresh(0, 0);
}

void TForceNodesMenu::CancelClick() {
  // Recounts before leaving, so the problem's counts match the statuses set during the visit.
  Count_Status(forms_.problem);
  if (STATUS_CHANGED) forms_.navigation.Enable_Results(false);
  hide();
}

}  // namespace locavant
