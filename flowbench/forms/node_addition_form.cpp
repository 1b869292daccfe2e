#include "flowbench/forms/node_addition_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "flowbench/forms/integer_field.h"
#include "flowbench/forms/list_style.h"
#include "flowbench/forms/node_list.h"
#include "flowbench/network_edit.h"
#include "flowbench/network_lists.h"
#include "ui/named_widgets.h"
#include "ui/numeric_edit.h"

namespace flowbench {

TNodeAdditionForm::TNodeAdditionForm(FormContext& context) : context_(context) {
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
  AddNodeButton = ui::Named_Button(this, "AddNodeButton", "&Add Node");
  row->addWidget(AddNodeButton);
  column->addLayout(row);
  NodeList = new QListWidget(this);
  NodeList->setObjectName(QStringLiteral("NodeList"));
  Use_List_Font(NodeList, 24);
  column->addWidget(NodeList, 1);
  CountLabel = new QLabel(this);
  CountLabel->setObjectName(QStringLiteral("CountLabel"));
  column->addWidget(CountLabel);
  auto* buttons = new QHBoxLayout;
  RemoveNodeButton = ui::Named_Button(this, "RemoveNodeButton", "&Remove Node");
  QuitButton = ui::Named_Button(this, "QuitButton", "&Quit (no more changes for now)");
  buttons->addWidget(RemoveNodeButton);
  buttons->addStretch();
  buttons->addWidget(QuitButton);
  column->addLayout(buttons);
  resize(420, 420);
  connect(NameEdit, &QLineEdit::editingFinished, this, &TNodeAdditionForm::NameEditExit);
  // Enter in the name field adds the node, as the button would.
  connect(NameEdit, &QLineEdit::returnPressed, this, &TNodeAdditionForm::AddNodeButtonClick);
  connect(AddNodeButton, &QPushButton::clicked, this, &TNodeAdditionForm::AddNodeButtonClick);
  connect(RemoveNodeButton, &QPushButton::clicked, this, &TNodeAdditionForm::RemoveNodeButtonClick);
  connect(QuitButton, &QPushButton::clicked, this, &TNodeAdditionForm::QuitButtonClick);
  Refresh();
}

// A field that has the focus reports its editing finished while the window is destroyed, when
// this form's own part is already gone: stop listening first.
TNodeAdditionForm::~TNodeAdditionForm() {
  NameEdit->disconnect(this);
}

void TNodeAdditionForm::On_Show() {
  // Each visit starts with an empty name: nothing typed before is appended to.
  NameEdit->clear();
  pending_name_.clear();
  Refresh();
  NameEdit->setFocus();
}

void TNodeAdditionForm::Refresh() {
  Fill_Node_List(NodeList, context_.network);
  CountLabel->setText(QString::number(context_.network.NodeCount) +
                      QStringLiteral(" Nodes have been specified"));
  context_.navigation.Update_Add_Link();
}

void TNodeAdditionForm::NameEditExit() {
  pending_name_ = Pending_Name(NameEdit->text().toStdString());
}

void TNodeAdditionForm::AddNodeButtonClick() {
  // An accelerator or Enter does not leave the field: the text being typed is the name.
  NameEditExit();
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
  NodeList->scrollToBottom();
}

void TNodeAdditionForm::RemoveNodeButtonClick() {
  const int row = NodeList->currentRow();
  if (row < 0 || !NodeList->currentItem()->isSelected()) {
    context_.dialogs.Information("You must select a node from the list to remove a node");
    return;
  }
  Remove_Node(context_.network, row + 1);
  Refresh();
}

void TNodeAdditionForm::QuitButtonClick() {
  hide();
}

}  // namespace flowbench
