#pragma once
// The look of the fixed-pitch lists of flowbench's forms.
#include <QFont>

class QListWidget;
class QLabel;

namespace flowbench {

// The system's fixed-pitch font at the list size.
QFont List_Font();
// A list or heading in the fixed-pitch font, wide enough for `columns` characters.
void Use_List_Font(QListWidget* list, int columns);
void Use_List_Font(QLabel* label);

}  // namespace flowbench
