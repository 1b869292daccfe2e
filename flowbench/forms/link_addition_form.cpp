/*
 * Adds and removes links by hand. Leaving one of the three integer fields stores its value in
 * cost_, lower_ or upper_. Add Link takes the chosen origin and destination from the two node
 * lists and passes them with these stored values to Add_Link, showing any returned text as a
 * warning. After every change, Refresh rebuilds both node lists and the link table from the
 * network, so list rows and network numbers stay in step.
 */
#include "flowbench/forms/link_addition_form.h"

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

TLinkAdditionForm::TLinkAdditionForm(FormContext& context) : context_(context) {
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
  // Both node lists share the fixed-pitch font and a minimum width of 20 columns.
  for (QListWidget* l : {OriginList, DestinationList}) Use_List_Font(l, 20);
  lists->addWidget(OriginList, 1, 0);
  lists->addWidget(DestinationList, 1, 1);

  auto* fields = new QGridLayout;
  QuitButton = ui::Named_Button(this, "QuitButton", "&Quit (no more to add now)");
  // Builds one integer field with the text "0", so the shown value matches the stored zero. It
  // ties the field to the quit button and places the caption and field in grid row `row`.
  auto field = [&](ui::NumericEdit*& edit, const char* name, const char* caption, int row) {
    edit = new ui::NumericEdit(context_.dialogs, this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setText(QStringLiteral("0"));
    edit->setMaximumWidth(140);
    Set_Up_Integer_Field(edit, QuitButton);
    fields->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
    fields->addWidget(edit, row, 1);
  };
  field(CostEdit, "CostEdit", "Unit cost", 0);
  field(LowerEdit, "LowerEdit", "Lower bound (minimum flow)", 1);
  field(UpperEdit, "UpperEdit", "Upper bound (maximum flow)", 2);
  AddLinkButton = ui::Named_Button(this, "AddLinkButton", "&Add Link");
  fields->addWidget(AddLinkButton, 3, 1);
  fields->setRowStretch(4, 1);
  lists->addLayout(fields, 1, 2);
  column->addLayout(lists);

  LinkHeading =
      new QLabel(QStringLiteral("Link#        Orig        Dest    Min    Max      Cost"), this);
  Use_List_Font(LinkHeading);
  column->addWidget(LinkHeading);
  LinkTable = new QListWidget(this);
  LinkTable->setObjectName(QStringLiteral("LinkTable"));
  Use_List_Font(LinkTable, 56);
  column->addWidget(LinkTable, 1);
  auto* buttons = new QHBoxLayout;
  RemoveLinkButton = ui::Named_Button(this, "RemoveLinkButton", "&Remove Link");
  buttons->addWidget(RemoveLinkButton);
  buttons->addStretch();
  buttons->addWidget(QuitButton);
  column->addLayout(buttons);
  resize(760, 560);

  connect(CostEdit, &ui::NumericEdit::Left, this, &TLinkAdditionForm::CostEditExit);
  connect(LowerEdit, &ui::NumericEdit::Left, this, &TLinkAdditionForm::LowerEditExit);
  connect(UpperEdit, &ui::NumericEdit::Left, this, &TLinkAdditionForm::UpperEditExit);
  connect(AddLinkButton, &QPushButton::clicked, this, &TLinkAdditionForm::AddLinkButtonClick);
  connect(RemoveLinkButton, &QPushButton::clicked, this, &TLinkAdditionForm::RemoveLinkButtonClick);
  connect(QuitButton, &QPushButton::clicked, this, &TLinkAdditionForm::QuitButtonClick);
}

void TLinkAdditionForm::On_Show() {
  // Each visit starts from zero values, as the fields show.
  for (ui::NumericEdit* field : {CostEdit, LowerEdit, UpperEdit})
    field->setText(QStringLiteral("0"));
  // The stored values are reset together with the text. Otherwise a value kept from the previous
  // visit would be used while the fields show 0.
  cost_ = lower_ = upper_ = 0;
  Refresh();
}

void TLinkAdditionForm::Refresh() {
  const Network& net = context_.network;
  Fill_Node_List(OriginList, net);
  Fill_Node_List(DestinationList, net);
  LinkTable->clear();
  // Link k goes in row k-1; RemoveLinkButtonClick relies on this when it passes row + 1.
  for (int k = 1; k <= net.LinkCount; ++k)
    LinkTable->addItem(QString::fromStdString(Link_Table_Line(net, k)));
}

void TLinkAdditionForm::CostEditExit() {
  // Cost is checked against kMinUnitCost..kMaxUnitCost; an empty field counts as 0, the same as
  // the default.
  cost_ =
      Leave_Integer_Field(CostEdit, {kMinUnitCost, kMaxUnitCost}, 0, context_.dialogs).value_or(0);
}

void TLinkAdditionForm::LowerEditExit() {
  // Each bound is checked alone against 0..kMaxBound; nothing on this form compares lower with
  // upper.
  lower_ = Leave_Integer_Field(LowerEdit, {0, kMaxBound}, 0, context_.dialogs).value_or(0);
}

void TLinkAdditionForm::UpperEditExit() {
  upper_ = Leave_Integer_Field(UpperEdit, {0, kMaxBound}, 0, context_.dialogs).value_or(0);
}

void TLinkAdditionForm::AddLinkButtonClick() {
  // An accelerator does not leave the field being typed in: leave it first so its value counts.
  for (ui::NumericEdit* field : {CostEdit, LowerEdit, UpperEdit})
    if (field->Typing() || field->Edited_Since_Left()) field->Leave();
  // A selected row r gives node r + 1; with the third row selected, origin is 3. With no current
  // item, or a current item that is not selected, the value is 0, meaning no node chosen.
  const int origin = OriginList->currentItem() && OriginList->currentItem()->isSelected()
                         ? OriginList->currentRow() + 1
                         : 0;
  const int destination =
      DestinationList->currentItem() && DestinationList->currentItem()->isSelected()
          ? DestinationList->currentRow() + 1
          : 0;
  // A non-empty result is shown as a warning. The lists are refreshed in either case.
  const std::string refusal =
      Add_Link(context_.network, origin, destination, lower_, upper_, cost_);
  if (!refusal.empty()) context_.dialogs.Warning(refusal);
  Refresh();
  // Brings the end of the table into view after each attempt.
  LinkTable->scrollToBottom();
}

void TLinkAdditionForm::RemoveLinkButtonClick() {
  const int row = LinkTable->currentRow();
  // currentRow can be 0 or more while its item is not selected, so both tests are needed. Only a
  // visibly selected link is removed.
  if (row < 0 || !LinkTable->currentItem()->isSelected()) {
    context_.dialogs.Information("You must select a link from the list to remove");
    return;
  }
  // Row r is link r + 1, the order Refresh writes. The refresh after removal rebuilds the table
  // from the network.
  Remove_Link(context_.network, row + 1);
  Refresh();
}

void TLinkAdditionForm::QuitButtonClick() {
  // Hiding is the whole action; the fields and stored values are reset on the next On_Show.
  hide();
}

}  // namespace flowbench
