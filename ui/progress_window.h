#pragma once
// What the progress windows of a run share: the fixed-pitch font of their figures and the note
// that explains why the window stays when its close button is pressed during a run.
#include <QFont>

class QLabel;
class QWidget;

namespace suite {
class Dialogs;
}

namespace ui {

QFont Fixed_Font(bool bold);
// A hidden word-wrapped label named "CloseNote".
QLabel* Make_Close_Note(QWidget* parent);
// A close button pressed during a run: the window stays, beeps and shows `text` in `note`
// (when there is one).
void Refuse_Close(QWidget& form, QLabel* note, const char* text, suite::Dialogs& dialogs);

}  // namespace ui
