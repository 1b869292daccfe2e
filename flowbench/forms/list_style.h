#pragma once
// The look of the fixed-pitch lists of flowbench's forms.
#include <QFont>

class QListWidget;
class QLabel;

namespace flowbench {

// The system's fixed-pitch font at the list size.
QFont ListFont();
// A list or heading in the fixed-pitch font, wide enough for `columns` characters.
void UseListFont(QListWidget* list, int columns);
void UseListFont(QLabel* label);

}  // namespace flowbench
