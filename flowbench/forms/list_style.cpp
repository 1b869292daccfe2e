#include "flowbench/forms/list_style.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>

namespace flowbench {

QFont List_Font() {
  return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

void Use_List_Font(QListWidget* list, int columns) {
  list->setFont(List_Font());
  const QFontMetrics m(List_Font());
  list->setMinimumWidth(m.horizontalAdvance(QString(columns, QLatin1Char('M'))) + 28);
}

void Use_List_Font(QLabel* label) {
  label->setFont(List_Font());
  label->setIndent(8);  // in line with the text inside a list's frame
}

}  // namespace flowbench
