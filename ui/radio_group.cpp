/*
 * A group box whose radio buttons sit in a grid filled column by column. A QButtonGroup gives each
 * button its position as its id, so Item, Item_Index and Set_Item_Index all share one index.
 * Set_Items replaces every button, and Reserve_Room briefly lays out another item set to fix a
 * minimum size.
 */
#include "ui/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace ui {

RadioGroup::RadioGroup(const QString& title, int columns, QWidget* parent)
    : QGroupBox(title, parent), columns_(columns) {
  grid_ = new QGridLayout(this);
  grid_->setHorizontalSpacing(18);
  grid_->setVerticalSpacing(6);
  buttons_ = new QButtonGroup(this);
}

void RadioGroup::Set_Items(const QStringList& items) {
  // Buttons leave the group before deletion; deleting a widget also takes it out of the grid.
  for (QAbstractButton* b : buttons_->buttons()) {
    buttons_->removeButton(b);
    delete b;
  }
  // Rows round up: 7 items in 3 columns give 3 rows, so item 4 lands at row 4 % 3 = 1, column 4 /
  // 3 = 1. No items give 0 rows.
  const int rows = (static_cast<int>(items.size()) + columns_ - 1) / columns_;
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    b->setObjectName(QStringLiteral("%1Item%2").arg(objectName()).arg(i));
    buttons_->addButton(b, i);
    // Column by column, as a radio group fills its columns.
    grid_->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
  }
}

int RadioGroup::Count() const {
  return static_cast<int>(buttons_->buttons().size());
}

int RadioGroup::Item_Index() const {
  return buttons_->checkedId();
}

void RadioGroup::Set_Item_Index(int index) {
  if (index >= 0 && index < Count()) {
    buttons_->button(index)->setChecked(true);
    return;
  }
  if (QAbstractButton* b = buttons_->checkedButton()) {
    // An exclusive group will not let its checked button be unchecked, so exclusivity is lifted
    // for that one step.
    buttons_->setExclusive(false);
    b->setChecked(false);
    buttons_->setExclusive(true);
  }
}

void RadioGroup::Reserve_Room(const QStringList& items) {
  const QStringList held = [this] {
    QStringList texts;
    for (int i = 0; i < Count(); ++i) texts << Item(i)->text();
    return texts;
  }();
  Set_Items(items);
  // The layout is activated first so that sizeHint reflects the larger items.
  grid_->activate();
  // expandedTo keeps the larger of the old minimum and the new hint in each direction.
  setMinimumSize(minimumSize().expandedTo(sizeHint()));
  // The held texts come back as new buttons, so the choice made before is not kept.
  Set_Items(held);
}

QAbstractButton* RadioGroup::Item(int index) const {
  return buttons_->button(index);
}

}  // namespace ui
