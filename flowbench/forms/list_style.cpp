#include "flowbench/forms/list_style.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>

namespace flowbench {

QFont ListFont() {
  return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

void UseListFont(QListWidget* list, int columns) {
  list->setFont(ListFont());
  const QFontMetrics m(ListFont());
  list->setMinimumWidth(m.horizontalAdvance(QString(columns, QLatin1Char('M'))) + 28);
}

void UseListFont(QLabel* label) {
  label->setFont(ListFont());
  label->setIndent(8);  // in line with the text inside a list's frame
}

}  // namespace flowbench
