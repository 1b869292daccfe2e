/*
 * Builds the add menu as a ui::StepForm: three buttons of one fixed width open node addition or
 * link addition through context navigation, or quit back to the main menu. The link button is
 * disabled below two nodes and is re-judged on every show through On_Show. Quitting turns on the
 * network buttons only when there are at least two nodes and two links.
 */
#include "flowbench/forms/add_menu_form.h"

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
#include "flowbench/forms/node_list.h"
#include "flowbench/network_edit.h"
#include "flowbench/network_lists.h"
#include "ui/named_widgets.h"
#include "ui/numeric_edit.h"

namespace flowbench {

TAddMenuForm::TAddMenuForm(FormContext& context) : context_(context) {
  setObjectName(QStringLiteral("AddMenuForm"));
  setWindowTitle(QStringLiteral("Select Node or Link to ADD"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 20, 24, 20);
  column->setSpacing(10);
  NodeButton = ui::Named_Button(this, "NodeButton", "Add &Node");
  NodeButton->setToolTip(QStringLiteral("Add nodes by name"));
  LinkButton = ui::Named_Button(this, "LinkButton", "Add &Link");
  LinkButton->setToolTip(QStringLiteral("Add links between two nodes"));
  QuitButton = ui::Named_Button(this, "QuitButton", "&Quit (no more additions for now)");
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
  for (QPushButton* b : {NodeButton, LinkButton, QuitButton}) b->setMinimumWidth(width - 48);
  connect(NodeButton, &QPushButton::clicked, this, &TAddMenuForm::NodeButtonClick);
  connect(LinkButton, &QPushButton::clicked, this, &TAddMenuForm::LinkButtonClick);
  connect(QuitButton, &QPushButton::clicked, this, &TAddMenuForm::QuitButtonClick);
  Update_Link_Button();
}

void TAddMenuForm::On_Show() {
  Update_Link_Button();
}

void TAddMenuForm::Update_Link_Button() {
  LinkButton->setEnabled(context_.network.NodeCount >= 2);
}

void TAddMenuForm::NodeButtonClick() {
  context_.navigation.Show_Node_Addition();
}

void TAddMenuForm::LinkButtonClick() {
  // At kMaxNetworkLinks links the click only warns, and the link form does not open even though
  // the button is enabled.
  if (context_.network.LinkCount >= kMaxNetworkLinks) {
    context_.dialogs.Warning("Maximum number of links have been added ... Sorry ... ");
    return;
  }
  context_.navigation.Show_Link_Addition();
}

void TAddMenuForm::QuitButtonClick() {
  const Network& net = context_.network;
  // With 3 nodes and 1 link, the network buttons stay off.
  context_.navigation.Enable_Network_Buttons(net.NodeCount >= 2 && net.LinkCount >= 2);
  hide();
  context_.navigation.Show_Main_Menu();
}

}  // namespace flowbench
