/*
 * Builds the fixed-pitch font and the hidden close note that progress windows share. Refuse_Close
 * beeps through the dialogs, fills and shows the note, and raises the form.
 */
#include "ui/progress_window.h"

#include <QFontDatabase>
#include <QLabel>
#include <QWidget>

#include "common/interaction.h"

namespace ui {

QFont Fixed_Font(bool bold) {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setBold(bold);
  return f;
}

QLabel* Make_Close_Note(QWidget* parent) {
  auto* note = new QLabel(parent);
  note->setObjectName(QStringLiteral("CloseNote"));
  note->setWordWrap(true);
  note->setStyleSheet(QStringLiteral("color: #7c2d12;"));
  note->hide();
  return note;
}

void Refuse_Close(QWidget& form, QLabel* note, const char* text, suite::Dialogs& dialogs) {
  dialogs.Beep();
  // Without a note, the window only beeps and is raised.
  if (note) {
    note->setText(QString::fromUtf8(text));
    note->show();
  }
  form.raise();
}

}  // namespace ui
