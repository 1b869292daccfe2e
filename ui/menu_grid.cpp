/*
 * Builds a menu panel as a vertical column that holds a bold, scaled title above a two-column
 * grid. The grid has buttons or groups of buttons on the left and their description lines on the
 * right. The constructor creates the column and the grid that Add_Row and Gap later fill. Both
 * calls advance the same row counter, so rows and gaps appear in the order they are added.
 */
#include "ui/menu_grid.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

MenuGrid::MenuGrid(QWidget* panel, const QString& title, const MenuLook& look)
    : panel_(panel), column_(new QVBoxLayout(panel)) {
  column_->setContentsMargins(28, 22, 28, 24);
  column_->setSpacing(look.column_spacing);
  title_ = new QLabel(title, panel);
  title_->setObjectName(QStringLiteral("TitleLabel"));
  QFont title_font = title_->font();
  // Scales the label's inherited point size: a title_scale of 1.5 on a 10-point font gives a
  // 15-point title.
  title_font.setPointSizeF(title_font.pointSizeF() * look.title_scale);
  title_font.setBold(true);
  title_->setFont(title_font);
  column_->addWidget(title_);
  grid_ = new QGridLayout;
  grid_->setHorizontalSpacing(18);
  grid_->setVerticalSpacing(look.row_spacing);
  // Every description line starts at the same x, because the button column is at least this wide
  // however short the captions are.
  grid_->setColumnMinimumWidth(0, look.button_column_width);
  column_->addLayout(grid_);
}

QPushButton* MenuGrid::Make_Button(const char* name, const char* caption, const char* hint,
                                   bool enabled) {
  auto* b = new QPushButton(QString::fromUtf8(caption), panel_);
  b->setObjectName(QString::fromLatin1(name));
  // `hint` is dereferenced to test for an empty string, so it must not be null; an empty hint
  // leaves the button without a tooltip.
  if (*hint) b->setToolTip(QString::fromUtf8(hint));
  b->setEnabled(enabled);
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

QLabel* MenuGrid::Make_Label(const char* name, const char* text) {
  auto* l = new QLabel(QString::fromUtf8(text), panel_);
  if (*name) l->setObjectName(QString::fromLatin1(name));
  // Style sheets colour the instruction lines apart from the hints line.
  l->setProperty("instruction", true);
  return l;
}

QLabel* MenuGrid::Add_Row(QWidget* left, QLabel* right) {
  grid_->addWidget(left, row_, 0);
  grid_->addWidget(right, row_, 1);
  ++row_;
  return right;
}

QLabel* MenuGrid::Add(QPushButton*& button, const char* name, const char* caption, const char* hint,
                      bool enabled, const char* text, const char* label_name) {
  button = Make_Button(name, caption, hint, enabled);
  return Add_Row(button, Make_Label(label_name, text));
}

void MenuGrid::Gap() {
  // Uses up a row index with no widgets in it, held at least 8 pixels high, so the next Add_Row
  // lands below the gap.
  grid_->setRowMinimumHeight(row_++, 8);
}

}  // namespace ui
